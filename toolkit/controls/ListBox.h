#pragma once

#include "toolkit/controls/ItemList.h"

namespace toolkit {

// A list box of texts that the program fills.
class ListBox : public ItemList {
public:
    explicit ListBox(QWidget* parent);

    // Empties the list; nothing is selected afterwards.
    void Clear();
    // Appends an item; the selection stays as it is.
    void AddItem(const QString& text);
};

} // namespace toolkit
