// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/squarepainter.h"

#include "board/numberstamps.h"
#include "board/squaretexts.h"
#include "puzzle/grid.h"
#include "puzzle/solvingaids.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

using namespace squarecolours;

namespace {

// Draws the text with its ink centred in the area.
void drawCentredInk(QPainter &painter, const QRect &area, const QString &text)
{
    const QRect ink = painter.fontMetrics().tightBoundingRect(text);
    const int x = area.left() + (area.width() - ink.width()) / 2 - ink.left();
    const int y = area.top() + (area.height() - ink.height()) / 2 - ink.top();
    painter.drawText(QPoint(x, y), text);
}

void paintCircle(QPainter &painter, const QRect &square)
{
    painter.save();
    painter.setPen(circleGrey);
    painter.drawEllipse(square.adjusted(2, 2, -3, -3));
    painter.restore();
}

void paintNumber(QPainter &painter, const QRect &square, int number, const NumberedLayout &layout)
{
    painter.save();
    painter.setFont(layout.numberFont);
    const QString text = QString::number(number);
    const QRect ink = painter.fontMetrics().tightBoundingRect(text);
    painter.drawText(
        QPoint(square.left() + 2 - ink.left(), square.top() + layout.numberTop - ink.top()), text);
    painter.restore();
}

// A text of several letters, or any text below a printed number, shrunk to its area.
void paintFittedText(QPainter &painter, const QRect &area, const QString &text)
{
    if (text.trimmed().isEmpty())
        return;
    painter.save();
    painter.setFont(fittedFont(painter.font(), text, area.size()));
    drawCentredInk(painter, area, text);
    painter.restore();
}

} // namespace

NumberedLayout numberedLayout(int cellSize)
{
    NumberedLayout layout;
    layout.numberFont.setPixelSize(qMax(7, cellSize * 3 / 10));
    const QRect digits =
        QFontMetrics(layout.numberFont).tightBoundingRect(QStringLiteral("0123456789"));
    layout.numberTop = 2;
    layout.letterTop = layout.numberTop + digits.height() + 2;
    layout.letterBottom = cellSize - 2;
    return layout;
}

const NumberedLayout &NumberedLayouts::forSize(int cellSize)
{
    if (cellSize != size || QFont() != font) {
        size = cellSize;
        font = QFont();
        layout = numberedLayout(cellSize);
    }
    return layout;
}

void SquarePainter::paint(const QRect &R, const Cell &square, const QColor &fill,
                          quint8 marks) const
{
    painter.fillRect(R, fillFor(square, fill));
    paintContent(R, square, marks);
    painter.drawRect(R.adjusted(0, 0, -1, -1));
    paintBars(R, square);
}

QColor SquarePainter::fillFor(const Cell &square, const QColor &fill)
{
    return (square.style & Shaded) && fill == white ? shadeGrey : fill;
}

int SquarePainter::barWidth(int cellSize)
{
    return qMax(3, (cellSize * 3 + 10) / 20);
}

void SquarePainter::paintBars(const QRect &R, const Cell &square) const
{
    if (!(square.style & (BarTop | BarLeft | BarBottom | BarRight)))
        return;
    // R holds the square and its outline: cellSize + 1 pixels each way.
    const int width = barWidth(cellSize);
    const int before = (width - 1) / 2;
    const int left = R.left();
    const int top = R.top();
    const int right = left + cellSize;
    const int bottom = top + cellSize;
    const int length = cellSize + 1;
    if (square.style & BarTop)
        painter.fillRect(left, top - before, length, width, black);
    if (square.style & BarBottom)
        painter.fillRect(left, bottom - before, length, width, black);
    if (square.style & BarLeft)
        painter.fillRect(left - before, top, width, length, black);
    if (square.style & BarRight)
        painter.fillRect(right - before, top, width, length, black);
}

QPoint SquarePainter::numberShift(const Cell &square) const
{
    if (!(square.style & (BarTop | BarLeft)))
        return {};
    // The bar reaches `inside` pixels into the square; the number keeps one pixel from it.
    const int width = barWidth(cellSize);
    const int inside = width - (width - 1) / 2;
    const int shift = qMax(0, inside + 1 - 2);
    return {square.style & BarLeft ? shift : 0, square.style & BarTop ? shift : 0};
}

