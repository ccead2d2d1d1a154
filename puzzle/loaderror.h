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
    InvalidContent,      // an entry line, cells or clues that do not fit the grid
    Malformed,           // not well-formed JSON, XML or zip; no puzzle where one belongs
    TooLarge,            // nested too deeply, or an archive entry larger than any puzzle
    Declarations,        // XML that declares a document type or entities: never expanded
};

// The message the Board shows for an error, translated, with the document's name filled in.
QString loadErrorMessage(LoadError error, const QString &name);
