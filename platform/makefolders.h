// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

// Makes the folders missing on the way to the file at the path (the system's bytes), each
// readable by its owner only, as a configuration folder should be; folders that exist are
// left as they are. True when the file's folder is there afterwards.
bool makeFoldersFor(const QByteArray &filePath);
