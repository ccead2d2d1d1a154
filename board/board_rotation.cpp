// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/board.h"

#include "puzzle/rotation.h"

#include <QTimer>

void Board::requestRotateEntry(int x, int y, int delta)
{
    if (!doc || paused || !contains(x, y))
        return;
    Cell &square = cell(x, y);
    square.setEntry(rotatedLetter(square.entry, delta >= 0));
    entryChanged();
    repaintSquare(x, y);
}

void Board::autoRepeatStep()
{
    timer->start(rotationRepeat.nextGap(longClickTimeout));
}
