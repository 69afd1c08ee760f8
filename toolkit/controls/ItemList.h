#pragma once

#include "toolkit/controls/Control.h"

#include <QScopedValueRollback>

class QListView;

namespace toolkit {

class TextListModel;

// What a list box and a file list share: items, the selected index (-1 for none) and Click,
// which fires on each new selection by mouse or keyboard and never when the program changes
// the items. Only the program takes the selection away, by changing the items: the user can
// choose another row but never none.
class ItemList : public Control {
public:
    int ListIndex() const;
    int ListCount() const;
    // The item's text; the empty text for -1. Raises 5 for an index outside the list.
    QString List(int index) const;

    Event onClick;

protected:
    explicit ItemList(QWidget* parent);

    TextListModel& items() const { return *m_model; }

    // Runs a change of the items that the user did not make: no Click, and no selection after it.
    // A change that fails still hands the list back to the user.
    template<class Change>
    void changeItems(Change&& change)
    {
        const QScopedValueRollback programChanging(m_programChanging, true);
        change();
        clearSelection();
    }

private:
    void clearSelection();
    void selectionChanged();

    QListView* m_view;
    TextListModel* m_model;
    int m_clickedIndex = -1; // the index that the last Click was raised for
    bool m_programChanging = false;
};

} // namespace toolkit
