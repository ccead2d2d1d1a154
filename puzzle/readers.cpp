// SPDX-License-Identifier: GPL-3.0-or-later
#include "puzzle/readers.h"

#include "puzzle/formats.h"
#include "puzzle/grid.h"

// Looks up the reader for a path and runs one over a file's bytes, clearing whatever a failed read
// had already filled in.
PuzzleReader readerFor(const QString &path)
{
    const PuzzleFormat *format = formatFor(path);
    return format ? format->reader : nullptr;
}

LoadError readPuzzle(const QByteArray &data, PuzzleReader reader, Grid &grid)
{
    grid.clearGrid();
    const LoadError error = reader(data, grid);
    if (error != LoadError::None)
        grid.clearGrid();
    return error;
}
