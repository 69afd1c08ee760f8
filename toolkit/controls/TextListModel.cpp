/*
 * Serves the list's texts to the view as a flat list of rows. Each row gives its text for both the
 * display role and the RowNameRole that the letter search reads.
 */
#include "toolkit/controls/TextListModel.h"

#include "toolkit/controls/ListView.h"

namespace toolkit {

int TextListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant TextListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= count())
        return {};
    if (role == Qt::DisplayRole || role == RowNameRole)
        return m_texts.at(index.row());
    return {};
}

void TextListModel::append(const QString& text)
{
    // Announces one row at position count(), the end, before it is stored.
    beginInsertRows({}, count(), count());
    m_texts.append(text);
    endInsertRows();
}

void TextListModel::replaceAll(QStringList texts)
{
    beginResetModel();
    m_texts = std::move(texts);
    endResetModel();
}

} // namespace toolkit
