// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// Replaces a file's contents whole or not at all: a new file written beside it, synced
// and renamed over it. A link stays and its file gets the contents. A path that holds
// anything but a regular file (a device, a FIFO, a socket, a folder, also behind a link)
// is refused and left as it is. False when nothing was replaced.
bool writeFileAtomically(const QString &path, const QByteArray &bytes);
