// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

struct Word;

// Where the grid sits in the scroll view.
struct GridFit
{
    int cellSize = 20;
    int offsetX = 0; // of the grid's top left corner in the draw area
    int offsetY = 0;
    QSize drawArea; // the size the draw area is given
    QSize visible;  // the part of the view beside the scroll bars that then show

    bool operator==(const GridFit &o) const
    {
        return cellSize == o.cellSize && offsetX == o.offsetX && offsetY == o.offsetY &&
               drawArea == o.drawArea && visible == o.visible;
    }
};

// Fits a grid of columns x rows squares into the scroll view's whole contents rectangle
// `available` (scroll bar areas included). `bars` is the width a vertical scroll bar takes
// and the height a horizontal one takes. A grid that fits with 20-pixel squares and a pixel
// to spare is enlarged and centred; otherwise squares stay 20 pixels, the grid is centred
// across the direction that fits and the view scrolls along the others. An empty grid gets
// an empty area the size of the view.
GridFit fitGrid(int columns, int rows, QSize available, QSize bars);

// The word's rectangle in draw-area pixels, its closing grid lines included.
QRect wordRect(const Word &word, int cellSize, int offsetX, int offsetY);

// How far to scroll so that the word's rectangle is in the visible part of the draw area
// (the contents position and the visible size). Along each direction the leading edge wins
// when the word is longer than the view.
QPoint scrollShift(const QRect &word, const QRect &visible);
