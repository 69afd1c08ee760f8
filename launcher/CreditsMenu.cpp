// Opening the credits window from the menu.
#include "launcher/Form1.h"

#include "credits/Form2.h"

void Form1::mnu_tovrin_author_Click()
{
    if (!Form2)
        Form2 = std::make_unique<::Form2>();
    Form2->show();
}
