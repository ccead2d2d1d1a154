// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/board.h"

#include "board/boarddrawarea.h"
#include "board/cluelists.h"
#include "board/gridaccessible.h"

#include <QComboBox>
#include <QEvent>
#include <QTimer>

// Runs the solving clock only while an unsolved puzzle is on view in the active window and not
// paused. Window events and setPaused() have updateClock() decide this anew, and clockTick()
// restarts the timer for the next second.
void Board::updateClock()
{
    const bool run = doc && shown && isVisible() && window()->isActiveWindow() &&
                     !window()->isMinimized() && !paused && !solvedPuzzle();
    // An unchanged state leaves the pending tick alone.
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

bool Board::event(QEvent *event)
{
    const bool done = QWidget::event(event);
    // The window passes its activation on to its children; minimised, it is not active.
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate)
        updateClock();
    return done;
}

void Board::setPaused(bool on)
{
    // Without a puzzle even a request to pause counts as ending the pause.
    on = on && doc;
    if (on == paused || !wordList)
        return;
    // Set before updateClock() and the repaint, since both read it.
    paused = on;
    hintShown = false;
    // The clues are covered with the grid.
    wordList->setVisible(!on);
    clueLists->setCovered(on);
    if (!on)
        followInClueLists();
    updateClock();
    drawArea->update();
    announceWord(drawArea);
    emit pausedChanged(on);
}
