/*
 * Picks a reader by a path's ending and runs it on a document's bytes; a null reader must be
 * caught before readDocument, which calls it untested.
 */
#include "puzzlefile.h"

#include "doclnk.h"
#include "filemanager.h"
#include "grid.h"

PuzzleReader readerFor(const QString &path)
{
    const QString ending = path.right(4);
    if (ending == QLatin1String(".puz"))
        return readPuz;
    if (ending == QLatin1String(".tpz"))
        return readTpz;
    return nullptr;
}

LoadError readDocument(const DocLnk &doc, PuzzleReader reader, Grid &grid)
{
    grid.clearGrid();
    QByteArray data;
    if (!FileManager::loadFile(doc, data))
        return LoadError::Unreadable;
    const LoadError error = reader(data, grid);
    // A reader may fail after filling part of the grid.
    if (error != LoadError::None)
        grid.clearGrid();
    return error;
}
