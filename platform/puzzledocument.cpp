// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/puzzledocument.h"

#include "platform/doclnk.h"
#include "platform/filemanager.h"
#include "puzzle/grid.h"

LoadError readDocument(const DocLnk &doc, PuzzleReader reader, Grid &grid)
{
    grid.clearGrid();
    QByteArray data;
    if (!FileManager::loadFile(doc, data))
        return LoadError::Unreadable;
    return readPuzzle(data, reader, grid);
}