void SquarePainter::paintNoSquare(const QRect &R, const QColor &background, const Grid &grid, int c,
                                  int r) const
{
    auto isSquare = [&](int x, int y) {
        return grid.contains(x, y) && !(grid.cell(x, y).style & NoSquare);
    };
    // The neighbours from the top left clockwise.
    const bool squareBeside[8] = {
        isSquare(c - 1, r - 1), isSquare(c, r - 1), isSquare(c + 1, r - 1), isSquare(c + 1, r),
        isSquare(c + 1, r + 1), isSquare(c, r + 1), isSquare(c - 1, r + 1), isSquare(c - 1, r)};
    const int left = R.left();
    const int top = R.top();
    const int right = left + cellSize;
    const int bottom = top + cellSize;
    painter.fillRect(left + 1, top + 1, cellSize - 1, cellSize - 1, background);
    // The sides: between the corners, kept where a square lies beyond.
    if (!squareBeside[1])
        painter.fillRect(left + 1, top, cellSize - 1, 1, background);
    if (!squareBeside[3])
        painter.fillRect(right, top + 1, 1, cellSize - 1, background);
    if (!squareBeside[5])
        painter.fillRect(left + 1, bottom, cellSize - 1, 1, background);
    if (!squareBeside[7])
        painter.fillRect(left, top + 1, 1, cellSize - 1, background);
    // A corner goes only where none of the three squares that share it is a square.
    if (!squareBeside[7] && !squareBeside[0] && !squareBeside[1])
        painter.fillRect(left, top, 1, 1, background);
    if (!squareBeside[1] && !squareBeside[2] && !squareBeside[3])
        painter.fillRect(right, top, 1, 1, background);
    if (!squareBeside[3] && !squareBeside[4] && !squareBeside[5])
        painter.fillRect(right, bottom, 1, 1, background);
    if (!squareBeside[5] && !squareBeside[6] && !squareBeside[7])
        painter.fillRect(left, bottom, 1, 1, background);
}

void SquarePainter::paintContent(const QRect &R, const Cell &square, quint8 marks) const
{
    if (square.circled)
        paintCircle(painter, R);
    if (numbersShown && square.number > 0)
        paintNumber(painter, R.translated(numberShift(square)), square.number, layout);
    paintLetters(R, square, marks);
    paintMark(R, marks);
}

void SquarePainter::paintMark(const QRect &R, quint8 marks) const
{
    const quint8 mark = shownMark(marks);
    if (mark == 0)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Inside the square's lines: R includes the closing line on its right and bottom.
    const QRectF inside = QRectF(R).adjusted(1, 1, -1, -1);
    if (mark == MarkWrong) {
        const qreal width = qMax<qreal>(2, cellSize / 14.0);
        painter.setPen(QPen(red, width, Qt::SolidLine, Qt::FlatCap));
        const qreal in = width / 2 + 1;
        painter.drawLine(QPointF(inside.left() + in, inside.bottom() - in),
                         QPointF(inside.right() - in, inside.top() + in));
    } else {
        // A triangle in the top right corner (revealed) or the bottom right one (once wrong),
        // away from the number in the top left.
        // Sharp edged, so that a small square's corner is all of its colour.
        painter.setRenderHint(QPainter::Antialiasing, false);
        const qreal side = qMax<qreal>(6, cellSize / 4.0);
        const QPointF corner = mark == MarkRevealed ? inside.topRight() : inside.bottomRight();
        const qreal toward = mark == MarkRevealed ? side : -side;
        const QPointF points[3] = {corner, corner - QPointF(side, 0), corner + QPointF(0, toward)};
        painter.setPen(Qt::NoPen);
        painter.setBrush(mark == MarkRevealed ? revealedGreen : red);
        painter.drawPolygon(points, 3);
    }
    painter.restore();
}

void SquarePainter::paintLetters(const QRect &R, const Cell &square, quint8 marks) const
{
    const bool hinted = hintShown && !square.isRight();
    // An empty square shows no letter: no text to lay out.
    if (!hinted && square.entry == u' ' && square.entryRebus().isEmpty())
        return;
    const QString text = hinted ? square.solutionText() : square.entryText();
    painter.setPen(hinted ? red : (marks & MarkPencil) ? pencilGrey : black);
    if (numbersShown || text.size() > 1) {
        paintFittedText(painter, letterArea().translated(R.topLeft()), text);
    } else {
        painter.drawText(R, Qt::AlignCenter, text);
    }
    painter.setPen(black);
}

