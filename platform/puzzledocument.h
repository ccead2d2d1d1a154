// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ahead.h"
#include "platform/doclnk.h"
#include "puzzle/grid.h"
#include "puzzle/readers.h"

#include <optional>
#include <utility>

// Reads the document's file with the given reader. On any error the grid is left empty.
// The first read of a document read ahead (ReadAhead) with the same reader takes that read
// instead.
LoadError readDocument(const DocLnk &doc, PuzzleReader reader, Grid &grid);

// A document read on a thread of its own while the window that shows it is being built: at
// a start with a puzzle, reading and parsing even the largest then adds nothing to the time
// before it is shown. One at a time; only the first document read may take it, as a read
// from long before might no longer be what the file holds.
class ReadAhead
{
public:
    ReadAhead(const DocLnk &doc, PuzzleReader reader);
    ~ReadAhead();

private:
    friend LoadError readDocument(const DocLnk &, PuzzleReader, Grid &);
    std::optional<LoadError> take(const DocLnk &doc, PuzzleReader reader, Grid &grid);

    const DocLnk doc;
    const PuzzleReader reader;
    Ahead<std::pair<LoadError, Grid>> read;
};
