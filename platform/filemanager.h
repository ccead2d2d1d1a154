// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

class DocLnk;

namespace FileManager {

// No real puzzle comes near this; anything larger is refused before it is read.
constexpr qint64 maxFileSize = 4 * 1024 * 1024;

// Reads the whole document; false when it cannot be read or exceeds maxFileSize.
bool loadFile(const DocLnk &doc, QByteArray &data);

} // namespace FileManager
