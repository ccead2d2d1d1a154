// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// What a reader found wrong with a puzzle file.
enum class LoadError {
    None,
    Unreadable,          // the file could not be read
    InvalidHeader,       // too short for a header
    InvalidHeaderOrType, // .puz: wrong magic, too short for its grid, or an empty grid
    InvalidSize,         // .tpz: no usable size line
    InvalidContent,      // .tpz: an entry line that does not parse or does not fit
};

// The message the Board shows for an error, translated, with the document's name filled in.
QString loadErrorMessage(LoadError error, const QString &name);
