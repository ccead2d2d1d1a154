// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "puzzle/loaderror.h"

#include <QByteArray>
#include <QString>

struct Grid;

// A reader turns a file's bytes into a grid, or says what is wrong with them.
using PuzzleReader = LoadError (*)(const QByteArray &data, Grid &grid);

LoadError readPuz(const QByteArray &data, Grid &grid);
LoadError readTpz(const QByteArray &data, Grid &grid);
LoadError readIpuz(const QByteArray &data, Grid &grid);
LoadError readJpz(const QByteArray &data, Grid &grid);
LoadError readXd(const QByteArray &data, Grid &grid);

// The reader for a file path, chosen by its ending (puzzle/formats.h, case-sensitive);
// null for any other path.
PuzzleReader readerFor(const QString &path);

// Runs the reader over a file's bytes; on any error the grid is left empty.
LoadError readPuzzle(const QByteArray &data, PuzzleReader reader, Grid &grid);
