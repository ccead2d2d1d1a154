// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/documentlistmodel.h"

#include <utility>

// Swaps the list between the reset signals, so that attached views discard their old indexes and
// ask again.
void DocumentListModel::setDocuments(QList<DocLnk> documents)
{
    beginResetModel();
    docs = std::move(documents);
    endResetModel();
}

int DocumentListModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat: a valid parent is a row, which has no children.
    return parent.isValid() ? 0 : int(docs.size());
}

QVariant DocumentListModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= docs.size())
        return {};
    return docs.at(index.row()).name();
}
