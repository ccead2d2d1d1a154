// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/board.h"

#include "puzzle/rotation.h"

#include <QTimer>

#include <utility>

void Board::requestRotateEntry(int x, int y, int delta)
{
    if (!doc || paused || !contains(x, y))
        return;
    Cell &square = cell(x, y);
    square.setEntry(rotatedLetter(square.entry, delta >= 0));
    // The letters stepped through on the way are not entries to check: the one it stops at
    // is checked when the press ends.
    rotatedSquare = y * Grid::width + x;
    stepping = true;
    entryChanged(QPoint(x, y));
    stepping = false;
    repaintSquare(x, y);
}

void Board::checkRotatedSquare()
{
    const int square = std::exchange(rotatedSquare, -1);
    if (!autoCheck || square < 0 || square >= cells.size())
        return;
    if (checkSquares(*this, {square}) > 0) {
        fieldsDiffer = true; // the marks field, as after a letter checked as it went in
        keepEntriesWhileAided();
        repaintSquare(square % Grid::width, square / Grid::width);
    }
}

void Board::autoRepeatStep()
{
    timer->start(rotationRepeat.nextGap(longClickTimeout));
}
