// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/board.h"

#include "board/boarddrawarea.h"
#include "board/squarepainter.h"
#include "board/squaretexts.h"

#include <QComboBox>
#include <QPainter>

#include <array>
#include <vector>

namespace {

enum Fill { White, Yellow, Black, Grey, FillCount };

// A rectangle of squares of one fill, grown row by row while the next row has a run of the
// same fill over the same columns: a column of blocked squares or a down word is one
// rectangle, and no pixel is filled twice but for the shared lines.
struct Span
{
    int first; // column
    int last;  // column, inclusive
    int top;   // row
    Fill fill;
};

// Bars and places without a square go over the grid lines. Most grids have neither: one
// look at each exposed square's style byte.
void paintStyles(const Grid &puzzle, const SquarePainter &squarePainter, QPoint origin,
                 const QColor &background, int c0, int r0, int c1, int r1)
{
    const int size = squarePainter.cellSize;
    for (int r = r0; r <= r1; ++r) {
        for (int c = c0; c <= c1; ++c) {
            const Cell &square = puzzle.cell(c, r);
            if (!square.style)
                continue;
            const QRect R(origin.x() + c * size, origin.y() + r * size, size + 1, size + 1);
            if (square.style & NoSquare) {
                squarePainter.paintNoSquare(R, background, puzzle, c, r);
            } else {
                squarePainter.paintBars(R, square);
            }
        }
    }
}

} // namespace

