// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/board.h"

#include "board/boarddrawarea.h"
#include "board/gridaccessible.h"

#include <QAccessible>
#include <QLabel>

#include <utility>

int Board::cursorSquare() const
{
    const GridCursor at = cursorInWord(*this, cursor, currentWord());
    return contains(at.x, at.y) ? at.y * Grid::width + at.x : -1;
}

bool Board::aidsAllowed()
{
    return doc && !paused && (!locked || unlockOffered());
}

void Board::checkLetter()
{
    if (cursorSquare() >= 0)
        checkAt({cursorSquare()});
}

void Board::checkWord()
{
    checkAt(squaresOfWord(*this, currentWord()));
}

void Board::checkPuzzle()
{
    if (!aidsAllowed())
        return;
    const int wrong = checkSquares(*this, openSquares(*this));
    repaintGrid();
    keepEntriesWhileAided();
    showLineMessage(wrong == 0   ? tr("No wrong letters")
                    : wrong == 1 ? tr("1 wrong letter")
                                 : tr("%1 wrong letters").arg(wrong));
    writeConfig();
}

void Board::checkAt(const QList<int> &squares)
{
    if (squares.isEmpty() || !aidsAllowed())
        return;
    checkSquares(*this, squares);
    repaintGrid();
    keepEntriesWhileAided();
    announceEntries(drawArea);
    writeConfig();
}

void Board::revealLetter()
{
    if (cursorSquare() >= 0)
        revealAt({cursorSquare()});
}

void Board::revealWord()
{
    revealAt(squaresOfWord(*this, currentWord()));
}

void Board::revealAt(const QList<int> &squares)
{
    if (squares.isEmpty() || !aidsAllowed())
        return;
    const QString before = getState();
    if (revealSquares(*this, squares) <= 0 && getState() == before)
        return;
    // Undone like Solve: the letters and their marks come back as they were.
    undoEntries = before;
    emit undoAvailable(true);
    repaintGrid();
    rememberEntries();
    announceEntries(drawArea);
    writeConfig();
    if (solvedPuzzle()) {
        updateClock();
        showSolvedMessage();
    }
}

void Board::setPencil(bool on)
{
    pencil = on;
    keepEntriesWhileAided();
}

void Board::setAutoCheck(bool on)
{
    autoCheck = on;
    keepEntriesWhileAided();
}

void Board::rememberEntries()
{
    // Without an aid in use nothing is kept, and an entry costs nothing more than before.
    // The copy shares the cells until the next entry writes one of them.
    if (aidInUse())
        entriesSeen = cells;
    else
        entriesSeen.clear();
}

void Board::keepEntriesWhileAided()
{
    // Kept, they are the entries already: every entry since kept its square in step.
    if (!aidInUse() || entriesSeen.size() != cells.size())
        rememberEntries();
}

void Board::noteWrittenSquares(EntryWay way, QPoint alone)
{
    const int written = std::exchange(writtenSquare, -1);
    if (entriesSeen.isEmpty())
        return;
    if (!contains(alone.x(), alone.y()) || entriesSeen.size() != cells.size()) {
        // A change to many squares: each is compared.
        const QList<int> squares = changedSquares(*this, entriesSeen);
        for (const int i : squares)
            noteWrittenSquare(*this, i, way);
        if (written >= 0 && written < cells.size() && !squares.contains(written))
            noteRewrittenSquare(*this, written, way);
        rememberEntries();
        return;
    }
    // One square: it alone is compared and kept, whatever the size of the grid.
    const int i = alone.y() * Grid::width + alone.x();
    const bool writes = written >= 0 && written < cells.size();
    const quint8 marksBefore = marksAt(i);
    const quint8 writtenBefore = writes ? marksAt(written) : 0;
    const bool changed = entriesDiffer(entriesSeen.at(i), cells.at(i));
    if (changed) {
        noteWrittenSquare(*this, i, way);
        entriesSeen[i] = cells.at(i);
    }
    if (writes && !(changed && written == i))
        noteRewrittenSquare(*this, written, way);
    // The marks are a field of the progress, which the one square's comparison with the saved
    // progress does not look at: a changed mark is progress to save too.
    if (marksAt(i) != marksBefore || (writes && marksAt(written) != writtenBefore))
        fieldsDiffer = true;
    if (!aidInUse())
        entriesSeen.clear();
}

void Board::showLineMessage(const QString &text)
{
    lineMessage = text;
    // The grid stays where it is, as when the help line goes.
    updateEntryHelp(false);
    if (!text.isEmpty() && QAccessible::isActive()) {
        QAccessibleEvent event(entryHelp, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
        QAccessibleEvent alert(entryHelp, QAccessible::Alert);
        QAccessible::updateAccessibility(&alert);
    }
}
