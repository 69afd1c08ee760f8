#pragma once

#include <QAbstractListModel>
#include <QStringList>

namespace toolkit {

// The rows that a list control shows: one text each. Kept minimal so that lists of tens of
// thousands of entries fill quickly.
class TextListModel : public QAbstractListModel {
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    int count() const { return static_cast<int>(m_texts.size()); }
    const QString& at(int row) const { return m_texts.at(row); }

    void append(const QString& text);
    void replaceAll(QStringList texts);

private:
    QStringList m_texts;
};

} // namespace toolkit
