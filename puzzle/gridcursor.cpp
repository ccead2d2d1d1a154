// SPDX-License-Identifier: GPL-3.0-or-later
#include "puzzle/gridcursor.h"

namespace {

// Turns one key into a new cursor and at most one edited square. applyCursorKey lists the squares
// of the cursor's word and finds the cursor among them; typing and erasing then work on positions
// in that list, arrows walk the grid itself, and the word keys go through cursorAtWordStart. A
// cursor is a square plus a word, and the word settles the direction of typing. Only the letter,
// Backspace and Delete keys write to the grid, and a move that leads nowhere gives the old cursor
// back.
bool isWord(const Grid &grid, int word)
{
    return word >= 0 && word < grid.numWords && word < grid.words.size();
}

// The bounds are tested first because Grid::cell does not check them.
bool isOpen(const Grid &grid, int x, int y)
{
    return grid.contains(x, y) && grid.cell(x, y).solution != u' ';
}

// The word through the square along the preferred direction, else the other one.
int wordThrough(const Cell &square, bool across)
{
    const int preferred = across ? square.acrossIndex : square.downIndex;
    // A square in an across word only yields that word even when entered vertically; -1 means that
    // no word runs through it.
    return preferred >= 0 ? preferred : (across ? square.downIndex : square.acrossIndex);
}

GridCursor at(const QPoint &square, int word)
{
    return {square.x(), square.y(), word};
}

// Steps over blocked squares to the next open one; the cursor stays at the grid's edge.
GridCursor moved(const Grid &grid, const GridCursor &cursor, int dx, int dy)
{
    int x = cursor.x + dx;
    int y = cursor.y + dy;
    // With blocks at x = 3 and 4, a step right from 2 lands on 5. One of dx and dy must be
    // nonzero, or this would not end on a blocked square.
    while (grid.contains(x, y) && !isOpen(grid, x, y)) {
        x += dx;
        y += dy;
    }
    if (!grid.contains(x, y))
        return cursor;
    // A horizontal move prefers the across word, a vertical one the down word, so an arrow key can
    // change the cursor's word.
    const int word = wordThrough(grid.cell(x, y), dx != 0);
    return word >= 0 ? GridCursor{x, y, word} : cursor;
}

GridCursor switched(const Grid &grid, const GridCursor &cursor)
{
    const Cell &square = grid.cell(cursor.x, cursor.y);
    const int other = cursor.word == square.acrossIndex ? square.downIndex : square.acrossIndex;
    return other >= 0 ? GridCursor{cursor.x, cursor.y, other} : cursor;
}

} // namespace

QList<QPoint> wordSquares(const Grid &grid, int word)
{
    QList<QPoint> squares;
    if (!isWord(grid, word))
        return squares;
    const Word &w = grid.words.at(word);
    QPoint square(w.x, w.y);
    const QPoint step = w.across ? QPoint(1, 0) : QPoint(0, 1);
    while (grid.contains(square.x(), square.y())) {
        const Cell &c = grid.cell(square.x(), square.y());
        // The squares' own indexes end the walk, not the word's length, so it also stops at a bar,
        // where the next open square belongs to another word.
        if ((w.across ? c.acrossIndex : c.downIndex) != word)
            break;
        squares.append(square);
        square += step;
    }
    return squares;
}

GridCursor cursorAtWordStart(const Grid &grid, int word)
{
    const QList<QPoint> squares = wordSquares(grid, word);
    // A valid word without squares still gets its recorded start; an unknown one gets the default
    // cursor.
    if (squares.isEmpty())
        return isWord(grid, word) ? GridCursor{grid.words.at(word).x, grid.words.at(word).y, word}
                                  : GridCursor{};
    // Typing resumes at the first gap: a word filled as "CA T" puts the cursor on its third
    // square, a full word on its first.
    for (const QPoint &square : squares) {
        if (grid.cell(square.x(), square.y()).entry == u' ')
            return at(square, word);
    }
    return at(squares.first(), word);
}

GridCursor cursorInWord(const Grid &grid, const GridCursor &cursor, int word)
{
    // Keeps the square if the word runs through it. An unknown word has no squares and falls
    // through.
    if (wordSquares(grid, word).contains(QPoint(cursor.x, cursor.y)))
        return {cursor.x, cursor.y, word};
    return cursorAtWordStart(grid, word);
}

CursorStep applyCursorKey(Grid &grid, const GridCursor &cursor, CursorKey key, QChar letter)
{
    const QList<QPoint> squares = wordSquares(grid, cursor.word);
    const qsizetype i = squares.indexOf(QPoint(cursor.x, cursor.y));
    if (i < 0) // no word, or the cursor outside it: nothing to act on
        return {cursor, false, {}};
    // Not negative, since the cursor was found in the list.
    const qsizetype last = squares.size() - 1;
    // Through Cell::setEntry, so that a letter typed over a rebus entry replaces it whole.
    auto square = [&](qsizetype k) -> Cell & {
        return grid.cell(squares.at(k).x(), squares.at(k).y());
    };

    switch (key) {
    case CursorKey::Letter:
        square(i).setEntry(letter);
        // The cursor stops at the word's end: in five squares, position 4 gives min(5, 4) = 4. The
        // square reported is the one written, not the one moved to.
        return {at(squares.at(qMin(i + 1, last)), cursor.word), true, squares.at(i)};
    case CursorKey::Forward:
        return {at(squares.at(qMin(i + 1, last)), cursor.word), false, {}};
    case CursorKey::Backspace: {
        // A filled square is cleared itself, an empty one passes the key to the square before it.
        // From position 2 the cursor ends on 1 either way, but the cleared square is 2 or 1.
        const qsizetype target = square(i).entry == u' ' ? i - 1 : i;
        if (target < 0)
            return {cursor, false, {}};
        square(target).setEntry(QChar(u' '));
        return {at(squares.at(qMax<qsizetype>(0, target == i ? i - 1 : target)), cursor.word), true,
                squares.at(target)};
    }
    case CursorKey::Delete:
        square(i).setEntry(QChar(u' '));
        return {cursor, true, squares.at(i)};
    case CursorKey::Left:
        return {moved(grid, cursor, -1, 0), false, {}};
    case CursorKey::Right:
        return {moved(grid, cursor, 1, 0), false, {}};
    case CursorKey::Up:
        return {moved(grid, cursor, 0, -1), false, {}};
    case CursorKey::Down:
        return {moved(grid, cursor, 0, 1), false, {}};
    case CursorKey::NextWord:
        // Wraps from the last word to the first. numWords is not zero here, because a cursor found
        // in a word implies a valid word.
        return {cursorAtWordStart(grid, (cursor.word + 1) % grid.numWords), false, {}};
    case CursorKey::PreviousWord:
        // Adding numWords first keeps the remainder from going negative: word 0 of 10 gives 9.
        return {
            cursorAtWordStart(grid, (cursor.word + grid.numWords - 1) % grid.numWords), false, {}};
    case CursorKey::SwitchWord:
        return {switched(grid, cursor), false, {}};
    case CursorKey::WordStart:
        // Goes to the first square even if it is filled, unlike cursorAtWordStart.
        return {at(squares.first(), cursor.word), false, {}};
    case CursorKey::WordEnd:
        return {at(squares.at(last), cursor.word), false, {}};
    }
    return {cursor, false, {}};
}
