/*
 * A directory list built over DirectoryRows. The constructor starts at the current drive's current
 * directory. setPath resolves a path, lists it and raises onChange. A double click or Enter goes
 * through raiseFromUser and open, and from there through setPath. show replaces every row and
 * makes the path itself the current row. m_path holds the shown path, which setPath compares with
 * to skip repeats.
 */
#include "toolkit/controls/DirListBox.h"

#include "toolkit/filesystem/Drives.h"
#include "toolkit/runtime/RuntimeError.h"
#include "toolkit/controls/DirectoryRows.h"
#include "toolkit/controls/ListView.h"

#include <QKeyEvent>
#include <QListView>

namespace toolkit {

namespace {

// "C:\Games\quake2" gives "C:\", "C:\Games", "C:\Games\quake2".
QStringList ancestorsAndSelf(const QString& path)
{
    // A canonical path begins with its three-character root, such as "C:\".
    QStringList chain { path.left(3) };
    const QStringList parts = path.mid(3).split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    QString walked = chain.first();
    for (const QString& part : parts) {
        // The root already ends in a backslash, so "C:\" and "Games" join as "C:\Games", and the
        // next part as "C:\Games\quake2".
        walked += (walked.endsWith(QLatin1Char('\\')) ? QString() : QStringLiteral("\\")) + part;
        chain.append(walked);
    }
    return chain;
}

// A process may stand in a directory that it can enter but not list. The list still starts
// there, showing the way to it and nothing beneath it; the user browses on from its ancestors.
QStringList subdirectoriesIfListed(const Drives& drives, const QString& directory)
{
    try {
        return drives.subdirectories(directory);
    } catch (const RuntimeError&) {
        return {};
    }
}

} // namespace

DirListBox::DirListBox(QWidget* parent)
    : Control(newListView(parent))
    , m_view(static_cast<QListView*>(widget()))
    , m_rows(new DirectoryRows(this))
{
    m_view->setModel(m_rows);
    m_view->installEventFilter(this);
    QObject::connect(m_view, &QListView::doubleClicked, this, [this](const QModelIndex& index) {
        raiseFromUser([this, row = index.row()] { open(row); });
    });

    const Drives& drives = Drives::current();
    const QString start = drives.currentDirectory(drives.currentDrive().at(0));
    // Unlike setPath, the start swallows a listing error.
    show(start, subdirectoriesIfListed(drives, start));
}

void DirListBox::setPath(const QString& path)
{
    const Drives& drives = Drives::current();
    const QString canonical = drives.resolveDirectory(path);
    // Compared after resolving, so two texts that resolve alike raise no Change.
    if (canonical == m_path)
        return;
    // An error from resolving or listing leaves the rows, m_path and Change untouched.
    show(canonical, drives.subdirectories(canonical));
    raise(onChange);
}

int DirListBox::ListCount() const { return static_cast<int>(m_rows->subdirectories().size()); }

QString DirListBox::List(int index) const
{
    if (index < 0 || index >= ListCount())
        throw errors::invalidCall(QString::number(index));
    return m_rows->subdirectories().at(index);
}

void DirListBox::show(const QString& path, QStringList subdirectories)
{
    QStringList chain = ancestorsAndSelf(path);
    // The path itself is the last ancestor: three entries make row 2 current.
    const int current = static_cast<int>(chain.size()) - 1;
    m_path = path;
    m_rows->replace(std::move(chain), std::move(subdirectories));
    m_view->setCurrentIndex(m_rows->index(current));
}

void DirListBox::open(int row)
{
    // An invalid current index gives row -1 when Enter is pressed with nothing current.
    if (row < 0 || row >= m_rows->rowCount())
        return;
    // A copy: the rows are replaced while the new path is shown.
    const QString path = m_rows->pathAt(row);
    setPath(path);
}

bool DirListBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_view && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            raiseFromUser([this, row = m_view->currentIndex().row()] { open(row); });
            // Consumed, so the view does nothing more with Enter.
            return true;
        }
    }
    return Control::eventFilter(watched, event);
}

} // namespace toolkit
