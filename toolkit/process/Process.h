#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace toolkit {

// The program's command-line argument text: its arguments after its own name, joined with one
// blank, nothing removed. The entry point records the arguments before anything else runs.
void setCommandArguments(const QStringList& argumentsAfterProgramName);
QString commandArgumentText();

// Splits the argument part of a command line by the rules of the Microsoft C runtime: blanks
// and tabs separate, double quotes group and are removed, 2n backslashes before a double quote
// give n backslashes, an odd backslash escapes the quote, and "" inside quotes is one quote.
QStringList splitArguments(const QString& argumentText);

// What a command line starts: the executable's canonical path and the text after it.
struct CommandLine {
    QString executable;
    QString argumentText;
};

// Finds the executable of a command line whose path is not quoted: the line is followed through
// the directories it names as far as they exist, and in the last of them the program is the
// longest text that ends at a blank (or at the line's end) and names an executable file, with
// ".exe" added where the name has no extension. A path that steps through "." or ".." names no
// program. A first token in double quotes is taken whole. Raises 53 when no executable is found.
CommandLine parseCommandLine(const QString& commandLine);

// Starts the program of a command line, detached, in the process's working directory, without a
// shell, and returns its process id. How its windows open is up to the program and the desktop:
// nothing here can ask for a window style. Raises 53 when no executable is found and 5 when the
// one found cannot be started.
qint64 startProcess(const QString& commandLine);

// The immediate program end: every window goes and no further event runs.
void endProgram(int status = 0);

// Tests put a stand-in in place of the real end, which leaves the process at once.
using ProgramEnd = std::function<void(int status)>;
void setProgramEnd(ProgramEnd standIn);

} // namespace toolkit
