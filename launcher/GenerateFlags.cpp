// The argument string for the game, composed from the window's controls in a fixed order. It
// joins the pieces as they stand: nothing is trimmed, quoted or checked.
#include "launcher/Form1.h"

#include "toolkit/Texts.h"
#include "toolkit/controls/CheckBox.h"
#include "toolkit/controls/OptionButton.h"
#include "toolkit/controls/TextBox.h"

using namespace toolkit;

QString Form1::GenerateFlags()
{
    QString flags;
    flags += Text3->Text();
    if (Option1[0]->Value())
        flags += QStringLiteral(" +set deathmatch 0 +set ctf 0");
    if (Option1[1]->Value())
        flags += QStringLiteral(" +set deathmatch 1 +set ctf 0");
    if (Option1[2]->Value())
        flags += QStringLiteral(" +set deathmatch 0 +set ctf 1");
    flags += Text2->Text();
    flags += Text4->Text();
    if (Check2->Value() != 0)
        flags += QStringLiteral("+set dedicated 1 ");
    if (Text5->Text() != QString())
        flags += QStringLiteral("+exec ") + Text5->Text() + QStringLiteral(" ");
    if (numericValue(Text6->Text()) > 0)
        flags += QStringLiteral("+set maxclients ") + Text6->Text() + QStringLiteral(" ");
    if (Check3->Value() != 0)
        flags += QStringLiteral("+set cheats 1");
    flags += QStringLiteral(" ") + Text1->Text();
    return flags;
}