QRect SquarePainter::letterArea() const
{
    return numbersShown ? QRect(1, layout.letterTop, cellSize - 1,
                                layout.letterBottom - layout.letterTop + 1)
                        : QRect(1, 1, cellSize - 2, cellSize - 2);
}

void SquarePainter::paintContents(const std::vector<Content> &squares, SquareTexts &texts,
                                  NumberStamps *stamps) const
{
    painter.setPen(circleGrey);
    for (const Content &content : squares) {
        if (content.cell->circled)
            painter.drawEllipse(content.square.adjusted(2, 2, -3, -3));
    }
    texts.prepare(painter.device(), cellSize, painter.font(), layout.numberFont, layout.numberTop,
                  letterArea());

    painter.setPen(black);
    TextBatch blackTexts;
    if (numbersShown && !squares.empty()) {
        // A number reaches out of its square only to the right, within its row: cut at its
        // square's sides, it is cut at its column's sides over all the rows alike, and all
        // the numbers of a column that need the cut share one.
        const auto [highest, lowest] = std::minmax_element(
            squares.cbegin(), squares.cend(),
            [](const Content &a, const Content &b) { return a.square.top() < b.square.top(); });
        const int top = highest->square.top();
        const int height = lowest->square.bottom() - top + 1;
        const bool stamping = stamps && stamps->prepare(painter, cellSize, layout);
        for (const Content &content : squares) {
            if (content.cell->number <= 0)
                continue;
            const SquareTexts::Shaped &number = texts.number(content.cell->number);
            // A stamp holds the square's fill and the number alone, and reaches no further
            // than the square: none under a circle or beside a bar, none for a number that
            // is left whole past its square.
            if (stamping && content.fill != 0 && !content.cell->circled &&
                !(content.cell->style & (BarTop | BarLeft)) &&
                (!number.reachesOut || content.clip == content.square) &&
                stamps->add(content.cell->number, number, content.fill, content.square.topLeft()))
                continue;
            // Only a number that comes near its square's right line needs the clip.
            const QRect clip = number.reachesOut ? content.clip : QRect();
            blackTexts.add(number, content.square.topLeft() + numberShift(*content.cell),
                           clip.isNull() ? clip : QRect(clip.left(), top, clip.width(), height));
        }
        blackTexts.draw(painter);
        if (stamping)
            stamps->draw(painter);
    }

    TextBatch redTexts;
    TextBatch greyTexts;
    for (const Content &content : squares) {
        const Cell &square = *content.cell;
        const bool hinted = hintShown && !square.isRight();
        const QString &several = hinted ? square.solutionRebus() : square.entryRebus();
        const QChar letter = hinted ? square.solution : square.entry;
        if (!hinted && letter == u' ' && several.isEmpty())
            continue;
        TextBatch &batch = hinted                         ? redTexts
                           : (content.marks & MarkPencil) ? greyTexts
                                                          : blackTexts;
        const QPoint corner = content.square.topLeft();
        if (several.size() > 1) {
            if (!several.trimmed().isEmpty())
                batch.add(texts.fitted(several), corner);
            continue;
        }
        // One letter, the square's own unless its text says otherwise: no text to make.
        const QChar one = several.isEmpty() ? letter : several.front();
        if (!numbersShown) {
            const SquareTexts::Shaped &centred = texts.centred(one);
            // As drawText does for a text taller than its rectangle.
            batch.add(centred, corner, centred.reachesOut ? content.square : QRect());
        } else if (!one.isSpace()) {
            batch.add(texts.fitted(one), corner);
        }
    }
    blackTexts.draw(painter);
    painter.setPen(squarecolours::red);
    redTexts.draw(painter);
    painter.setPen(pencilGrey);
    greyTexts.draw(painter);
    painter.setPen(black);
    // The marks go over everything in their squares.
    for (const Content &content : squares) {
        if (content.marks)
            paintMark(content.square, content.marks);
    }
}
