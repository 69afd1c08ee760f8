#pragma once
// What the browsing and selection tests share: the user's moves on the lists of the main window,
// and a record of which handlers those moves ran.

#include "launcher/Form1.h"

#include "toolkit/controls/DirListBox.h"
#include "toolkit/controls/DriveListBox.h"
#include "toolkit/controls/FileListBox.h"
#include "toolkit/controls/ListBox.h"

#include <QListView>
#include <QStringList>
#include <QTest>

#include <memory>
#include <utility>

namespace browsing {

inline QListView* viewOf(const toolkit::Control* control) { return static_cast<QListView*>(control->widget()); }

// The items as the program reads them.
inline QStringList programItems(const toolkit::ItemList& list)
{
    QStringList items;
    for (int index = 0; index < list.ListCount(); ++index)
        items.append(list.List(index));
    return items;
}

// What a list shows, row by row, exactly: blanks of a name and the directory list's indentation
// included.
inline QStringList shownRows(const QAbstractItemView* view)
{
    QStringList rows;
    const QAbstractItemModel* model = view->model();
    for (int row = 0; row < model->rowCount(); ++row)
        rows.append(model->index(row, 0).data().toString());
    return rows;
}

// What a list shows, row by row, without the directory list's indentation.
inline QStringList shownItems(const QAbstractItemView* view)
{
    QStringList items = shownRows(view);
    for (QString& item : items)
        item = item.trimmed();
    return items;
}

// The index of the row that shows exactly `text`, or else `text` after its indentation; invalid
// when there is none. A name's own blanks thus count.
inline QModelIndex rowShowing(const QAbstractItemView* view, const QString& text)
{
    int row = static_cast<int>(shownRows(view).indexOf(text));
    if (row < 0)
        row = static_cast<int>(shownItems(view).indexOf(text));
    return row < 0 ? QModelIndex() : view->model()->index(row, 0);
}

inline QByteArray missingRow(const QAbstractItemView* view, const QString& text)
{
    return QStringLiteral("no row \"%1\" in %2").arg(text, view->objectName()).toUtf8();
}

// Where a person would click to reach a row: scrolled into view, in its middle.
inline QPoint pointOf(QAbstractItemView* view, const QModelIndex& index)
{
    view->scrollTo(index);
    return view->visualRect(index).center();
}

inline void clickRow(QAbstractItemView* view, const QString& text, Qt::KeyboardModifiers modifiers = {},
                     Qt::MouseButton button = Qt::LeftButton)
{
    const QModelIndex index = rowShowing(view, text);
    QVERIFY2(index.isValid(), missingRow(view, text).constData());
    QTest::mouseClick(view->viewport(), button, modifiers, pointOf(view, index));
}

// A point in the list's empty part, below its last row; (-1, -1) when the rows fill the list.
inline QPoint emptyPartOf(const QAbstractItemView* view)
{
    const QPoint point(view->viewport()->width() / 2, view->viewport()->height() - 2);
    return view->indexAt(point).isValid() ? QPoint(-1, -1) : point;
}

// A double click as a person makes it: the first press selects the row, the second opens it.
inline void doubleClickRow(QAbstractItemView* view, const QString& text)
{
    const QModelIndex index = rowShowing(view, text);
    QVERIFY2(index.isValid(), missingRow(view, text).constData());
    const QPoint point = pointOf(view, index);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, point);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, point);
}

// The handlers of browsing and selection that ran, in their order, from the moment it is made.
// It wraps the window's own wiring, so each handler still runs exactly as the window set it up.
class HandlerRuns {
public:
    explicit HandlerRuns(Form1& form)
    {
        wrap(form.Drive1->onChange, QStringLiteral("Drive1_Change"));
        wrap(form.Dir1->onChange, QStringLiteral("Dir1_Change"));
        wrap(form.List1->onClick, QStringLiteral("List1_Click"));
        wrap(form.File1->onClick, QStringLiteral("File1_Click"));
        wrap(form.File2->onClick, QStringLiteral("File2_Click"));
    }

    // The runs since the last call.
    QStringList take() { return std::exchange(*m_runs, {}); }

private:
    // The record is shared with the wrappers, which live as long as the window.
    void wrap(toolkit::Event& event, const QString& name)
    {
        event = [runs = m_runs, name, handler = event] {
            runs->append(name);
            handler();
        };
    }

    std::shared_ptr<QStringList> m_runs = std::make_shared<QStringList>();
};

} // namespace browsing
