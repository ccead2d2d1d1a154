// SPDX-License-Identifier: GPL-3.0-or-later
#include "puzzle/solvingaids.h"

#include "puzzle/grid.h"
#include "puzzle/gridcursor.h"

// Checks and reveals squares given as lists of cell indexes, and keeps their mark bits in step
// with what is written. The two list makers supply such lists for a word or the whole grid; a
// written square has its marks updated first and may then be checked alone. Mark bits can stand
// together, so the last functions pick the one to show.
QList<int> squaresOfWord(const Grid &grid, int word)
{
    QList<int> squares;
    if (word < 0 || word >= grid.words.size())
        return squares;
    // Indexes run row by row: in a grid 15 wide, x 3 and y 2 give 2 * 15 + 3 = 33.
    for (const QPoint &p : wordSquares(grid, word))
        squares.append(p.y() * grid.width + p.x());
    return squares;
}

QList<int> openSquares(const Grid &grid)
{
    QList<int> squares;
    for (int i = 0; i < grid.cells.size(); ++i) {
        if (grid.cells.at(i).solution != u' ')
            squares.append(i);
    }
    return squares;
}

int checkSquares(Grid &grid, const QList<int> &squares)
{
    if (grid.locked)
        return -1;
    int wrong = 0;
    for (const int i : squares) {
        const Cell &c = grid.cells.at(i);
        if (c.solution == u' ' || c.entry == u' ' || c.isRight())
            continue;
        ++wrong;
        // noteWrittenSquare() later clears MarkWrong but not MarkWasWrong, so the mistake stays on
        // record.
        grid.setMarks(i, grid.marksAt(i) | MarkWrong | MarkWasWrong);
    }
    return wrong;
}

int revealSquares(Grid &grid, const QList<int> &squares)
{
    if (grid.locked)
        return -1;
    int revealed = 0;
    for (const int i : squares) {
        const Cell &c = grid.cells.at(i);
        if (c.solution == u' ' || c.entryText() == c.solutionText())
            continue;
        // A rebus square holding the first letter counts as right: it gets its whole text,
        // but no mark.
        const bool right = c.isRight();
        // From here c may show the new entry, so isRight() had to be read before this write.
        grid.cells[i].setEntry(c.solutionText());
        quint8 bits = grid.marksAt(i) & ~(MarkWrong | MarkPencil);
        if (!right) {
            ++revealed;
            bits |= MarkRevealed;
        }
        grid.setMarks(i, bits);
    }
    return revealed;
}

void noteWrittenSquare(Grid &grid, int square, EntryWay way)
{
    quint8 bits = grid.marksAt(square) & ~(MarkWrong | MarkPencil);
    if (way.pencil && grid.cells.at(square).entry != u' ')
        bits |= MarkPencil;
    grid.setMarks(square, bits);
    // Checked after setMarks(), which would otherwise wipe a fresh wrong mark.
    if (way.check)
        checkSquares(grid, {square});
}

void noteRewrittenSquare(Grid &grid, int square, EntryWay way)
{
    // The letter is the same, so a wrong mark still holds and stays.
    quint8 bits = grid.marksAt(square) & ~MarkPencil;
    if (way.pencil && grid.cells.at(square).entry != u' ')
        bits |= MarkPencil;
    grid.setMarks(square, bits);
    if (way.check)
        checkSquares(grid, {square});
}

QList<int> changedSquares(const Grid &grid, const QList<Cell> &before)
{
    QList<int> changed;
    // Lists of different sizes cannot be paired by index, so no changes are reported.
    if (before.size() != grid.cells.size())
        return changed;
    // Cells still shared with `before` were not written at all.
    if (before.constData() == grid.cells.constData())
        return changed;
    for (int i = 0; i < before.size(); ++i) {
        if (entriesDiffer(grid.cells.at(i), before.at(i)))
            changed.append(i);
    }
    return changed;
}

bool entriesDiffer(const Cell &a, const Cell &b)
{
    return a.entry != b.entry || a.entryRebus() != b.entryRebus();
}

quint8 shownMark(quint8 marks)
{
    // The list order is the precedence: after a check sets both bits, MarkWrong hides
    // MarkWasWrong.
    for (const quint8 bit : {MarkRevealed, MarkWrong, MarkWasWrong}) {
        if (marks & bit)
            return bit;
    }
    return 0;
}

QString markName(quint8 marks)
{
    switch (shownMark(marks)) {
    case MarkRevealed:
        return QStringLiteral("revealed");
    case MarkWrong:
        return QStringLiteral("wrong");
    case MarkWasWrong:
        return QStringLiteral("was-wrong");
    default:
        return {};
    }
}
