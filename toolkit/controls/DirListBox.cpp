#include "toolkit/controls/DirListBox.h"

#include "toolkit/Drives.h"
#include "toolkit/RuntimeError.h"
#include "toolkit/controls/TextListModel.h"

#include <QApplication>
#include <QKeyEvent>
#include <QListView>
#include <QStyle>

namespace toolkit {

namespace {

// "C:\Games\quake2" gives "C:\", "C:\Games", "C:\Games\quake2".
QStringList ancestorsAndSelf(const QString& path)
{
    QStringList chain { path.left(3) };
    const QStringList parts = path.mid(3).split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    QString walked = chain.first();
    for (const QString& part : parts) {
        walked += (walked.endsWith(QLatin1Char('\\')) ? QString() : QStringLiteral("\\")) + part;
        chain.append(walked);
    }
    return chain;
}

QString lastComponent(const QString& path)
{
    return path.mid(path.lastIndexOf(QLatin1Char('\\')) + 1);
}

QString indent(int depth) { return QString(depth * 2, QLatin1Char(' ')); }

} // namespace

DirListBox::DirListBox(QWidget* parent)
    : Control(new QListView(parent))
    , m_view(static_cast<QListView*>(widget()))
    , m_model(new TextListModel(this))
{
    m_view->setModel(m_model);
    m_view->setUniformItemSizes(true);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->installEventFilter(this);
    QObject::connect(m_view, &QListView::doubleClicked, this, [this](const QModelIndex& index) {
        raiseFromUser([this, row = index.row()] { open(row); });
    });

    const Drives& drives = Drives::current();
    const QString start = drives.currentDirectory(drives.currentDrive().at(0));
    show(start, drives.subdirectories(start));
}

void DirListBox::setPath(const QString& path)
{
    const Drives& drives = Drives::current();
    const QString canonical = drives.resolveDirectory(path);
    if (canonical == m_path)
        return;
    show(canonical, drives.subdirectories(canonical));
    raise(onChange);
}

QString DirListBox::List(int index) const
{
    if (index < 0 || index >= ListCount())
        throw errors::invalidCall(QString::number(index));
    return m_subdirectories.at(index);
}

void DirListBox::show(const QString& path, QStringList subdirectories)
{
    const QStringList chain = ancestorsAndSelf(path);
    QStringList texts;
    texts.reserve(chain.size() + subdirectories.size());
    for (int depth = 0; depth < chain.size(); ++depth)
        texts.append(indent(depth) + (depth == 0 ? chain.at(0) : lastComponent(chain.at(depth))));
    const QString childIndent = indent(static_cast<int>(chain.size()));
    for (const QString& subdirectory : subdirectories)
        texts.append(childIndent + lastComponent(subdirectory));

    QStyle* style = QApplication::style();
    QList<QIcon> icons(chain.size(), style->standardIcon(QStyle::SP_DirOpenIcon));
    icons.append(QList<QIcon>(subdirectories.size(), style->standardIcon(QStyle::SP_DirClosedIcon)));

    m_path = path;
    m_rowPaths = chain + subdirectories;
    m_subdirectories = std::move(subdirectories);
    m_model->replaceAll(std::move(texts), std::move(icons));
    m_view->setCurrentIndex(m_model->index(static_cast<int>(chain.size()) - 1));
}

void DirListBox::open(int row)
{
    if (row >= 0 && row < m_rowPaths.size())
        setPath(m_rowPaths.at(row));
}

bool DirListBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_view && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            raiseFromUser([this, row = m_view->currentIndex().row()] { open(row); });
            return true;
        }
    }
    return Control::eventFilter(watched, event);
}

} // namespace toolkit
