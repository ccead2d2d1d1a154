// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Shared by the letter entry tests: a shown board with a small puzzle, real mouse events on
// its squares, a paint counter and a driver for the modal dialogs the entry opens.

#include "board/board.h"
#include "board/boarddrawarea.h"
#include "support/boardfixture.h"
#include "support/boardprobe.h"
#include "support/fixtures.h"
#include "support/paintcounter.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <deque>
#include <functional>

// A board on screen at 240 x 300, so that the grid is fitted as the player sees it.
class PlayBoard
{
public:
    PlayBoard()
    {
        board.resize(240, 300);
        board.show();
        if (!QTest::qWaitForWindowExposed(&board))
            qFatal("board not exposed");
    }

    // Loads the rows as NAME.puz; the clues read "Clue 1", "Clue 2", ...
    bool load(const QStringList &rows, const QString &name = QStringLiteral("tiny"))
    {
        const QString path =
            writeFixture(dir, name + QStringLiteral(".puz"), writePuz(puzFromRows(rows)));
        return board.load(DocLnk(path));
    }

    BoardDrawArea *area() { return boardDrawArea(board); }
    QComboBox *wordList() { return boardWordList(board); }
    QTimer *timer() { return BoardProbe::timer(board); }
    int current() { return wordList()->currentIndex(); }
    void setCurrent(int word) { wordList()->setCurrentIndex(word); }
    QChar entry(int c, int r) const { return board.grid().cell(c, r).entry; }
    void setEntry(int c, int r, QChar ch)
    {
        changeEntries(board, [&](Grid &grid) { grid.cell(c, r).entry = ch; });
    }

    // A point of square (c, r): its centre, moved by (dx, dy) pixels.
    QPoint at(int c, int r, int dx = 0, int dy = 0)
    {
        const int size = BoardProbe::cellSize(board);
        return QPoint(BoardProbe::offsetX(board) + c * size + size / 2 + dx,
                      BoardProbe::offsetY(board) + r * size + size / 2 + dy);
    }

    void press(QPoint p) { QTest::mousePress(area(), Qt::LeftButton, {}, p); }
    void release(QPoint p) { QTest::mouseRelease(area(), Qt::LeftButton, {}, p); }
    void click(QPoint p)
    {
        press(p);
        release(p);
    }
    // A press held until the long-click timer fires, then released at `to`.
    void longClick(QPoint from, QPoint to)
    {
        press(from);
        board.timeout();
        release(to);
    }

    Board board;
    QTemporaryDir dir;
};

// Handles the modal dialogs that the code under test opens, in the order expected: each
// handler gets the dialog once it is on screen. A dialog still open after its handler, or
// one that nobody expected, is rejected, so a failed check never leaves a test waiting.
class ModalDriver : public QObject
{
public:
    using Handler = std::function<void(QWidget *)>;

    ModalDriver()
    {
        connect(&poll, &QTimer::timeout, this, &ModalDriver::check);
        poll.start(1);
    }

    void expect(Handler handler) { handlers.push_back(std::move(handler)); }
    bool allHandled() const { return handlers.empty(); }

    QStringList unexpected; // class names of the dialogs that came without a handler

private:
    void check()
    {
        QPointer<QWidget> dialog = QApplication::activeModalWidget();
        if (busy || !dialog || !dialog->isVisible())
            return;
        busy = true;
        if (handlers.empty()) {
            unexpected << QString::fromLatin1(dialog->metaObject()->className());
        } else {
            const Handler handler = handlers.front();
            handlers.pop_front();
            handler(dialog);
        }
        if (dialog && dialog->isVisible()) {
            if (auto *d = qobject_cast<QDialog *>(dialog.data()))
                d->reject();
        }
        busy = false;
    }

    QTimer poll;
    std::deque<Handler> handlers;
    bool busy = false;
};
