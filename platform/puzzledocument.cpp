// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/puzzledocument.h"

#include "platform/filemanager.h"

namespace {

// Loads a document's bytes and parses them into a grid, or takes the result that a ReadAhead with
// an equal readOf() key got from the same readFile() on its own thread.
LoadError readFile(const DocLnk &doc, PuzzleReader reader, Grid &grid)
{
    // Emptied first, so that a failed load leaves no earlier puzzle behind.
    grid.clearGrid();
    QByteArray data;
    if (!FileManager::loadFile(doc, data))
        return LoadError::Unreadable;
    return readPuzzle(data, reader, grid);
}

DocumentRead readOf(const DocLnk &doc, PuzzleReader reader)
{
    return {doc.file(), doc.nativeFile(), reader};
}

} // namespace

LoadError readDocument(const DocLnk &doc, PuzzleReader reader, Grid &grid)
{
    if (std::optional<std::pair<LoadError, Grid>> taken =
            ReadAhead::takeFirst(readOf(doc, reader))) {
        grid = std::move(taken->second);
        return taken->first;
    }
    return readFile(doc, reader, grid);
}

ReadAhead::ReadAhead(const DocLnk &doc, PuzzleReader reader)
    : Ahead(readOf(doc, reader), [doc, reader] {
          // Works on its own copies of doc and reader, as the caller's may be gone by then.
          std::pair<LoadError, Grid> result;
          result.first = readFile(doc, reader, result.second);
          return result;
      })
{}
