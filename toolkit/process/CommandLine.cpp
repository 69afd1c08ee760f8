#include "toolkit/filesystem/Drives.h"
#include "toolkit/filesystem/HostLookup.h"
#include "toolkit/filesystem/WindowsPath.h"
#include "toolkit/process/Process.h"
#include "toolkit/runtime/RuntimeError.h"
#include "toolkit/runtime/Texts.h"

#include <QRegularExpression>

#include <algorithm>
#include <climits>
#include <optional>

namespace toolkit {

namespace {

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

// One search for the program of a command line. Every candidate is looked up through the same
// listings, so a directory is read at most once however many blanks the line holds.
class ProgramSearch {
public:
    bool isDirectory(const QString& path)
    {
        if (stepsThroughDots(path))
            return false;
        try {
            m_drives.resolveDirectory(path, &m_listings);
            return true;
        } catch (const RuntimeError&) {
            return false;
        }
    }

    // The canonical path of the executable file that a candidate names. A file that this process
    // may not run is no program: the search goes on past it.
    std::optional<QString> program(const QString& candidate)
    {
        if (candidate.isEmpty() || stepsThroughDots(candidate))
            return std::nullopt;
        try {
            return m_drives.resolveRunnableFile(withProgramExtension(candidate), &m_listings);
        } catch (const RuntimeError&) {
            // A missing drive, directory or file only means that this candidate is not the one.
        }
        return std::nullopt;
    }

private:
    const Drives& m_drives = Drives::current();
    HostListings m_listings;
};

CommandLine parseQuoted(const QString& commandLine, qsizetype openingQuote)
{
    const qsizetype closingQuote = commandLine.indexOf(u'"', openingQuote + 1);
    const qsizetype pathEnd = closingQuote < 0 ? commandLine.size() : closingQuote;
    const QString path = commandLine.mid(openingQuote + 1, pathEnd - openingQuote - 1);
    qsizetype argumentStart = std::min(pathEnd + 1, commandLine.size());
    if (argumentStart < commandLine.size() && isBlank(commandLine[argumentStart]))
        ++argumentStart;
    if (const auto program = ProgramSearch().program(path))
        return { *program, commandLine.mid(argumentStart) };
    throw errors::fileNotFound(path);
}

} // namespace

// Without quotes a blank may belong to the path or end it. Windows tries the shortest text first,
// so a program beside a folder whose name holds a blank ("C:\games\Quake.exe" beside
// "C:\games\Quake 2") would run in place of the one the line names. Here the line is followed
// through its directories for as long as they exist, and the program is the longest name in the
// last of them: what lies beside a folder that the line goes through is never taken for it.
CommandLine parseCommandLine(const QString& commandLine)
{
    qsizetype start = 0;
    while (start < commandLine.size() && isBlank(commandLine[start]))
        ++start;
    if (start < commandLine.size() && commandLine[start] == u'"')
        return parseQuoted(commandLine, start);

    ProgramSearch search;
    qsizetype nameStart = start;
    qsizetype nameLimit = commandLine.size();
    for (qsizetype i = start; i < commandLine.size(); ++i) {
        if (!isPathSeparator(commandLine[i]))
            continue;
        if (!search.isDirectory(commandLine.mid(start, i + 1 - start))) {
            nameLimit = i;
            break;
        }
        nameStart = i + 1;
    }

    // No host name is longer than NAME_MAX bytes, so no longer text can name the program, in any
    // case: the search never looks further into the arguments than that.
    for (qsizetype end = std::min(nameLimit, nameStart + NAME_MAX); end > nameStart; --end) {
        // A name ends at a blank or at the line's end, never inside a run of blanks.
        const bool endsName = end == commandLine.size() || isBlank(commandLine[end]);
        if (!endsName || isBlank(commandLine[end - 1]))
            continue;
        if (const auto program = search.program(commandLine.mid(start, end - start)))
            return { *program, commandLine.mid(std::min(end + 1, commandLine.size())) };
    }
    // The whole line is named: its first word alone may be only part of the program's path.
    throw errors::fileNotFound(commandLine.trimmed());
}

} // namespace toolkit
