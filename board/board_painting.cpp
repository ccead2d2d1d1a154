#include "board/board.h"

#include "board/boarddrawarea.h"

#include <QComboBox>
#include <QPainter>

namespace {

const QColor white(255, 255, 255);
const QColor yellow(255, 255, 0);
const QColor red(255, 0, 0);
const QColor black(0, 0, 0);
// The cursor square: a blue fill inside a dark blue frame, told apart from the yellow
// word, the white squares and the red hint letters whatever the desktop's colours.
const QColor cursorFill(150, 200, 255);
const QColor cursorFrame(0, 0, 160);

// Fill, letter and outline of an open square.
void paintOpenSquare(QPainter &painter, const QRect &R, const Cell &square, const QColor &fill,
                     bool hint)
{
    painter.fillRect(R, fill);
    if (hint && square.entry != square.solution) {
        painter.setPen(red);
        painter.drawText(R, Qt::AlignCenter, QString(square.solution));
        painter.setPen(black);
    } else {
        painter.drawText(R, Qt::AlignCenter, QString(square.entry));
    }
    painter.drawRect(R.adjusted(0, 0, -1, -1));
}

} // namespace

void Board::requestRepaint(const QRect &exposed)
{
    QPainter painter(drawArea);

    const QRect grid(offsetX, offsetY, Grid::width * cellSize + 1, Grid::height * cellSize + 1);
    // The draw area is opaque: what lies beside the grid is painted here too.
    const QRegion beside =
        QRegion(exposed) - (Grid::width > 0 && Grid::height > 0 ? grid : QRect());
    for (const QRect &r : beside)
        painter.fillRect(r, drawArea->palette().window());
    if (Grid::width <= 0 || Grid::height <= 0)
        return;

    QFont font;
    font.setPointSize(cellSize - 8);
    painter.setFont(font);
    painter.setPen(black);
    const int current = currentWord();

    // Only squares that touch the exposed rectangle; neighbours share their border
    // line, so a square reaches cellSize pixels past its own corner.
    auto firstIndex = [this](int pos, int offset) {
        return qMax(0, (pos - offset - cellSize) / cellSize);
    };
    const int c0 = firstIndex(exposed.left(), offsetX);
    const int r0 = firstIndex(exposed.top(), offsetY);
    const int c1 = qMin(Grid::width - 1, qMax(-1, (exposed.right() - offsetX) / cellSize));
    const int r1 = qMin(Grid::height - 1, qMax(-1, (exposed.bottom() - offsetY) / cellSize));

    for (int r = r0; r <= r1; ++r) {
        for (int c = c0; c <= c1; ++c) {
            const Cell &square = cell(c, r);
            const QRect R = squareRect(c, r);
            if (square.solution == u' ') {
                painter.fillRect(R, black);
                continue;
            }
            const bool inCurrent =
                current >= 0 && (square.acrossIndex == current || square.downIndex == current);
            paintOpenSquare(painter, R, square, inCurrent ? yellow : white, hintShown);
        }
    }

    // The cursor goes over its square once the whole grid is painted.
    if (cursorShown()) {
        const QRect R = squareRect(cursor.x, cursor.y);
        paintOpenSquare(painter, R, cell(cursor.x, cursor.y), cursorFill, hintShown);
        // A frame inside the square's outline, thicker on bigger squares.
        const int frame = qMax(2, cellSize / 10);
        const int inset = 1 + frame / 2;
        painter.setPen(QPen(cursorFrame, frame));
        painter.drawRect(R.adjusted(inset, inset, -inset - 1, -inset - 1));
    }
}
