// Start-up and ending of the program.
#include "launcher/Form1.h"

#include "credits/Form2.h"

#include "toolkit/runtime/ErrorModes.h"
#include "toolkit/process/Process.h"
#include "toolkit/controls/DirListBox.h"
#include "toolkit/controls/DriveListBox.h"

using namespace toolkit;

Form1::Form1() = default;

Form1::~Form1() = default;

void Form1::Form_Initialize()
{
    const QString argument = commandArgumentText();
    // Exact: a text of blanks is not empty, and quotes stay.
    if (argument == QString())
        return;

    // Touching the first control loads the window, so Form_Load runs before the argument applies.
    load();

    const ResumeNext onError;
    onError([&] { Drive1->setDrive(argument.left(1)); });
    onError([&] { Dir1->setPath(argument); });
}

void Form1::Form_Load()
{
    // The flag boxes start with some flags set while the fragment's start text says none; bring
    // the fragment in line before anyone can start a game with it.
    Check1_Click(0);

    Drive1->setDrive(QStringLiteral("C:"));
    Dir1->setPath(Drive1->Drive());
}

void Form1::Form_Unload(int&)
{
    endProgram();
}

void Form1::mnu_tovrin_quit_Click()
{
    endProgram();
}
