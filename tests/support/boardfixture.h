#pragma once

#include "board/board.h"

#include <QTemporaryDir>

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
