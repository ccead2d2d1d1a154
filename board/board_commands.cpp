// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/board.h"

#include "board/gridaccessible.h"
#include "puzzle/gridcommands.h"

#include <QMessageBox>
#include <QTimer>

void Board::reset()
{
    if (!doc || paused)
        return;
    keepForUndo();
    resetEntries(*this);
    noteWrittenSquares({});
    repaintGrid();
    announceEntries(drawArea);
    writeConfig();
}

void Board::solve()
{
    if (!doc || paused || (locked && !unlockOffered()))
        return;
    keepForUndo();
    solveEntries(*this);
    noteWrittenSquares({});
    updateClock();
    repaintGrid();
    announceEntries(drawArea);
    writeConfig();
}

void Board::hint()
{
    if (!doc || paused)
        return;
    if (solvedPuzzle()) {
        showSolvedMessage();
        return;
    }
    if (locked && !unlockOffered())
        return;
    hintShown = true;
    timer->start(hintTimeout);
    repaintGrid();
}

void Board::about()
{
    if (!doc)
        return;
    // The notepad follows the notice, as the puzzle's makers print it below the grid.
    const QString text =
        notes.isEmpty() ? info : info + QStringLiteral("\n\n") + displayedNotes(notes);
    QMessageBox box(QMessageBox::Information, tr("About %1").arg(doc->name()), text,
                    QMessageBox::Ok, this);
    // Without this, text that looks like HTML would be shown as rich text.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void Board::keepForUndo()
{
    undoEntries = getState();
    emit undoAvailable(true);
}

void Board::dropUndo()
{
    if (undoEntries.isEmpty())
        return;
    undoEntries.clear();
    emit undoAvailable(false);
}

void Board::undo()
{
    if (!doc || paused || undoEntries.isEmpty())
        return;
    // The entries come back; the current word stays the one the player is on.
    applyProgress(undoEntries);
    // The time goes on: only the letters and their marks come back.
    syncElapsed();
    rememberEntries();
    updateClock();
    dropUndo();
    repaintGrid();
    announceEntries(drawArea);
    writeConfig();
}
