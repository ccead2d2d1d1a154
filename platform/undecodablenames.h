// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>

// The readable regular files in a folder whose names are not valid UTF-8 and end in one of
// the extensions (any case), as the system's paths. QDir cannot name such files and leaves
// them out of its lists.
QList<QByteArray> undecodableFiles(const QByteArray &folder, const QStringList &extensions);
