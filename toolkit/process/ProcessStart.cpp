#include "toolkit/filesystem/Drives.h"
#include "toolkit/process/Process.h"
#include "toolkit/runtime/RuntimeError.h"

#include <QDir>
#include <QProcess>

namespace toolkit {

// The started program inherits this process's working directory, and gets its arguments split
// as its own C runtime would have split its command line.
qint64 startProcess(const QString& commandLine)
{
    const CommandLine parsed = parseCommandLine(commandLine);
    const QString program = Drives::current().hostPath(parsed.executable);

    qint64 processId = 0;
    if (!QProcess::startDetached(program, splitArguments(parsed.argumentText), QDir::currentPath(), &processId))
        throw errors::invalidCall(parsed.executable);
    return processId;
}

} // namespace toolkit
