// Starting the game from the installation directory.
#include "launcher/Form1.h"

#include "toolkit/filesystem/Drives.h"
#include "toolkit/runtime/ErrorModes.h"
#include "toolkit/window/MessageBox.h"
#include "toolkit/process/Process.h"
#include "toolkit/controls/CheckBox.h"
#include "toolkit/controls/DirListBox.h"
#include "toolkit/controls/DriveListBox.h"

using namespace toolkit;

void Form1::Image1_Click()
{
    // Outside the handler on purpose: a drive or directory that has gone since it was chosen is
    // an unexpected error, reported as such, and the start ends there, without quitting.
    Drives::current().setCurrentDrive(Drive1->Drive());
    Drives::current().setCurrentDirectory(Dir1->Path());

    onErrorGoTo(
        [&] {
            // Unquoted, and at a drive's root with a doubled backslash: the program search follows
            // the line's folders, blanks in their names and separators in a row included, and
            // takes the program from the game directory itself. The game's window opens as any
            // new window does on the desktop: normal, and with the focus.
            const QString commandLine = Dir1->Path() + QStringLiteral("\\quake2.exe ");
            startProcess(commandLine + GenerateFlags());
        },
        [](const RuntimeError&) { messageBox(QStringLiteral("quake2.exe not found"), QStringLiteral("Where is it?")); });

    if (Check4->Value() != 0)
        endProgram();
}

void Form1::mnu_q2_run_Click()
{
    Image1_Click();
}
