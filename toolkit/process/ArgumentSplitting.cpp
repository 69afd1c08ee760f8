#include "toolkit/process/Process.h"

#include "toolkit/runtime/Texts.h"

namespace toolkit {

QStringList splitArguments(const QString& argumentText)
{
    QStringList arguments;
    const qsizetype length = argumentText.size();
    qsizetype at = 0;
    for (;;) {
        while (at < length && isBlank(argumentText[at]))
            ++at;
        if (at == length)
            return arguments;

        QString argument;
        bool quoted = false;
        while (at < length && (quoted || !isBlank(argumentText[at]))) {
            const QChar c = argumentText[at];
            if (c == u'\\') {
                const qsizetype runStart = at;
                while (at < length && argumentText[at] == u'\\')
                    ++at;
                const qsizetype run = at - runStart;
                if (at < length && argumentText[at] == u'"') {
                    argument += QString(run / 2, u'\\');
                    // An odd backslash escapes the quote; after an even run the quote is left
                    // for the next turn, where it groups.
                    if (run % 2 == 1) {
                        argument += u'"';
                        ++at;
                    }
                } else {
                    argument += QString(run, u'\\');
                }
            } else if (c == u'"') {
                if (quoted && at + 1 < length && argumentText[at + 1] == u'"') {
                    argument += u'"'; // "" inside quotes, and the quoting goes on
                    at += 2;
                } else {
                    quoted = !quoted;
                    ++at;
                }
            } else {
                argument += c;
                ++at;
            }
        }
        // An empty pair of quotes is an argument too; a quote left open ends with the text.
        arguments.append(argument);
    }
}

} // namespace toolkit
