#include "toolkit/controls/ListView.h"

#include <QKeyEvent>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>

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

bool isMoveKey(int key)
{
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return true;
    default:
        return false;
    }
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

    void keyPressEvent(QKeyEvent* event) override
    {
        // Qt searches with Space whatever the modifiers; Ctrl+Space is no character typed.
        if (event->key() == Qt::Key_Space
            && (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
            event->ignore();
            return;
        }
        if (isMoveKey(event->key()) && !chosenRow().isValid() && model()->rowCount(rootIndex()) > 0) {
            chooseFromAboveTheFirstRow(event);
            return;
        }
        QListView::keyPressEvent(event);
    }

    // An empty list shows that it has the focus, as a classic list box does, with a focus
    // rectangle where its first row would stand; Qt draws the focus only on a row. (A change of
    // focus repaints the whole list.)
    void paintEvent(QPaintEvent* event) override
    {
        QListView::paintEvent(event);
        if (hasFocus() && model() && model()->rowCount(rootIndex()) == 0) {
            QPainter painter(viewport());
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            focus.rect = QRect(0, 0, viewport()->width(), emptyRowHeight());
            focus.backgroundColor = palette().color(QPalette::Base);
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
        }
    }

private:
    QModelIndex chosenRow() const
    {
        const QModelIndexList chosen = selectionModel()->selectedIndexes();
        return chosen.isEmpty() ? QModelIndex() : chosen.first();
    }

    // With nothing chosen the cursor of a classic list box stands above the first row, wherever
    // Qt's unmarked cursor sits: End and Page Down move from the top as they would from the first
    // row, and every other move key chooses the first row. Choosing raises the list's Click.
    void chooseFromAboveTheFirstRow(const QKeyEvent* event)
    {
        const QModelIndex first = model()->index(0, 0, rootIndex());
        selectionModel()->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
        QModelIndex target = first;
        if (event->key() == Qt::Key_End)
            target = moveCursor(MoveEnd, event->modifiers());
        else if (event->key() == Qt::Key_PageDown)
            target = moveCursor(MovePageDown, event->modifiers());
        setCurrentIndex(target.isValid() ? target : first);
    }

    // The height that a row of text would have in this list.
    int emptyRowHeight() const
    {
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        option.features |= QStyleOptionViewItem::HasDisplay;
        option.text = QStringLiteral("X");
        return style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), this).height();
    }

    // The next row after the chosen one, round past the end, whose name begins with the letter,
    // without regard to case; the first such row when none is chosen (Qt's unmarked cursor aside).
    void moveToNameBeginningWith(const QString& letter)
    {
        const int rows = model()->rowCount(rootIndex());
        const int current = chosenRow().isValid() && currentIndex().isValid() ? currentIndex().row() : -1;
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
