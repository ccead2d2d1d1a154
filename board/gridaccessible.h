// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class BoardDrawArea;

// What assistive technology sees of the grid: its name, the current word's label and clue
// (description), the word's letters (value), and the square at the cursor as its child.
void installGridAccessible();

// Tell assistive technology what changed.
void announceEntries(BoardDrawArea *area);
// Its label, clue and letters; its name and its square's too when it was paused or resumed.
void announceWord(BoardDrawArea *area);
// The square at the cursor, when the cursor is shown.
void announceCursor(BoardDrawArea *area);
// The same once the events being handled are done: for a grid taking the focus, whose own
// focus Qt tells after the grid has handled it, which would leave the reader on the grid.
void announceCursorSoon(BoardDrawArea *area);
