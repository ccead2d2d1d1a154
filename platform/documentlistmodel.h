// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/doclnk.h"

#include <QAbstractListModel>
#include <QList>

// The rows of the document list: one per document, showing its name. The view reads the
// names of the rows it paints; no item is made per document.
class DocumentListModel : public QAbstractListModel
{
public:
    using QAbstractListModel::QAbstractListModel;

    void setDocuments(QList<DocLnk> documents);
    const QList<DocLnk> &documents() const { return docs; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;

private:
    QList<DocLnk> docs;
};
