#include "toolkit/filesystem/Drives.h"
#include "toolkit/process/Process.h"
#include "toolkit/runtime/RuntimeError.h"

#include <QRegularExpression>

#include <algorithm>
#include <optional>

namespace toolkit {

namespace {

bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }

// A program named without an extension is looked for as an ".exe".
QString withProgramExtension(const QString& path)
{
    const qsizetype nameStart = std::max(path.lastIndexOf(u'\\'), path.lastIndexOf(u'/')) + 1;
    if (path.indexOf(u'.', nameStart) >= 0)
        return path;
    return path + QStringLiteral(".exe");
}

// "." and ".." are read before the names are looked up, so in a candidate that runs on into the
// arguments they would let the arguments name any program. No program's own path needs them.
bool stepsThroughDots(const QString& candidate)
{
    static const QRegularExpression separators(QStringLiteral("[\\\\/]"));
    const QStringList parts = candidate.split(separators);
    return parts.contains(QStringLiteral(".")) || parts.contains(QStringLiteral(".."));
}

std::optional<QString> existingProgram(const QString& candidate)
{
    if (candidate.isEmpty() || stepsThroughDots(candidate))
        return std::nullopt;
    try {
        return Drives::current().resolveFile(withProgramExtension(candidate));
    } catch (const RuntimeError&) {
        // A missing drive or directory only means that this candidate is not the one.
        return std::nullopt;
    }
}

CommandLine parseQuoted(const QString& commandLine, qsizetype openingQuote)
{
    const qsizetype closingQuote = commandLine.indexOf(u'"', openingQuote + 1);
    const qsizetype pathEnd = closingQuote < 0 ? commandLine.size() : closingQuote;
    const QString path = commandLine.mid(openingQuote + 1, pathEnd - openingQuote - 1);
    qsizetype argumentStart = std::min(pathEnd + 1, commandLine.size());
    if (argumentStart < commandLine.size() && isBlank(commandLine[argumentStart]))
        ++argumentStart;
    if (const auto program = existingProgram(path))
        return { *program, commandLine.mid(argumentStart) };
    throw errors::fileNotFound(path);
}

} // namespace

// Without quotes a blank may belong to the path or end it, so every blank is tried as the end,
// the shortest path first, the way Windows itself looks for the program.
CommandLine parseCommandLine(const QString& commandLine)
{
    qsizetype start = 0;
    while (start < commandLine.size() && isBlank(commandLine[start]))
        ++start;
    if (start < commandLine.size() && commandLine[start] == u'"')
        return parseQuoted(commandLine, start);

    for (qsizetype end = start + 1; end <= commandLine.size(); ++end) {
        const bool atBlank = end == commandLine.size() || isBlank(commandLine[end]);
        // A path ends before a run of blanks, never inside it.
        if (!atBlank || isBlank(commandLine[end - 1]))
            continue;
        if (const auto program = existingProgram(commandLine.mid(start, end - start)))
            return { *program, commandLine.mid(std::min(end + 1, commandLine.size())) };
    }
    // The whole line is named: its first word alone may be only part of the program's path.
    throw errors::fileNotFound(commandLine.trimmed());
}

} // namespace toolkit
