// SPDX-License-Identifier: GPL-3.0-or-later
#include "puzzle/readers.h"

#include "puzzle/grid.h"

// Picks a reader by path ending and runs it; a null from readerFor() must be caught before
// readPuzzle(), which calls the pointer untested.
PuzzleReader readerFor(const QString &path)
{
    const QString ending = path.right(4);
    if (ending == QLatin1String(".puz"))
        return readPuz;
    if (ending == QLatin1String(".tpz"))
        return readTpz;
    return nullptr;
}

LoadError readPuzzle(const QByteArray &data, PuzzleReader reader, Grid &grid)
{
    grid.clearGrid();
    const LoadError error = reader(data, grid);
    // readTpz() can fail with words already added.
    if (error != LoadError::None)
        grid.clearGrid();
    return error;
}
