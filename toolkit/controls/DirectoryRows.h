#pragma once

#include <QAbstractListModel>
#include <QIcon>
#include <QStringList>

namespace toolkit {

// The rows of a directory list: the ancestors of a path from its root down to the path itself,
// shown open and each indented one step more than the one above, then the path's subdirectories,
// shown closed, one step further in. A row's text is made when the view asks for it: a directory
// may hold tens of thousands of subdirectories, and a view only ever shows a screenful.
class DirectoryRows : public QAbstractListModel {
    Q_OBJECT

public:
    explicit DirectoryRows(QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // Full paths, canonical: { "C:\", "C:\Games", "C:\Games\quake2" } and the subdirectories of
    // the last of them.
    void replace(QStringList chain, QStringList subdirectories);

    int chainLength() const { return static_cast<int>(m_chain.size()); }
    const QStringList& subdirectories() const { return m_subdirectories; }
    // The full path of a row: an ancestor, the path itself or a subdirectory.
    const QString& pathAt(int row) const;

private:
    QStringList m_chain;
    QStringList m_subdirectories;
    QIcon m_open;
    QIcon m_closed;
};

} // namespace toolkit
