#include "board/board.h"

#include "board/gridaccessible.h"
#include "puzzle/gridcommands.h"

#include <QMessageBox>
#include <QTimer>

void Board::reset()
{
    if (!doc)
        return;
    keepForUndo();
    resetEntries(*this);
    repaintGrid();
    announceEntries(drawArea);
    writeConfig();
}

void Board::solve()
{
    if (!doc)
        return;
    keepForUndo();
    solveEntries(*this);
    repaintGrid();
    announceEntries(drawArea);
    writeConfig();
}

void Board::hint()
{
    if (!doc)
        return;
    if (solvedPuzzle()) {
        showSolvedMessage();
        return;
    }
    hintShown = true;
    timer->start(hintTimeout);
    repaintGrid();
}

void Board::about()
{
    if (!doc)
        return;
    QMessageBox box(QMessageBox::Information, tr("About %1").arg(doc->name()), info,
                    QMessageBox::Ok, this);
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
    if (!doc || undoEntries.isEmpty())
        return;
    // The entries come back; the current word stays the one the player is on.
    applyProgress(undoEntries);
    dropUndo();
    repaintGrid();
    announceEntries(drawArea);
    writeConfig();
}