void Board::requestRepaint(const QRect &exposed)
{
    QPainter painter(drawArea);

    const QRect gridRect(offsetX, offsetY, Grid::width * cellSize + 1, Grid::height * cellSize + 1);
    // The draw area is opaque: what lies beside the grid is painted here too.
    const QRegion beside =
        QRegion(exposed) - (Grid::width > 0 && Grid::height > 0 ? gridRect : QRect());
    for (const QRect &r : beside)
        painter.fillRect(r, drawArea->palette().window());
    if (Grid::width <= 0 || Grid::height <= 0)
        return;
    if (paused) {
        // Nothing of the grid shows through: no letter and no clue can be read.
        painter.fillRect(gridRect, drawArea->palette().window());
        painter.setPen(drawArea->palette().color(QPalette::WindowText));
        painter.drawText(gridRect.intersected(drawArea->rect()), Qt::AlignCenter | Qt::TextWordWrap,
                         tr("Paused\nClick the grid or type a letter to go on."));
        return;
    }

    using namespace squarecolours;
    const std::array<QColor, FillCount> colours{white, yellow, black, shadeGrey};
    const int current = currentWord();
    const Grid &puzzle = grid();

    // Only squares that touch the exposed rectangle; neighbours share their border
    // line, so a square reaches cellSize pixels past its own corner.
    auto firstIndex = [this](int pos, int offset) {
        return qMax(0, (pos - offset - cellSize) / cellSize);
    };
    const int c0 = firstIndex(exposed.left(), offsetX);
    const int r0 = firstIndex(exposed.top(), offsetY);
    const int c1 = qMin(Grid::width - 1, qMax(-1, (exposed.right() - offsetX) / cellSize));
    const int r1 = qMin(Grid::height - 1, qMax(-1, (exposed.bottom() - offsetY) / cellSize));
    if (c1 < c0 || r1 < r0)
        return;
    auto corner = [this](int c, int r) {
        return QPoint(offsetX + c * cellSize, offsetY + r * cellSize);
    };
    auto fillOf = [&](const Cell &square) {
        if (square.solution == u' ')
            return Black;
        const bool inCurrent =
            current >= 0 && (square.acrossIndex == current || square.downIndex == current);
        if (inCurrent)
            return Yellow;
        return square.style & Shaded ? Grey : White;
    };

    // The picture is what painting square after square gives: each square's fill, its letter
    // inside it, and a black outline that every later neighbour leaves black. So: the fills,
    // then the letters, then every grid line; one drawing call for each fill colour and one
    // for the lines.
    std::array<std::vector<QRect>, FillCount> fills;
    std::vector<Span> open; // spans still growing, by first column
    std::vector<Span> next;
    auto close = [&](const Span &span, int bottom) {
        fills[span.fill].emplace_back(corner(span.first, span.top),
                                      corner(span.last + 1, bottom + 1));
    };
    for (int r = r0; r <= r1 + 1; ++r) {
        next.clear();
        auto pending = open.begin();
        for (int c = c0; r <= r1 && c <= c1;) {
            const Fill fill = fillOf(puzzle.cell(c, r));
            int last = c;
            while (last < c1 && fillOf(puzzle.cell(last + 1, r)) == fill)
                ++last;
            while (pending != open.end() && pending->first < c)
                close(*pending++, r - 1);
            if (pending != open.end() && pending->first == c && pending->last == last &&
                pending->fill == fill) {
                next.push_back(*pending++);
            } else {
                next.push_back(Span{c, last, r, fill});
            }
            c = last + 1;
        }
        for (; pending != open.end(); ++pending)
            close(*pending, r - 1);
        open.swap(next);
    }
    // The fill with the most rectangles goes under the others as one rectangle: each drawn
    // rectangle costs far more than the pixels it covers.
    const QRect squares(corner(c0, r0), corner(c1 + 1, r1 + 1));
    int base = White;
    for (int fill = 0; fill < FillCount; ++fill) {
        if (fills[fill].size() > fills[base].size())
            base = fill;
    }
    painter.fillRect(squares, colours[base]);
    painter.setPen(Qt::NoPen);
    for (int fill = 0; fill < FillCount; ++fill) {
        if (fill == base)
            continue;
        painter.setBrush(colours[fill]);
        painter.drawRects(fills[fill].data(), int(fills[fill].size()));
    }
    painter.setBrush(Qt::NoBrush);

    QFont font;
    font.setPointSize(cellSize - 8);
    painter.setFont(font);
    painter.setPen(black);
    const bool numbersShown = showNumbers && numbered;
    const SquarePainter squarePainter{painter, cellSize, hintShown, numbersShown,
                                      numbersShown ? numberedLayouts.forSize(cellSize)
                                                   : NumberedLayout()};
    std::vector<SquarePainter::Content> contents;
    contents.reserve((r1 - r0 + 1) * (c1 - c0 + 1));
    for (int r = r0; r <= r1; ++r) {
        for (int c = c0; c <= c1; ++c) {
            const Cell &square = puzzle.cell(c, r);
            if (square.solution == u' ')
                continue;
            // Painted square by square, the next square's fill would cover whatever
            // reaches past this one; beyond the last column nothing covers it.
            const QRect R = squareRect(c, r);
            contents.push_back({R, &square, c + 1 < Grid::width ? R : QRect(),
                                puzzle.marksAt(r * Grid::width + c),
                                colours[fillOf(square)].rgb()});
        }
    }
    squarePainter.paintContents(contents, squareTexts, &numberStamps);

    std::vector<QRect> lines;
    lines.reserve(c1 - c0 + r1 - r0 + 4);
    for (int c = c0; c <= c1 + 1; ++c)
        lines.emplace_back(offsetX + c * cellSize, squares.top(), 1, squares.height());
    for (int r = r0; r <= r1 + 1; ++r)
        lines.emplace_back(squares.left(), offsetY + r * cellSize, squares.width(), 1);
    painter.setPen(Qt::NoPen);
    painter.setBrush(black);
    painter.drawRects(lines.data(), int(lines.size()));
    paintStyles(puzzle, squarePainter, QPoint(offsetX, offsetY),
                drawArea->palette().window().color(), c0, r0, c1, r1);

    // The cursor goes over its square once the whole grid is painted.
    if (cursorShown()) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(black);
        const QRect R = squareRect(cursor.x, cursor.y);
        painter.fillRect(R, cursorFill);
        // A frame inside the square's outline, thicker on bigger squares, under the number
        // and the letters so that it hides neither.
        const int frame = qMax(2, cellSize / 16);
        const int inset = 1 + frame / 2;
        painter.save();
        painter.setPen(QPen(cursorFrame, frame));
        painter.drawRect(R.adjusted(inset, inset, -inset - 1, -inset - 1));
        painter.restore();
        squarePainter.paintContent(R, puzzle.cell(cursor.x, cursor.y),
                                   puzzle.marksAt(cursor.y * Grid::width + cursor.x));
        painter.drawRect(R.adjusted(0, 0, -1, -1));
        squarePainter.paintBars(R, puzzle.cell(cursor.x, cursor.y));
    }
}
