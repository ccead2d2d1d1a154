// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/board.h"

#include "board/boarddrawarea.h"
#include "board/gridaccessible.h"

#include <QComboBox>
#include <QEvent>
#include <QTimer>

void Board::updateClock()
{
    const bool run = doc && shown && isVisible() && window()->isActiveWindow() &&
                     !window()->isMinimized() && !paused && !solvedPuzzle();
    if (run == solvingClock.isRunning())
        return;
    solvingClock.setRunning(run);
    syncElapsed();
    if (run)
        clockTimer->start(solvingClock.msToNextSecond());
    else
        clockTimer->stop();
}

void Board::clockTick()
{
    syncElapsed();
    emit solvingTimeChanged(elapsedSeconds);
    if (solvingClock.isRunning())
        clockTimer->start(solvingClock.msToNextSecond());
}

void Board::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange || event->type() == QEvent::WindowStateChange)
        updateClock();
}

void Board::setPaused(bool on)
{
    on = on && doc;
    if (on == paused || !wordList)
        return;
    paused = on;
    hintShown = false;
    // The clue is covered with the grid.
    wordList->setVisible(!on);
    updateClock();
    drawArea->update();
    announceWord(drawArea);
    emit pausedChanged(on);
}
