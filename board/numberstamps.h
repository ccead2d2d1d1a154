// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "board/squaretexts.h"

#include <QFont>
#include <QHash>
#include <QImage>
#include <QPoint>
#include <QRgb>
#include <QSet>
#include <QSize>

#include <vector>

class QPainter;
struct NumberedLayout;

// Printed numbers kept as pixels: each number, drawn once with its square's fill around it
// into a sheet, is then copied from there. Drawing a number's glyphs blends every pixel of
// them into the board, most of what a paint of small squares costs; a copy of the same
// pixels costs a fraction, and the same for a number of any length. A stamp is made in the
// board's own pixel format with the glyphs at the same fraction of a pixel, so that it holds
// the very pixels the glyphs give in the square.
class NumberStamps
{
public:
    // For a paint with this painter and layout: whether its numbers can be stamped (raster
    // drawing into an image, moved by whole pixels only); stamps made for another size,
    // font or pixel format are dropped.
    bool prepare(const QPainter &painter, int cellSize, const NumberedLayout &layout);

    // The number in the square whose top left corner is given, the square filled with `fill`
    // and nothing drawn in it yet; cut at the square's sides if it reaches past them. A
    // number is stamped the second time it is painted: false the first time, when the
    // caller draws it (most of a start's numbers are painted once, and a stamp made for
    // one paint costs more than its glyphs).
    bool add(int number, const SquareTexts::Shaped &shaped, QRgb fill, const QPoint &square);
    // Makes the stamps still missing, copies every added one onto the board, empties the list.
    void draw(QPainter &painter);

private:
    struct Stamp
    {
        int sheet = 0;
        QPoint at; // its top left corner in the sheet
    };
    struct Copy
    {
        Stamp from;
        QPoint to;
    };
    struct Missing
    {
        quint64 key;
        SquareTexts::Shaped shaped;
        QPoint to;
    };
    static quint64 keyOf(int number, QRgb fill);
    void makeMissing();

    QImage::Format format = QImage::Format_Invalid;
    QSize resolution;
    int cellSize = -1;
    QFont numberFont;
    int numberTop = -1;
    int bandHeight = 0; // the number's band along the square's top, all a stamp holds
    std::vector<QImage> sheets;
    qsizetype sheetBytes = 0;
    QHash<quint64, Stamp> stamps;
    QSet<quint64> seen; // painted once, not stamped yet
    std::vector<Copy> copies;
    std::vector<Missing> missing;
};
