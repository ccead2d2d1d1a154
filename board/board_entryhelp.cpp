// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/board.h"

#include "board/gridaccessible.h"

#include <QComboBox>
#include <QLabel>
#include <QLayout>

void Board::setEntryHelp(bool on)
{
    entryHelpOn = on;
    updateEntryHelp();
}

void Board::updateEntryHelp(bool scroll)
{
    switch (inputMethod) {
    case 0:
        entryHelp->setText(tr("Hold a square to type its word, or click and type."));
        break;
    case 1:
        entryHelp->setText(tr("Hold a square to pick its letter, or click and type."));
        break;
    case 2:
        entryHelp->setText(tr("Hold a square to step its letter, or click and type."));
        break;
    default:
        entryHelp->setText(tr("Click the grid and type."));
        break;
    }
    if (!lineMessage.isEmpty())
        entryHelp->setText(lineMessage);
    const bool wanted = !lineMessage.isEmpty() || (entryHelpOn && !letterEntered);
    // The grid is not fitted anew while the stylus holds a square: it would move under it.
    if (wanted == !entryHelp->isHidden() || (longClicked && !wanted))
        return;
    entryHelp->setVisible(wanted);
    layout()->activate();
    if (shown) {
        calcSize();
        if (scroll)
            makeWordVisible(currentWord());
    }
}

void Board::entryChanged()
{
    noteWrittenSquares(EntryWay{pencil, autoCheck && !stepping});
    letterEntered = true;
    lineMessage.clear();
    updateEntryHelp();
    dropUndo();
    announceEntries(drawArea);
}

void Board::followCurrentWord(int word)
{
    cursor = cursorInWord(*this, cursor, word);
    followInClueLists();
    announceWord(drawArea);
}
