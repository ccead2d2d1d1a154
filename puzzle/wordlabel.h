// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

struct Grid;

// The label a word is known by: its printed number and direction ("1 Across", "32 Down")
// when the puzzle has printed numbers and they are shown, otherwise its index + 1 ("15").
QString wordLabel(const Grid &grid, int word, bool showNumbers);
// Whether wordLabel gives the word's printed number and direction.
bool labelsWithNumbers(const Grid &grid, bool showNumbers);
// The label of a printed number and direction, "%1" standing for the number.
QString numberedLabelPattern(bool across);

// The word list's text for a word: the label, a colon and a space, and the clue.
QString wordListText(const Grid &grid, int word, bool showNumbers);
