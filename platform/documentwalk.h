// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/doclnk.h"

#include <QList>
#include <QString>
#include <QStringList>

// Appends to `out` the files under a folder whose extension is one of `extensions` (any
// case), down to `maxDepth` folders below it, depth first: each folder's files by name, then
// its files whose names are not valid UTF-8 (linked by their bytes, since no text names
// them), then its subfolders by name. Hidden entries and folders reached through symbolic
// links are left out. Whether a file can be read is found out when it is opened, which
// reports it like any unreadable file.
void findDocuments(const QString &folder, const QStringList &extensions, int maxDepth,
                   QList<DocLnk> &out);
