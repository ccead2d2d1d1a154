// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>

#include <vector>

class NumberStamps;
class QPainter;
class SquareTexts;
struct Cell;
struct Grid;

namespace squarecolours {
const QColor white(255, 255, 255);
const QColor yellow(255, 255, 0);
const QColor red(255, 0, 0);
const QColor black(0, 0, 0);
const QColor circleGrey(128, 128, 128);
// A shaded square's fill where it would be white.
const QColor shadeGrey(220, 220, 220);
// The cursor square: a blue fill inside a dark blue frame, told apart from the yellow
// word, the white squares and the red hint letters whatever the desktop's colours.
const QColor cursorFill(150, 200, 255);
const QColor cursorFrame(0, 0, 160);
// Pencilled letters: clearly lighter than pen, at least 3:1 against every fill.
const QColor pencilGrey(100, 100, 100);
// The revealed mark: told from the red of the wrong marks by hue and by place.
const QColor revealedGreen(0, 140, 0);
} // namespace squarecolours

// Where numbers and letters go in a square when printed numbers are shown: the number in
// a band along the top, the letters below it, so neither ever covers the other.
struct NumberedLayout
{
    QFont numberFont;
    int numberTop = 0; // ink top of the digits, from the square's top
    int letterTop = 0; // the letters' area, from the square's top
    int letterBottom = 0;
};

NumberedLayout numberedLayout(int cellSize);

// numberedLayout for a square size, found again only when the size or the application's
// font changes: finding it measures the digits, which costs a tenth of a board's paint.
class NumberedLayouts
{
public:
    const NumberedLayout &forSize(int cellSize);

private:
    int size = -1;
    QFont font;
    NumberedLayout layout;
};

// Paints open squares: fill, circle, number, letters and outline, as separate steps.
struct SquarePainter
{
    QPainter &painter;
    int cellSize;
    bool hintShown;
    bool numbersShown;
    NumberedLayout layout;

    // The whole square, as squares are painted one after the other: a shaded square's
    // white fill is grey; its bars go over its outline. `marks` are the square's SquareMark
    // bits.
    void paint(const QRect &R, const Cell &square, const QColor &fill, quint8 marks = 0) const;
    // The grey of a shaded square for a white fill; the fill itself otherwise.
    static QColor fillFor(const Cell &square, const QColor &fill);
    // The bars on the square's own sides: thick lines centred on its outline, 3 pixels at
    // 20-pixel squares and growing with the square.
    void paintBars(const QRect &R, const Cell &square) const;
    static int barWidth(int cellSize);
    // Where the printed number moves in a square with a bar on its top or left side, to
    // stand clear of it.
    QPoint numberShift(const Cell &square) const;
    // The place (c, r) of `grid` without a square: the background over it and over those
    // parts of its outline that no square beside it shares.
    void paintNoSquare(const QRect &R, const QColor &background, const Grid &grid, int c,
                       int r) const;
    // What lies inside the square's lines, over its fill: circle, number, letters and, over
    // them all, the square's mark.
    void paintContent(const QRect &R, const Cell &square, quint8 marks = 0) const;
    void paintLetters(const QRect &R, const Cell &square, quint8 marks = 0) const;
    // The one mark the square shows: a red stroke across it (wrong), a small red corner
    // (once wrong) or a small green corner (revealed).
    void paintMark(const QRect &R, quint8 marks) const;

    // The contents of many squares, each as paintContent paints it, in three passes (circles,
    // numbers, letters) that set the painter's pen once each instead of once per square, with
    // the texts shaped once in `texts`: the three never cover each other within a square, and
    // no square's content reaches into another's but for a printed number wider than its
    // square, which is cut at `clip` (no clip: left whole). The painter must have no clip of
    // its own. With `stamps`, the numbers in squares whose `fill` is given (and that hold
    // nothing else under their numbers) are copied from there.
    struct Content
    {
        QRect square;
        const Cell *cell;
        QRect clip;
        quint8 marks = 0;
        QRgb fill = 0; // the square's fill, all there is in it so far; 0 if not known
    };
    void paintContents(const std::vector<Content> &squares, SquareTexts &texts,
                       NumberStamps *stamps = nullptr) const;

private:
    // Where fitted letters go, from the square's top left corner.
    QRect letterArea() const;
};
