// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

struct Grid;

// Gives the grid its printed clue numbers: in reading order, a square takes the next
// number when an across or a down run of two or more open squares starts there. Each word
// takes the number of its first square.
void numberSquares(Grid &grid);
