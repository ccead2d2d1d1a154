// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

struct Cell;
struct Grid;

// The solving aids' rules over the grid: checking and revealing squares, and what an entry
// does to the marks. Squares are indexes into Grid::cells. None of them looks at a locked
// solution: the caller unlocks it first, and a locked grid is left as it is (-1).

// The open squares of a word, or of the whole grid.
QList<int> squaresOfWord(const Grid &grid, int word);
QList<int> openSquares(const Grid &grid);

// Marks each filled square whose entry is wrong as wrong (and as once wrong); right and empty
// squares are left as they are. Answers with the number of wrong squares.
int checkSquares(Grid &grid, const QList<int> &squares);

// Writes the answer into each square whose entry is not right and marks it revealed (a
// rebus square that counts as right gets its whole text unmarked).
// Answers with the number of squares changed.
int revealSquares(Grid &grid, const QList<int> &squares);

// How an entry was made: in pencil, and checked as it went in.
struct EntryWay
{
    bool pencil = false;
    bool check = false;
};

// After the player wrote into the square: its wrong mark goes, its pencil mark follows the
// way it was written (an empty square keeps none), and it is checked when asked.
void noteWrittenSquare(Grid &grid, int square, EntryWay way);

// After the player wrote the letter the square held already: only its ink follows the way
// it was written, and it is checked when asked.
void noteRewrittenSquare(Grid &grid, int square, EntryWay way);

// The squares whose entries differ between the cells before and the grid's cells now.
QList<int> changedSquares(const Grid &grid, const QList<Cell> &before);
// Whether two squares hold different entries (a rebus entry whole).
bool entriesDiffer(const Cell &a, const Cell &b);

// The one mark a square shows: revealed over wrong over once wrong; 0 for none.
quint8 shownMark(quint8 marks);
// That mark as a word for tools: "revealed", "wrong", "was-wrong", or empty.
QString markName(quint8 marks);
