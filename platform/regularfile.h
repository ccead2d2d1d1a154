// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

// What reading a file that must be a regular file gave.
enum class FileRead { Ok, Missing, NotRegular, Unreadable, TooLarge };

// Reads the whole file at the path (the system's bytes, so that any name opens). Anything
// but a regular file, also behind a link, is refused before it is opened, and the opening
// never waits: a FIFO, a device or a folder in a file's place cannot stop the program.
FileRead readRegularFile(const QByteArray &path, qint64 maxSize, QByteArray &data);

// Whether the path names a regular file or nothing (links are followed); false for
// anything else there, which must not be opened or written over.
bool isRegularOrMissing(const QByteArray &path);
