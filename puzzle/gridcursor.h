// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "puzzle/grid.h"

#include <QList>
#include <QPoint>

// The square that typed letters go into, and the word it is read in. Outside of a key's
// handling it always lies in its word (a word without squares leaves it where it was).
struct GridCursor
{
    int x = 0;
    int y = 0;
    int word = -1;

    bool operator==(const GridCursor &other) const
    {
        return x == other.x && y == other.y && word == other.word;
    }
    bool operator!=(const GridCursor &other) const { return !(*this == other); }
};

// What a key on the grid asks for.
enum class CursorKey {
    Letter,       // writes the letter, then steps to the word's next square
    Forward,      // steps to the word's next square, writing nothing (after a rebus entry)
    Backspace,    // clears the square (the one before when it is empty) and steps back
    Delete,       // clears the square
    Left,         // to the next open square that way, in the across word there
    Right,        //   (the down word where there is no across word)
    Up,           // to the next open square that way, in the down word there
    Down,         //   (the across word where there is none)
    NextWord,     // the next word in the list, at its first empty square
    PreviousWord, // the previous one likewise; both wrap around
    SwitchWord,   // the other word through the square
    WordStart,    // the word's first square
    WordEnd,      // the word's last square
};

struct CursorStep
{
    GridCursor cursor;
    bool wrote = false; // an entry was set: a letter or a blank
    QPoint written;     // the square whose entry was set, when one was
};

// The squares of the word in order, as far as they carry its index.
QList<QPoint> wordSquares(const Grid &grid, int word);

// Where the cursor starts in a word: its first empty square, its first square when full.
GridCursor cursorAtWordStart(const Grid &grid, int word);

// The cursor for the word as current word: where it is when its square lies in that word,
// otherwise at the word's start.
GridCursor cursorInWord(const Grid &grid, const GridCursor &cursor, int word);

// One key at the cursor. Only the square under the cursor is ever written, and only when it
// lies in the cursor's word.
CursorStep applyCursorKey(Grid &grid, const GridCursor &cursor, CursorKey key,
                          QChar letter = QChar());
