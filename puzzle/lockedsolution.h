// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QString>

struct Grid;

// The .puz checksum of a byte range, continuing from `sum`.
quint16 puzChecksum(QByteArrayView bytes, quint16 sum = 0);

// The solution letters of the open squares, column by column, the order a locked
// solution is scrambled in.
QString columnLetters(const Grid &grid);

// A locked file's scrambling with a four-digit key (0 to 9999), and its inverse.
QString scrambleLetters(const QString &letters, int key);
QString unscrambleLetters(const QString &letters, int key);

// True when the key gives letters whose checksum is the file's scrambled checksum.
bool keyUnlocks(const Grid &grid, int key);
// Unscrambles a locked grid's solution and answers with the key; false, and nothing
// changed, when the key is wrong or the grid is not locked.
bool unlockSolution(Grid &grid, int key);

// A locked grid counts as solved when every open square holds a letter and those letters,
// in column order, give the scrambled checksum.
bool lockedGridSolved(const Grid &grid);

// Why a key was refused, translated, for a puzzle of this name: the grid is not locked, or
// the key does not unlock it.
QString unlockRefusal(const Grid &grid, const QString &name);
