// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/squarepainter.h"

#include "puzzle/grid.h"

#include <QFontMetrics>
#include <QHash>
#include <QPainter>

using namespace squarecolours;

namespace {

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

void SquarePainter::paint(const QRect &R, const Cell &square, const QColor &fill) const
{
    painter.fillRect(R, fill);
    paintContent(R, square);
    painter.drawRect(R.adjusted(0, 0, -1, -1));
}

void SquarePainter::paintContent(const QRect &R, const Cell &square) const
{
    if (square.circled)
        paintCircle(painter, R);
    if (numbersShown && square.number > 0)
        paintNumber(painter, R, square.number, layout);
    paintLetters(R, square);
}

void SquarePainter::paintLetters(const QRect &R, const Cell &square) const
{
    const bool hinted = hintShown && !square.isRight();
    // An empty square shows no letter: no text to lay out.
    if (!hinted && square.entry == u' ' && square.entryRebus().isEmpty())
        return;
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

void SquarePainter::paintContents(const std::vector<Content> &squares) const
{
    painter.setPen(circleGrey);
    for (const Content &content : squares) {
        if (content.cell->circled)
            painter.drawEllipse(content.square.adjusted(2, 2, -3, -3));
    }

    const QFont letterFont = painter.font();
    if (numbersShown) {
        painter.setPen(black);
        painter.setFont(layout.numberFont);
        const QFontMetrics metrics = painter.fontMetrics();
        for (const Content &content : squares) {
            const int number = content.cell->number;
            if (number <= 0)
                continue;
            const QString text = QString::number(number);
            const QRect ink = metrics.tightBoundingRect(text);
            const QPoint at(content.square.left() + 2 - ink.left(),
                            content.square.top() + layout.numberTop - ink.top());
            // Only a number that comes near its square's right line needs the clip.
            const bool cut =
                !content.clip.isNull() && at.x() + ink.right() + 2 >= content.clip.right();
            if (cut) {
                painter.save();
                painter.setClipRect(content.clip, Qt::IntersectClip);
            }
            painter.drawText(at, text);
            if (cut)
                painter.restore();
        }
        painter.setFont(letterFont);
    }

    // Fitted texts: the font and the ink found once for each text, the same in every square.
    struct Fitted
    {
        QFont font;
        QRect ink;
    };
    QHash<QString, Fitted> fitted;
    bool red = false;
    bool fittedFontSet = false;
    painter.setPen(black);
    for (const Content &content : squares) {
        const Cell &square = *content.cell;
        const QRect &R = content.square;
        const bool hinted = hintShown && !square.isRight();
        if (!hinted && square.entry == u' ' && square.entryRebus().isEmpty())
            continue;
        const QString text = hinted ? square.solutionText() : square.entryText();
        if (hinted != red) {
            painter.setPen(hinted ? squarecolours::red : black);
            red = hinted;
        }
        if (!numbersShown && text.size() <= 1) {
            if (fittedFontSet) {
                painter.setFont(letterFont);
                fittedFontSet = false;
            }
            painter.drawText(R, Qt::AlignCenter, text);
            continue;
        }
        if (text.trimmed().isEmpty())
            continue;
        const QRect area = numbersShown
                               ? QRect(R.left() + 1, R.top() + layout.letterTop, cellSize - 1,
                                       layout.letterBottom - layout.letterTop + 1)
                               : R.adjusted(1, 1, -2, -2);
        auto found = fitted.find(text);
        if (found == fitted.end()) {
            const QFont font = fittedFont(letterFont, text, area.size());
            found = fitted.insert(text, Fitted{font, QFontMetrics(font).tightBoundingRect(text)});
        }
        painter.setFont(found->font);
        fittedFontSet = true;
        const QRect &ink = found->ink;
        painter.drawText(QPoint(area.left() + (area.width() - ink.width()) / 2 - ink.left(),
                                area.top() + (area.height() - ink.height()) / 2 - ink.top()),
                         text);
    }
    painter.setFont(letterFont);
    painter.setPen(black);
}
