// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class BoardDrawArea;

// What assistive technology sees of the grid: its name, the current word's label and clue
// (description), the word's letters (value), and the square at the cursor as its child.
void installGridAccessible();

// Tell assistive technology what changed.
void announceEntries(BoardDrawArea *area);
void announceWord(BoardDrawArea *area); // its label, clue and letters
// The square at the cursor, when the cursor is shown.
void announceCursor(BoardDrawArea *area);
// The same once the events now handled are done: for a grid that is taking the focus, which
// Qt tells after the grid's own focus-in handling, and which would leave the square behind.
void announceCursorSoon(BoardDrawArea *area);
