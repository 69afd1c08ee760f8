// The argument string for the game, composed from the window's controls in a fixed order. The
// pieces go in as they stand: nothing is trimmed, quoted or checked.
#include "launcher/Form1.h"

#include "toolkit/runtime/Texts.h"
#include "toolkit/controls/CheckBox.h"
#include "toolkit/controls/OptionButton.h"
#include "toolkit/controls/TextBox.h"

using namespace toolkit;

namespace {

// The game splits its command line at blanks and gives "+set" exactly the next two words, so
// two pieces that touch ("+set ctf 0+set dmflags 0") would lose the second one. A blank goes
// between them only where neither side brings its own: blanks already there are left as they are.
void appendPiece(QString& arguments, const QString& piece)
{
    const QChar blank(u' ');
    if (!piece.isEmpty() && !piece.startsWith(blank) && !arguments.isEmpty() && !arguments.endsWith(blank))
        arguments += blank;
    arguments += piece;
}

} // namespace

QString Form1::GenerateFlags()
{
    QString flags;
    appendPiece(flags, Text3->Text());
    if (Option1[0]->Value())
        appendPiece(flags, QStringLiteral(" +set deathmatch 0 +set ctf 0"));
    if (Option1[1]->Value())
        appendPiece(flags, QStringLiteral(" +set deathmatch 1 +set ctf 0"));
    if (Option1[2]->Value())
        appendPiece(flags, QStringLiteral(" +set deathmatch 0 +set ctf 1"));
    appendPiece(flags, Text2->Text());
    appendPiece(flags, Text4->Text());
    if (Check2->Value() != 0)
        appendPiece(flags, QStringLiteral("+set dedicated 1 "));
    if (Text5->Text() != QString())
        appendPiece(flags, QStringLiteral("+exec ") + Text5->Text() + QStringLiteral(" "));
    if (numericValue(Text6->Text()) > 0)
        appendPiece(flags, QStringLiteral("+set maxclients ") + Text6->Text() + QStringLiteral(" "));
    if (Check3->Value() != 0)
        appendPiece(flags, QStringLiteral("+set cheats 1"));
    appendPiece(flags, QStringLiteral(" ") + Text1->Text());
    return flags;
}
