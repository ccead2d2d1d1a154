// SPDX-License-Identifier: GPL-3.0-or-later
#include "puzzle/numbering.h"

#include "puzzle/grid.h"

// Finds run starts from the solutions alone, then copies the numbers to the words, whose x and y
// must already be set.
void numberSquares(Grid &grid)
{
    auto open = [&grid](int x, int y) {
        return grid.contains(x, y) && grid.cell(x, y).solution != u' ';
    };
    int number = 0;
    for (int y = 0; y < grid.height; ++y) {
        for (int x = 0; x < grid.width; ++x) {
            const bool across = open(x, y) && !open(x - 1, y) && open(x + 1, y);
            const bool down = open(x, y) && !open(x, y - 1) && open(x, y + 1);
            // A square starting both runs takes one number, which its two words share.
            grid.cell(x, y).number = across || down ? ++number : 0;
        }
    }
    for (Word &word : grid.words)
        word.number = grid.cell(word.x, word.y).number;
    grid.numbered = true;
}
