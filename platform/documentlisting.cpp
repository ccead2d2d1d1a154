// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/documentlisting.h"

#include "platform/documentorder.h"
#include "platform/documentwalk.h"

#include <QFileInfo>

#include <utility>

namespace {

// Keeps the walk short on a documents folder full of unrelated folders.
constexpr int maxDepth = 4;

QList<DocLnk> walkFolders(const QStringList &folders, const QStringList &extensions)
{
    QList<DocLnk> found;
    // The walk of resource paths does not descend, so the depth of 0 is not used.
    findDocuments(QStringLiteral(":/puzzles"), extensions, 0, found);
    for (const QString &folder : folders) {
        if (!folder.isEmpty() && QFileInfo(folder).isDir())
            findDocuments(folder, extensions, maxDepth, found);
    }
    // The sort is stable: of documents with equal names, built-in ones come first, then those of
    // earlier folders.
    return sortedByName(std::move(found));
}

} // namespace

QList<DocLnk> listDocuments(const QStringList &folders, const QStringList &extensions)
{
    // Asking uses up the pending listing even when its folders or extensions differ; then, as on
    // later calls, the walk runs here.
    if (std::optional<QList<DocLnk>> taken = ListingAhead::takeFirst({folders, extensions}))
        return std::move(*taken);
    return walkFolders(folders, extensions);
}

// The lists are captured by copy, as the thread can outlast the caller's arguments.
ListingAhead::ListingAhead(const QStringList &folders, const QStringList &extensions)
    : Ahead({folders, extensions},
            [folders, extensions] { return walkFolders(folders, extensions); })
{}
