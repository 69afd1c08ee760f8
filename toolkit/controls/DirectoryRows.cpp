#include "toolkit/controls/DirectoryRows.h"

#include "toolkit/controls/ListView.h"

#include <QApplication>
#include <QFile>
#include <QStyle>

namespace toolkit {

namespace {

// Two blanks per level, then the name.
QString indented(int depth, QStringView name)
{
    QString text;
    text.reserve(depth * 2 + name.size());
    text.resize(depth * 2, QLatin1Char(' '));
    text.append(name);
    return text;
}

// "C:\" shows as itself; any other path by its last name.
QStringView shownName(QStringView path)
{
    if (path.endsWith(QLatin1Char('\\')))
        return path;
    return path.mid(path.lastIndexOf(QLatin1Char('\\')) + 1);
}

// The folders beside the rows are the style's own 16-pixel pictures, built into Qt. Asking the
// style for them would first search the desktop's icon theme: reading its index and loading every
// image plugin costs more than building the rest of the list. The style is asked only when the
// built-in pictures are missing.
QIcon folderPicture(const QString& builtIn, QStyle::StandardPixmap standard)
{
    if (QFile::exists(builtIn))
        return QIcon(builtIn);
    return QApplication::style()->standardIcon(standard);
}

} // namespace

DirectoryRows::DirectoryRows(QObject* parent)
    : QAbstractListModel(parent)
    , m_open(folderPicture(QStringLiteral(":/qt-project.org/styles/commonstyle/images/diropen-16.png"),
                           QStyle::SP_DirOpenIcon))
    , m_closed(folderPicture(QStringLiteral(":/qt-project.org/styles/commonstyle/images/dirclosed-16.png"),
                             QStyle::SP_DirClosedIcon))
{
}

int DirectoryRows::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_chain.size() + m_subdirectories.size());
}

QVariant DirectoryRows::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const int row = index.row();
    const bool isAncestor = row < chainLength();
    if (role == Qt::DisplayRole)
        return indented(isAncestor ? row : chainLength(), shownName(pathAt(row)));
    if (role == RowNameRole)
        return shownName(pathAt(row)).toString();
    if (role == Qt::DecorationRole)
        return isAncestor ? m_open : m_closed;
    return {};
}

void DirectoryRows::replace(QStringList chain, QStringList subdirectories)
{
    beginResetModel();
    m_chain = std::move(chain);
    m_subdirectories = std::move(subdirectories);
    endResetModel();
}

const QString& DirectoryRows::pathAt(int row) const
{
    return row < chainLength() ? m_chain.at(row) : m_subdirectories.at(row - chainLength());
}

} // namespace toolkit
