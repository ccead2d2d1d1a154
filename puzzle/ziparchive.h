// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

#include <optional>

// True when the bytes begin as a zip archive does.
bool isZipArchive(const QByteArray &data);

// The contents of the archive's puzzle entry: its first entry whose name ends in ".xml"
// or ".jpz", else its first entry. Reads at most `limit` bytes; `tooLarge` says that the
// entry held more, and then nothing is returned. Nothing either for a damaged archive.
std::optional<QByteArray> zipPuzzleEntry(const QByteArray &data, qsizetype limit, bool &tooLarge);
