// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

struct Cell;

// Which word a press on a square makes current. Word indexes as in Cell; -1 is none.

// A short click (a tap): the square's only word, or on a crossing the across word unless it
// is current already, so that repeated taps alternate. -1 on a blocked square.
int toggledWord(const Cell &square, int current);

// A long press: the square's only word, or on a crossing the current word if it is one of
// the two and otherwise the across word. -1 leaves the current word as it is.
int selectedWord(const Cell &square, int current);

// True when the word, a valid index below numWords, is one of the square's words: only then
// does a long press enter letters.
bool runsThrough(const Cell &square, int word, int numWords);
