// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ahead.h"
#include "platform/doclnk.h"
#include "puzzle/grid.h"
#include "puzzle/readers.h"

#include <tuple>
#include <utility>

// Reads the document's file with the given reader. On any error the grid is left empty.
// The first read of a document read ahead (ReadAhead) with the same reader takes that read
// instead.
LoadError readDocument(const DocLnk &doc, PuzzleReader reader, Grid &grid);

// The document, by its path and native bytes, and the reader.
using DocumentRead = std::tuple<QString, QByteArray, PuzzleReader>;

// A document read with a reader (not none) on a thread of its own while the window that
// shows it is being built: at a start with a puzzle, reading and parsing even the largest
// then adds nothing to the time before it is shown.
class ReadAhead : public Ahead<DocumentRead, std::pair<LoadError, Grid>>
{
public:
    ReadAhead(const DocLnk &doc, PuzzleReader reader);
};
