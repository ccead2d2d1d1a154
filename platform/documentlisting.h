// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ahead.h"
#include "platform/doclnk.h"

#include <QList>
#include <QStringList>

#include <utility>

// What a document list shows: the program's own documents and those under the folders (a
// few folders deep), of the given extensions, sorted by name. The first listing of a
// listing begun ahead (ListingAhead) with the same folders and extensions takes it.
QList<DocLnk> listDocuments(const QStringList &folders, const QStringList &extensions);

// The folders and the extensions of a listing.
using DocumentFolders = std::pair<QStringList, QStringList>;

// A listing made on a thread of its own while the window that shows it is being built: at
// a start with a large documents folder, walking it then adds little to the time before the
// list is shown.
class ListingAhead : public Ahead<DocumentFolders, QList<DocLnk>>
{
public:
    ListingAhead(const QStringList &folders, const QStringList &extensions);
};
