#include "board/board.h"

#include "puzzle/rotation.h"

#include <QTimer>

void Board::requestRotateEntry(int x, int y, int delta)
{
    if (!doc || !contains(x, y))
        return;
    QChar &e = cell(x, y).entry;
    e = rotatedLetter(e, delta >= 0);
    entryChanged();
    repaintGrid();
}

void Board::autoRepeatStep()
{
    timer->start(rotationRepeat.nextGap(longClickTimeout));
}
