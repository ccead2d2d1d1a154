#include "board/board.h"

#include "puzzle/gridcommands.h"

#include <QMessageBox>
#include <QTimer>

void Board::reset()
{
    if (!doc)
        return;
    resetEntries(*this);
    repaintGrid();
    writeConfig();
}

void Board::solve()
{
    if (!doc)
        return;
    solveEntries(*this);
    repaintGrid();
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
