// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/documentlisting.h"

#include "platform/documentorder.h"
#include "platform/documentwalk.h"

#include <QFileInfo>

#include <utility>

namespace {

// Keeps the walk short on a documents folder full of unrelated folders.
constexpr int maxDepth = 4;

// Set and taken on the thread that shows document lists.
ListingAhead *pending = nullptr;

QList<DocLnk> walkFolders(const QStringList &folders, const QStringList &extensions)
{
    QList<DocLnk> found;
    findDocuments(QStringLiteral(":/puzzles"), extensions, 0, found);
    for (const QString &folder : folders) {
        if (!folder.isEmpty() && QFileInfo(folder).isDir())
            findDocuments(folder, extensions, maxDepth, found);
    }
    return sortedByName(std::move(found));
}

} // namespace

QList<DocLnk> listDocuments(const QStringList &folders, const QStringList &extensions)
{
    if (ListingAhead *ahead = std::exchange(pending, nullptr)) {
        if (std::optional<QList<DocLnk>> taken = ahead->take(folders, extensions))
            return std::move(*taken);
    }
    return walkFolders(folders, extensions);
}

ListingAhead::ListingAhead(const QStringList &folders, const QStringList &extensions)
    : folders(folders), extensions(extensions),
      listing([folders, extensions] { return walkFolders(folders, extensions); })
{
    if (!pending)
        pending = this;
}

ListingAhead::~ListingAhead()
{
    if (pending == this)
        pending = nullptr;
}

std::optional<QList<DocLnk>> ListingAhead::take(const QStringList &otherFolders,
                                                const QStringList &otherExtensions)
{
    if (otherFolders != folders || otherExtensions != extensions)
        return std::nullopt;
    return listing.take();
}
