// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "puzzle/loaderror.h"

#include <QList>
#include <QString>

struct Grid;

// A clue as a file gives it. Without a number it goes to the next word of its direction
// that has none yet; with a start square it goes to the word that starts there.
struct FileClue
{
    bool across = true;
    int number = -1; // -1: none given
    QString text;
    int x = -1; // the word's first square, -1 when not given
    int y = -1;
};

// True when a bar or the grid's edge lies between the square and its neighbour that way
// (dx, dy one of the four unit steps). A bar counts whichever of the two squares carries it.
bool barBetween(const Grid &grid, int x, int y, int dx, int dy);

// Finishes a grid whose squares a reader has set (solution ' ' for a blocked square or none,
// style bits, numbers where the file gives them): every bar is put on both of its squares,
// the words are found and the clues given to them. A word is a run of two or more open
// squares between blocks, bars and the grid's edges, in reading order, across before down
// where both start. When the file numbers every word's first square those numbers stay;
// otherwise every square where a word starts is numbered in reading order. A clue that
// names no word of the grid makes the grid InvalidContent.
// The sides of a square that carry a bar, in the order top, left, bottom, right: "TL".
QString barSides(quint8 style);

LoadError finishGrid(Grid &grid, const QList<FileClue> &clues);
