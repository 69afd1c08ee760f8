#include "toolkit/filesystem/Drives.h"
#include "toolkit/process/Process.h"
#include "toolkit/runtime/RuntimeError.h"

#include <QProcess>

namespace toolkit {

// The started program inherits this process's working directory as it stands, not by its path,
// which may be closed to this user or too long for the host; for the same reason a program in that
// directory is named from there. It gets its arguments split as its own C runtime would have split
// its command line.
qint64 startProcess(const QString& commandLine)
{
    const CommandLine parsed = parseCommandLine(commandLine);
    const QString program = Drives::current().hostPathForStart(parsed.executable);

    qint64 processId = 0;
    if (!QProcess::startDetached(program, splitArguments(parsed.argumentText), QString(), &processId))
        throw errors::invalidCall(parsed.executable);
    return processId;
}

} // namespace toolkit
