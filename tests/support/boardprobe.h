// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "board/board.h"
#include "board/boarddrawarea.h"

#include <QRect>

class QTimer;

// What a test reads of the Board that neither its public interface nor the screen shows:
// the shared timer, the grid's geometry, the entry state and the preferences it was given.
struct BoardProbe
{
    static QTimer *timer(const Board &b) { return b.timer; }
    static int cellSize(const Board &b) { return b.cellSize; }
    static int offsetX(const Board &b) { return b.offsetX; }
    static int offsetY(const Board &b) { return b.offsetY; }
    // The grid's squares on the screen, where the stylus finds them.
    static QRect gridOnScreen(const Board &b)
    {
        return QRect(b.drawArea->mapToGlobal(QPoint(b.offsetX, b.offsetY)),
                     QSize(b.Grid::width * b.cellSize + 1, b.Grid::height * b.cellSize + 1));
    }
    static bool hintShown(const Board &b) { return b.hintShown; }
    static bool longClicked(const Board &b) { return b.longClicked; }
    static int inputMethod(const Board &b) { return b.inputMethod; }
    static int longClickTimeout(const Board &b) { return b.longClickTimeout; }
    static int hintTimeout(const Board &b) { return b.hintTimeout; }
    static SolvingClock &clock(Board &b) { return b.solvingClock; }
    static void clockTick(Board &b) { b.clockTick(); }
};
