#pragma once

#include "loaderror.h"

#include <QByteArray>
#include <QString>

class DocLnk;
struct Grid;

// A reader turns a file's bytes into a grid, or says what is wrong with them.
using PuzzleReader = LoadError (*)(const QByteArray &data, Grid &grid);

LoadError readPuz(const QByteArray &data, Grid &grid);
LoadError readTpz(const QByteArray &data, Grid &grid);

// The reader for a file path, chosen by its last four characters (".puz" or ".tpz",
// case-sensitive); null for any other path.
PuzzleReader readerFor(const QString &path);

// Reads the document's file with the given reader. On any error the grid is left empty.
LoadError readDocument(const DocLnk &doc, PuzzleReader reader, Grid &grid);
