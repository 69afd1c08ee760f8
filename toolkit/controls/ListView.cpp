#include "toolkit/controls/ListView.h"

#include <QListView>

namespace toolkit {

QListView* newListView(QWidget* parent)
{
    auto* view = new QListView(parent);
    view->setUniformItemSizes(true);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return view;
}

} // namespace toolkit
