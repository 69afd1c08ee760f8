#pragma once

#include <QAbstractListModel>
#include <QIcon>
#include <QStringList>

namespace toolkit {

// The rows that a list control shows: one text each, with an optional icon for all of them.
// Kept minimal so that lists of tens of thousands of entries fill quickly.
class TextListModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    int count() const { return static_cast<int>(m_texts.size()); }
    const QString& at(int row) const { return m_texts.at(row); }

    void append(const QString& text);
    // Icons: one per row, or none.
    void replaceAll(QStringList texts, QList<QIcon> icons = {});

private:
    QStringList m_texts;
    QList<QIcon> m_icons;
};

} // namespace toolkit
