// The deathmatch flags and the maximum number of players.
#include "launcher/Form1.h"

#include "toolkit/runtime/Texts.h"
#include "toolkit/controls/CheckBox.h"
#include "toolkit/controls/TextBox.h"

#include <cstdint>

using namespace toolkit;

// Every click rebuilds the value from all sixteen boxes, whichever was clicked.
void Form1::Check1_Click(int)
{
    std::int32_t n = 0;
    for (int i = 0; i <= 15; ++i) {
        if (Check1[i]->Value() != 0)
            n |= std::int32_t { 1 } << i;
    }
    Text2->setText(QStringLiteral("+set dmflags") + numberText(n));
}

void Form1::Text6_Change()
{
    if (numericValue(Text6->Text()) > 64)
        Text6->setText(QString::number(64));
    if (numericValue(Text6->Text()) < 1)
        Text6->setText(QString::number(1));
}
