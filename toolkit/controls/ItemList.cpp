/*
 * Joins a view from newListView to a TextListModel that the control owns, and turns the view's
 * selection signals into Click. selectionChanged reports a row only when it differs from
 * m_clickedIndex, and stays silent while changeItems runs. clearSelection resets that memory to
 * -1.
 */
#include "toolkit/controls/ItemList.h"

#include "toolkit/runtime/RuntimeError.h"
#include "toolkit/controls/TextListModel.h"
#include "toolkit/controls/ListView.h"

#include <QListView>

namespace toolkit {

ItemList::ItemList(QWidget* parent)
    : Control(newListView(parent))
    , m_view(static_cast<QListView*>(widget()))
    , m_model(new TextListModel(this))
{
    // setModel gives the view a new selection model, so the connection below must come after it.
    m_view->setModel(m_model);
    QObject::connect(m_view->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { selectionChanged(); });
}

int ItemList::ListIndex() const
{
    const QModelIndexList selected = m_view->selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.first().row();
}

int ItemList::ListCount() const { return m_model->count(); }

QString ItemList::List(int index) const
{
    if (index == -1)
        return {};
    if (index < -1 || index >= m_model->count())
        throw errors::invalidCall(QString::number(index));
    return m_model->at(index);
}

void ItemList::clearSelection()
{
    m_view->selectionModel()->clear();
    m_clickedIndex = -1;
}

void ItemList::selectionChanged()
{
    if (m_programChanging)
        return;
    const int index = ListIndex();
    if (index == m_clickedIndex)
        return;
    m_clickedIndex = index;
    raiseFromUser(onClick);
}

} // namespace toolkit
