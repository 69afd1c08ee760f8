#include "toolkit/controls/ListView.h"

#include <QKeyEvent>
#include <QListView>
#include <QMouseEvent>

namespace toolkit {

namespace {

bool isMouseEvent(const QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
        return true;
    default:
        return false;
    }
}

bool holdsLeftButton(const QEvent* event)
{
    const auto* mouse = static_cast<const QMouseEvent*>(event);
    return mouse->button() == Qt::LeftButton || (mouse->buttons() & Qt::LeftButton);
}

class ClassicListView : public QListView {
public:
    using QListView::QListView;

    // Each character typed is a move of its own: a list box gathers no prefix from quick typing.
    void keyboardSearch(const QString& search) override
    {
        for (qsizetype at = 0; at < search.size(); ++at) {
            const qsizetype length = search.at(at).isHighSurrogate() ? 2 : 1;
            moveToNameBeginningWith(search.mid(at, length));
            at += length - 1;
        }
    }

protected:
    // Qt's single selection lets a click beside the rows, a drag off them, Ctrl+click and
    // Ctrl+Space take the choice away, and any mouse button choose.
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index, const QEvent* event) const override
    {
        if (!index.isValid() || (event && isMouseEvent(event) && !holdsLeftButton(event)))
            return QItemSelectionModel::NoUpdate;
        const QItemSelectionModel::SelectionFlags command = QListView::selectionCommand(index, event);
        if (command & (QItemSelectionModel::Deselect | QItemSelectionModel::Toggle))
            return QItemSelectionModel::NoUpdate;
        return command;
    }

    // The other buttons neither choose a row nor move the current one, and open nothing.
    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton)
            QListView::mousePressEvent(event);
    }
    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton)
            QListView::mouseDoubleClickEvent(event);
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton)
            QListView::mouseReleaseEvent(event);
    }

    // Qt searches with Space whatever the modifiers; Ctrl+Space is no character typed.
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Space
            && (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
            event->ignore();
            return;
        }
        QListView::keyPressEvent(event);
    }

private:
    // The next row after the current one, round past the end, whose name begins with the letter,
    // without regard to case; the first such row when none is current.
    void moveToNameBeginningWith(const QString& letter)
    {
        const int rows = model()->rowCount(rootIndex());
        const int current = currentIndex().isValid() ? currentIndex().row() : -1;
        for (int step = 1; step <= rows; ++step) {
            const QModelIndex index = model()->index((current + step) % rows, 0, rootIndex());
            if (index.data(RowNameRole).toString().startsWith(letter, Qt::CaseInsensitive)) {
                setCurrentIndex(index);
                return;
            }
        }
    }
};

} // namespace

QListView* newListView(QWidget* parent)
{
    auto* view = new ClassicListView(parent);
    view->setUniformItemSizes(true);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return view;
}

} // namespace toolkit
