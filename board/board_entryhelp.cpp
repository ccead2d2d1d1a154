// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/board.h"

#include "board/gridaccessible.h"

#include <QComboBox>
#include <QLabel>
#include <QLayout>

// Chooses the text and visibility of the entry help, and does the follow-up work after a changed
// entry or a new current word. entryChanged() sets the flags before updateEntryHelp() reads them.
void Board::setEntryHelp(bool on)
{
    entryHelpOn = on;
    updateEntryHelp();
}

void Board::updateEntryHelp(bool refit)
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
    // A message shows even with the help switched off; the help itself goes after the first entry.
    const bool wanted = !lineMessage.isEmpty() || (entryHelpOn && !letterEntered);
    if (wanted == !entryHelp->isHidden())
        return;
    entryHelp->setVisible(wanted);
    // After an entry the squares keep their size and scroll position, so the grid doesn't jump
    // during typing.
    if (!shown || !refit) {
        keepGridInPlace();
        return;
    }
    layout()->activate();
    calcSize();
    makeWordVisible(currentWord());
}

void Board::entryChanged(QPoint alone)
{
    noteWrittenSquares(EntryWay{pencil, autoCheck && !stepping}, alone);
    letterEntered = true;
    lineMessage.clear();
    updateEntryHelp(false);
    dropUndo();
    announceEntries(drawArea);
}

void Board::followCurrentWord(int word)
{
    // The cursor moves first: crossingWord(), used by followInClueLists(), looks at its square.
    cursor = cursorInWord(*this, cursor, word);
    followInClueLists();
    announceWord(drawArea);
}
