#pragma once

#include "board/board.h"

class QComboBox;
class QScrollArea;
class QTimer;

// The tests' window onto the Board's widget state.
struct BoardProbe
{
    static Grid &puzzle(Board &b) { return b; }
    static BoardDrawArea *drawArea(Board &b) { return b.drawArea; }
    static QScrollArea *scrollView(Board &b) { return b.scrollView; }
    static QComboBox *wordList(Board &b) { return b.wordList; }
    static QTimer *timer(Board &b) { return b.timer; }
    static bool &shown(Board &b) { return b.shown; }
    static bool &hintShown(Board &b) { return b.hintShown; }
    static bool &longClicked(Board &b) { return b.longClicked; }
    static int &cellSize(Board &b) { return b.cellSize; }
    static int &offsetX(Board &b) { return b.offsetX; }
    static int &offsetY(Board &b) { return b.offsetY; }
    static int &inputMethod(Board &b) { return b.inputMethod; }
    static int &longClickTimeout(Board &b) { return b.longClickTimeout; }
    static int &hintTimeout(Board &b) { return b.hintTimeout; }
    static int &pressX(Board &b) { return b.pressX; }
    static int &pressY(Board &b) { return b.pressY; }
    static int &pressDelta(Board &b) { return b.pressDelta; }
};
