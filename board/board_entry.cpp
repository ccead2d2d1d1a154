// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/board.h"

#include "board/boarddrawarea.h"
#include "board/gridaccessible.h"
#include "puzzle/wordchoice.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

void Board::requestMouseEntry(QMouseEvent *e, bool press)
{
    if (!doc)
        return;
    // A press on the covered grid only ends the pause; its release does nothing either.
    if (paused) {
        if (press)
            setPaused(false);
        resumedByPress = press;
        return;
    }
    if (resumedByPress && !press) {
        resumedByPress = false;
        return;
    }
    // The hint letters go with the next repaint; from now on the timer measures the press.
    if (hintShown) {
        hintShown = false;
        timer->stop();
    }

    // A point beside the grid counts as the nearest square on its edge.
    const QPoint pos = e->position().toPoint();
    const int c = qBound(0, (pos.x() - offsetX) / cellSize, Grid::width - 1);
    const int r = qBound(0, (pos.y() - offsetY) / cellSize, Grid::height - 1);
    const Cell &square = cell(c, r);

    if (press) {
        pressX = c;
        pressY = r;
        longClicked = false;
        pressDelta = pos.y() - (offsetY + r * cellSize + cellSize / 2);
        rotationRepeat.restart();
        timer->start(longClickTimeout);
        return;
    }

    timer->stop();
    if (!longClicked) {
        const int word = toggledWord(square, currentWord());
        if (word >= 0) {
            wordList->setCurrentIndex(word);
            // Typing goes on at the tapped square.
            cursor = {c, r, word};
            makeWordVisible(word);
            announceCursor(drawArea);
        }
        return;
    }

    longClicked = false;
    checkRotatedSquare();
    const int word = selectedWord(square, currentWord());
    if (word >= 0)
        wordList->setCurrentIndex(word);
    const int current = currentWord();
    if (runsThrough(square, current, numWords))
        cursor = {c, r, current};
    makeWordVisible(current);
    if (!runsThrough(square, current, numWords))
        return;
    announceCursor(drawArea);
    if (inputMethod == 0)
        requestKeyEntry(nullptr);
    else if (inputMethod == 1)
        requestButtonEntry(c, r);
}

void Board::timeout()
{
    if (!doc)
        return;
    if (hintShown) {
        hintShown = false;
        timer->stop();
        repaintGrid();
        return;
    }
    // A puzzle opened from outside while the stylus was down may be smaller.
    if (!contains(pressX, pressY)) {
        timer->stop();
        return;
    }

    const Cell &square = cell(pressX, pressY);
    if (!longClicked) {
        const int word = selectedWord(square, currentWord());
        if (word >= 0 && word != currentWord()) {
            wordList->setCurrentIndex(word);
            // Show the new word while the stylus is still down; scrolling waits for release.
            repaintGrid();
        }
    }
    longClicked = true;
    timer->stop();

    if (inputMethod == 2 && runsThrough(square, currentWord(), numWords)) {
        requestRotateEntry(pressX, pressY, pressDelta);
        autoRepeatStep();
    }
}

bool Board::eventFilter(QObject *watched, QEvent *e)
{
    if (watched == wordList && e->type() == QEvent::KeyPress) {
        auto *keyEvent = static_cast<QKeyEvent *>(e);
        const int key = keyEvent->key();
        // Ctrl, Alt or Meta with a letter is a shortcut or a menu's mnemonic, never a letter.
        if (keyEvent->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
            return QWidget::eventFilter(watched, e);
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            requestKeyEntry(nullptr);
            return true;
        }
        if (key >= Qt::Key_A && key <= Qt::Key_Z) {
            requestKeyEntry(keyEvent);
            return true;
        }
    }
    return QWidget::eventFilter(watched, e);
}
