// SPDX-License-Identifier: GPL-3.0-or-later
#include "puzzle/wordchoice.h"

#include "puzzle/grid.h"

// Picks a word index from a square's across and down indexes, where a negative index means no word
// in that direction.
int toggledWord(const Cell &square, int current)
{
    const int A = square.acrossIndex;
    const int D = square.downIndex;
    if (A >= 0 && D >= 0)
        return current == A ? D : A;
    // At most one index is set here, so D serves both a down-only square and a blocked one.
    return A >= 0 ? A : D;
}

int selectedWord(const Cell &square, int current)
{
    const int A = square.acrossIndex;
    const int D = square.downIndex;
    if (A >= 0 && D >= 0)
        return current == A || current == D ? -1 : A;
    return A >= 0 ? A : D;
}

bool runsThrough(const Cell &square, int word, int numWords)
{
    return word >= 0 && word < numWords && (square.acrossIndex == word || square.downIndex == word);
}
