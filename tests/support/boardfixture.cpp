// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/boardfixture.h"

#include "board/boarddrawarea.h"
#include "support/fixtures.h"

#include <QComboBox>
#include <QScrollArea>
#include <QTest>

// Puts a Board on screen in a view of fixed size and lets tests load small puzzles and change
// squares. The lookup functions at the end find the widgets that the rest works on. Loading always
// refits the grid, whether or not the file was accepted.
ShownBoard::ShownBoard(QSize viewSize)
{
    boardScrollView(board)->setFixedSize(viewSize);
    board.show();
    if (!QTest::qWaitForWindowExposed(&board))
        qFatal("board window not exposed");
}

bool ShownBoard::loadRows(const QStringList &rows, const QString &name)
{
    const QString path =
        writeFixture(dir, name + QStringLiteral(".puz"), writePuz(puzFromRows(rows)));
    const bool loaded = board.load(DocLnk(path));
    refit();
    return loaded;
}

void ShownBoard::refit()
{
    board.calcSize();
    board.makeWordVisible(boardWordList(board)->currentIndex());
}

QComboBox *boardWordList(Board &board)
{
    return board.findChild<QComboBox *>(QStringLiteral("word_list"));
}

QScrollArea *boardScrollView(Board &board)
{
    return board.findChild<QScrollArea *>(QStringLiteral("scroll_view"));
}

BoardDrawArea *boardDrawArea(Board &board)
{
    return board.findChild<BoardDrawArea *>(QStringLiteral("draw_area"));
}

void changeEntries(Board &board, const std::function<void(Grid &)> &change)
{
    Grid grid = board.grid();
    change(grid);
    // Only what the progress string carries reaches the board; other changes to the copy are lost.
    board.setState(grid.progressString(boardWordList(board)->currentIndex()));
}
