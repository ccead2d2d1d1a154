// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/squaretexts.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>

namespace {

// A scroll over a large grid shows a few hundred numbers at a time: keep no more than that
// many screens' worth.
constexpr qsizetype maxNumbers = 4096;

// 26.6 fixed point, in which the toolkit measures glyphs.
int fixed(qreal value)
{
    return qRound(value * 64);
}

int roundedFixed(int value)
{
    return (value + 32) >> 6;
}

// What QFontMetrics::tightBoundingRect gives for the text these glyphs were shaped from:
// each glyph's box at its pen position, a box's corner rounded up to whole pixels before its
// size is added, then the whole rounded, all in 26.6 fixed point as the toolkit does it.
QRect tightInk(const QGlyphRun &glyphs)
{
    const QRawFont font = glyphs.rawFont();
    const QList<quint32> indexes = glyphs.glyphIndexes();
    const QList<QPointF> positions = glyphs.positions();
    int left = 100000 * 64;
    int top = 100000 * 64;
    int right = 0;
    int bottom = 0;
    for (qsizetype i = 0; i < indexes.size(); ++i) {
        const QRectF box = font.boundingRect(indexes.at(i));
        const int x = fixed(positions.at(i).x() - positions.constFirst().x()) + fixed(box.x());
        const int y = fixed(box.y());
        left = qMin(left, x);
        top = qMin(top, y);
        right = qMax(right, ((x + 63) & -64) + fixed(box.width()));
        bottom = qMax(bottom, ((y + 63) & -64) + fixed(box.height()));
    }
    return QRect(roundedFixed(left), roundedFixed(top), roundedFixed(right - left),
                 roundedFixed(qMax(0, bottom - top)));
}

} // namespace

QList<QGlyphRun> shapedLine(const QString &text, const QFont &font, const QPaintDevice *device,
                            qreal *ascent, qreal *advance)
{
    QTextLayout layout(text, font, device);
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

SquareTexts::Shaped SquareTexts::placedNumber(const QList<QGlyphRun> &glyphs, const QRect &ink,
                                              qreal ascent) const
{
    // As SquarePainter places it: the ink two pixels in from the left line, its top at
    // numberTop; drawn from its baseline.
    Shaped shaped;
    shaped.glyphs = glyphs;
    shaped.origin = QPointF(2 - ink.left(), numberTop - ink.top() - ascent);
    shaped.reachesOut = 2 - ink.left() + ink.right() + 2 >= cellSize;
    return shaped;
}

void SquareTexts::shapeNumbers(const std::vector<int> &wanted)
{
    QString line;
    std::vector<std::pair<int, qsizetype>> starts; // number, its first character
    for (const int number : wanted) {
        if (numbers.contains(number))
            continue;
        if (!line.isEmpty())
            line += u' ';
        starts.emplace_back(number, line.size());
        line += QString::number(number);
    }
    if (starts.empty())
        return;
    if (numbers.size() + qsizetype(starts.size()) > maxNumbers)
        numbers.clear();
    qreal ascent = 0;
    const QList<QGlyphRun> runs = shapedLine(line, numberFont, device, &ascent);
    // One glyph per digit and space, as digits are in any font without ligatures; otherwise
    // each number is shaped alone.
    if (runs.size() != 1 || runs.constFirst().glyphIndexes().size() != line.size()) {
        for (const auto &start : starts)
            number(start.first);
        return;
    }
    const QList<quint32> indexes = runs.constFirst().glyphIndexes();
    const QList<QPointF> positions = runs.constFirst().positions();
    for (std::size_t i = 0; i < starts.size(); ++i) {
        const qsizetype first = starts[i].second;
        const qsizetype count =
            (i + 1 < starts.size() ? starts[i + 1].second - 1 : line.size()) - first;
        QList<QPointF> placed = positions.mid(first, count);
        const qreal shift = placed.constFirst().x();
        for (QPointF &at : placed)
            at.rx() -= shift;
        QGlyphRun glyphs = runs.constFirst();
        glyphs.setGlyphIndexes(indexes.mid(first, count));
        glyphs.setPositions(placed);
        numbers.insert(starts[i].first, placedNumber({glyphs}, tightInk(glyphs), ascent));
    }
}

const SquareTexts::Shaped &SquareTexts::number(int number)
{
    auto found = numbers.find(number);
    if (found != numbers.end())
        return *found;
    if (numbers.size() >= maxNumbers)
        numbers.clear();
    const QString text = QString::number(number);
    qreal ascent = 0;
    const QList<QGlyphRun> glyphs = shapedLine(text, numberFont, device, &ascent);
    return *numbers.insert(
        number,
        placedNumber(glyphs, QFontMetrics(numberFont, device).tightBoundingRect(text), ascent));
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
    // drawText turns a line's start into 26.6 fixed point, cut toward zero, before it adds the
    // glyphs' positions; the same here gives the same pixels also where the start lies above
    // or left of the draw area's corner.
    const QPointF start = QPointF(square) + text.origin;
    const QPointF at(int(start.x() * 64) / 64.0, int(start.y() * 64) / 64.0);
    for (const QGlyphRun &glyphs : text.glyphs)
        painter.drawGlyphRun(at, glyphs);
}
