// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "board/board.h"

#include <QTemporaryDir>

#include <functional>

class BoardDrawArea;
class QComboBox;
class QScrollArea;
struct Grid;

// A shown Board whose scroll view has exactly the given size, for layout, painting and
// entry tests.
class ShownBoard
{
public:
    explicit ShownBoard(QSize viewSize = QSize(240, 260));

    // Writes the rows as a .puz file named NAME.puz and loads it.
    bool loadRows(const QStringList &rows, const QString &name = QStringLiteral("fixture"));
    // Fits the grid into the view again, as a resize does.
    void refit();

    Board board;
    QTemporaryDir dir;
};

// The Board's parts, found by their object names as any user of the widget can.
QComboBox *boardWordList(Board &board);
QScrollArea *boardScrollView(Board &board);
BoardDrawArea *boardDrawArea(Board &board);

// Changes squares as a restored game does: the change is made on a copy of the grid, which
// comes back through the progress string with the current word kept.
void changeEntries(Board &board, const std::function<void(Grid &)> &change);
