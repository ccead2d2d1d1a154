// SPDX-License-Identifier: GPL-3.0-or-later
#include "puzzle/gridcommands.h"

#include "puzzle/grid.h"

// Both functions overwrite every square's entry through Cell::setEntry, so blocked squares simply
// stay blank.
void resetEntries(Grid &grid)
{
    for (Cell &c : grid.cells)
        c.setEntry(QChar(u' '));
}

void solveEntries(Grid &grid)
{
    for (Cell &c : grid.cells)
        c.setEntry(c.solutionText());
}
