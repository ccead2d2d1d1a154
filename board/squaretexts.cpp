// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/squaretexts.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>

namespace {

// A scroll over a large grid shows a few hundred numbers at a time: keep no more than that
// many screens' worth.
constexpr qsizetype maxNumbers = 4096;

} // namespace

QList<QGlyphRun> shapedLine(const QString &text, const QFont &font, const QPaintDevice *device,
                            qreal *ascent, qreal *advance)
{
    QTextLayout layout(text, font, const_cast<QPaintDevice *>(device));
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    if (ascent)
        *ascent = line.isValid() ? line.ascent() : 0;
    if (advance)
        *advance = line.isValid() ? line.horizontalAdvance() : 0;
    return layout.glyphRuns();
}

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

void SquareTexts::prepare(const QPaintDevice *paintDevice, int size, const QFont &letters,
                          const QFont &numberFace, int top, const QRect &area)
{
    if (paintDevice == device && size == cellSize && letters == letterFont &&
        numberFace == numberFont && top == numberTop && area == letterArea)
        return;
    device = paintDevice;
    cellSize = size;
    letterFont = letters;
    numberFont = numberFace;
    numberTop = top;
    letterArea = area;
    numbers.clear();
    centredTexts.clear();
    fittedTexts.clear();
}

const SquareTexts::Shaped &SquareTexts::number(int number)
{
    auto found = numbers.find(number);
    if (found != numbers.end())
        return *found;
    if (numbers.size() >= maxNumbers)
        numbers.clear();
    // As SquarePainter places it: the ink two pixels in from the left line, its top at
    // numberTop; drawn from its baseline.
    const QString text = QString::number(number);
    const QRect ink = QFontMetrics(numberFont, device).tightBoundingRect(text);
    Shaped shaped;
    qreal ascent = 0;
    shaped.glyphs = shapedLine(text, numberFont, device, &ascent);
    shaped.origin = QPointF(2 - ink.left(), numberTop - ink.top() - ascent);
    shaped.reachesOut = 2 - ink.left() + ink.right() + 2 >= cellSize;
    return *numbers.insert(number, shaped);
}

const SquareTexts::Shaped &SquareTexts::centred(const QString &text)
{
    auto found = centredTexts.find(text);
    if (found != centredTexts.end())
        return *found;
    // Where drawText(square, Qt::AlignCenter, text) puts the line, and whether it clips
    // the text to the square: the bounds count a glyph's overhang, the centring only its
    // advance.
    const QRectF square(0, 0, cellSize + 1, cellSize + 1);
    const QRectF bounds =
        QFontMetricsF(letterFont, device).boundingRect(square, Qt::AlignCenter, text);
    Shaped shaped;
    qreal advance = 0;
    shaped.glyphs = shapedLine(text, letterFont, device, nullptr, &advance);
    shaped.origin = QPointF((square.width() - advance) / 2, bounds.top());
    shaped.reachesOut = !square.contains(bounds);
    return *centredTexts.insert(text, shaped);
}

const SquareTexts::Shaped &SquareTexts::fitted(const QString &text)
{
    auto found = fittedTexts.find(text);
    if (found != fittedTexts.end())
        return *found;
    // The ink centred in the letter area, drawn from its baseline.
    const QFont font = fittedFont(letterFont, text, letterArea.size());
    const QRect ink = QFontMetrics(font, device).tightBoundingRect(text);
    Shaped shaped;
    qreal ascent = 0;
    shaped.glyphs = shapedLine(text, font, device, &ascent);
    shaped.origin =
        QPointF(letterArea.left() + (letterArea.width() - ink.width()) / 2 - ink.left(),
                letterArea.top() + (letterArea.height() - ink.height()) / 2 - ink.top() - ascent);
    return *fittedTexts.insert(text, shaped);
}

void SquareTexts::draw(QPainter &painter, const Shaped &text, const QPoint &square)
{
    const QPointF at = QPointF(square) + text.origin;
    for (const QGlyphRun &glyphs : text.glyphs)
        painter.drawGlyphRun(at, glyphs);
}
