#include "toolkit/controls/ListBox.h"

#include "toolkit/controls/TextListModel.h"

namespace toolkit {

ListBox::ListBox(QWidget* parent)
    : ItemList(parent)
{
}

void ListBox::Clear()
{
    changeItems([this] { items().replaceAll({}); });
}

void ListBox::AddItem(const QString& text)
{
    // Appending never moves the selection, so this needs no guard against Click.
    items().append(text);
}

} // namespace toolkit
