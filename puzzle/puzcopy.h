// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

struct Grid;

// A puzzle as a .puz file that carries the solver's work, or why it cannot be one.
struct PuzCopy
{
    QByteArray bytes;
    QString refusal; // translated; empty when bytes holds the file
};

// The grid as a .puz with the solver's progress: the player grid holds the entries (a
// several-letter square its first letter, the whole entry in RUSR), GEXT the circles and
// the marks (was wrong, wrong, revealed; pencil is ours alone) and LTIM the elapsed
// seconds (none when 0). A grid whose clues are not numbered in reading order, such as an
// arrow-word, or whose words end at bars, cannot be written.
PuzCopy puzCopy(const Grid &grid);
