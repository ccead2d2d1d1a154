// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

struct Grid;

// The Game menu's changes to the whole grid: every square empty again, or every square
// holding its solution.
void resetEntries(Grid &grid);
void solveEntries(Grid &grid);
