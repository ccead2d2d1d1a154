// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/doclnk.h"
#include "puzzle/grid.h"
#include "puzzle/readers.h"

#include <optional>
#include <thread>

// Reads the document's file with the given reader. On any error the grid is left empty.
// A read of the same document with the same reader begun ahead (ReadAhead) is taken
// instead, once.
LoadError readDocument(const DocLnk &doc, PuzzleReader reader, Grid &grid);

// A document read on a thread of its own while the window that shows it is being built: at
// a start with a puzzle, reading and parsing even the largest then adds nothing to the time
// before it is shown. One read ahead at a time; the first readDocument() of its document
// with its reader takes its result.
class ReadAhead
{
public:
    ReadAhead(const DocLnk &doc, PuzzleReader reader);
    // Waits for the read, whose result goes unused unless it was taken.
    ~ReadAhead();
    ReadAhead(const ReadAhead &) = delete;
    ReadAhead &operator=(const ReadAhead &) = delete;

private:
    friend LoadError readDocument(const DocLnk &, PuzzleReader, Grid &);
    std::optional<LoadError> take(const DocLnk &doc, PuzzleReader reader, Grid &grid);

    const DocLnk doc;
    const PuzzleReader reader;
    LoadError error = LoadError::None;
    Grid grid;
    std::thread thread;
};
