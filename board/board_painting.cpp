#include "board/board.h"

#include "board/boarddrawarea.h"

#include <QComboBox>
#include <QPainter>

namespace {

const QColor white(255, 255, 255);
const QColor yellow(255, 255, 0);
const QColor red(255, 0, 0);
const QColor black(0, 0, 0);
const QColor circleGrey(128, 128, 128);
// The cursor square: a blue fill inside a dark blue frame, told apart from the yellow
// word, the white squares and the red hint letters whatever the desktop's colours.
const QColor cursorFill(150, 200, 255);
const QColor cursorFrame(0, 0, 160);

// Where numbers and letters go in a square when printed numbers are shown: the number in
// a band along the top, the letters below it, so neither ever covers the other.
struct NumberedLayout
{
    QFont numberFont;
    int numberTop = 0; // ink top of the digits, from the square's top
    int letterTop = 0; // the letters' area, from the square's top
    int letterBottom = 0;
};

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

// The font, shrunk when needed, that fits the text's ink into the area.
QFont fittedFont(QFont font, const QString &text, const QSize &area)
{
    for (int tries = 0; tries < 8; ++tries) {
        const QRect ink = QFontMetrics(font).tightBoundingRect(text);
        if (ink.width() <= area.width() && ink.height() <= area.height())
            break;
        const qreal scale = qMin(qreal(area.width()) / qMax(1, ink.width()),
                                 qreal(area.height()) / qMax(1, ink.height()));
        font.setPointSizeF(qMax(1.0, font.pointSizeF() * qMin(scale, 0.95)));
    }
    return font;
}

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

// Paints open squares: fill, circle, number, letters and outline, as separate steps.
struct SquarePainter
{
    QPainter &painter;
    int cellSize;
    bool hintShown;
    bool numbersShown;
    NumberedLayout layout;

    void paint(const QRect &R, const Cell &square, const QColor &fill) const
    {
        painter.fillRect(R, fill);
        paintContents(R, square);
    }

    // Everything over the fill.
    void paintContents(const QRect &R, const Cell &square) const
    {
        if (square.circled)
            paintCircle(painter, R);
        if (numbersShown && square.number > 0)
            paintNumber(painter, R, square.number, layout);
        paintLetters(R, square);
        painter.drawRect(R.adjusted(0, 0, -1, -1));
    }

    void paintLetters(const QRect &R, const Cell &square) const
    {
        const bool hinted = hintShown && !square.isRight();
        const QString text = hinted ? square.solutionText() : square.entryText();
        painter.setPen(hinted ? red : black);
        if (numbersShown) {
            paintFittedText(painter,
                            QRect(R.left() + 1, R.top() + layout.letterTop, cellSize - 1,
                                  layout.letterBottom - layout.letterTop + 1),
                            text);
        } else if (text.size() > 1) {
            paintFittedText(painter, R.adjusted(1, 1, -2, -2), text);
        } else {
            painter.drawText(R, Qt::AlignCenter, text);
        }
        painter.setPen(black);
    }
};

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
    const bool numbersShown = showNumbers && numbered;
    const SquarePainter squares{painter, cellSize, hintShown, numbersShown,
                                numbersShown ? numberedLayout(cellSize) : NumberedLayout()};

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
            squares.paint(R, square, inCurrent ? yellow : white);
        }
    }

    // The cursor goes over its square once the whole grid is painted.
    if (cursorShown()) {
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
        squares.paintContents(R, cell(cursor.x, cursor.y));
    }
}
