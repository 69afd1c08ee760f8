#include "toolkit/process/Process.h"

namespace toolkit {

namespace {

QString& recordedArgumentText()
{
    static QString text;
    return text;
}

} // namespace

// The shell has already split and unquoted the arguments; joining them with one blank gives
// the text a program sees on the platform it was written for, as near as can be.
void setCommandArguments(const QStringList& argumentsAfterProgramName)
{
    recordedArgumentText() = argumentsAfterProgramName.join(QLatin1Char(' '));
}

QString commandArgumentText() { return recordedArgumentText(); }

} // namespace toolkit
