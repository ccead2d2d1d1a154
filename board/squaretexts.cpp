// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/squaretexts.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>

#include <algorithm>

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

// What QFontMetrics::tightBoundingRect gives for a text set as these glyph boxes at these pen
// positions: each box at its position, a box's corner rounded up to whole pixels before its
// size is added, then the whole rounded, all in 26.6 fixed point as the toolkit does it.
QRect tightInk(const QList<QPointF> &positions, const QList<QRectF> &boxes)
{
    int left = 100000 * 64;
    int top = 100000 * 64;
    int right = 0;
    int bottom = 0;
    for (qsizetype i = 0; i < boxes.size(); ++i) {
        const QRectF &box = boxes.at(i);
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

// Every pair of digits, once: the Lyndon words of length 1 and 2 over the ten digits in
// order, joined, and the first digit again for the pair that wraps around.
QString everyDigitPair()
{
    QString text;
    for (char16_t first = u'0'; first <= u'9'; ++first) {
        text += first;
        for (char16_t second = first + 1; second <= u'9'; ++second)
            text.append(first).append(second);
    }
    return text + u'0';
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
        // Printed pages size their fonts in the page's units, the screen in points.
        if (font.pixelSize() > 0)
            font.setPixelSize(qMax(1, int(font.pixelSize() * qMin(scale, 0.95))));
        else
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
    digits = Digits();
    centredLetters.clear();
    fittedTexts.clear();
    fittedLetters.clear();
}

SquareTexts::Shaped SquareTexts::placedNumber(const QList<QGlyphRun> &glyphs, const QRect &ink,
                                              qreal ascent) const
{
    // As SquarePainter places it: the ink two pixels in from the left line, its top at
    // numberTop; drawn from its baseline.
    Shaped shaped;
    shaped.glyphs = glyphs;
    shaped.origin = QPointF(2 - ink.left(), numberTop - ink.top() - ascent);
    shaped.inkRight = 2 - ink.left() + ink.right();
    shaped.reachesOut = shaped.inkRight + 2 >= cellSize;
    return shaped;
}

void SquareTexts::learnDigits()
{
    digits.learnt = true;
    const QString text = everyDigitPair();
    const QList<QGlyphRun> runs = shapedLine(text, numberFont, device, &digits.ascent);
    if (runs.size() != 1 || runs.constFirst().glyphIndexes().size() != text.size())
        return;
    const QList<quint32> indexes = runs.constFirst().glyphIndexes();
    const QList<QPointF> positions = runs.constFirst().positions();
    std::array<bool, 10> seen{};
    std::array<bool, 100> pairSeen{};
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int digit = text.at(i).unicode() - u'0';
        if (positions.at(i).y() != positions.constFirst().y())
            return;
        if (!seen[digit]) {
            seen[digit] = true;
            digits.glyph[digit] = indexes.at(i);
        } else if (digits.glyph[digit] != indexes.at(i)) {
            return; // a digit drawn differently by what stands beside it
        }
        if (i + 1 == text.size())
            break;
        pairSeen[digit * 10 + text.at(i + 1).unicode() - u'0'] = true;
        const qreal step = positions.at(i + 1).x() - positions.at(i).x();
        if (digits.advance[digit] == 0)
            digits.advance[digit] = step;
        else if (digits.advance[digit] != step)
            return; // a pair kerned
    }
    if (std::find(pairSeen.cbegin(), pairSeen.cend(), false) != pairSeen.cend())
        return;
    digits.run = runs.constFirst();
    const QRawFont font = digits.run.rawFont();
    for (int digit = 0; digit < 10; ++digit)
        digits.box[digit] = font.boundingRect(digits.glyph[digit]);
    digits.baseline = positions.constFirst().y();
    digits.composable = true;
}

const SquareTexts::Shaped &SquareTexts::number(int number)
{
    auto found = numbers.find(number);
    if (found != numbers.end())
        return *found;
    if (numbers.size() >= maxNumbers)
        numbers.clear();
    if (!digits.learnt)
        learnDigits();
    const QString text = QString::number(number);
    if (!digits.composable) {
        qreal ascent = 0;
        const QList<QGlyphRun> glyphs = shapedLine(text, numberFont, device, &ascent);
        return *numbers.insert(
            number,
            placedNumber(glyphs, QFontMetrics(numberFont, device).tightBoundingRect(text), ascent));
    }
    // Laid out alone, the number's glyphs follow each other by their digits' advances.
    QList<quint32> indexes;
    QList<QPointF> positions;
    QList<QRectF> boxes;
    indexes.reserve(text.size());
    positions.reserve(text.size());
    boxes.reserve(text.size());
    qreal x = 0;
    for (const QChar c : text) {
        const int digit = c.unicode() - u'0';
        indexes.append(digits.glyph[digit]);
        positions.append(QPointF(x, digits.baseline));
        boxes.append(digits.box[digit]);
        x += digits.advance[digit];
    }
    const QRect ink = tightInk(positions, boxes);
    QGlyphRun glyphs = digits.run;
    glyphs.setGlyphIndexes(indexes);
    glyphs.setPositions(positions);
    return *numbers.insert(number, placedNumber({glyphs}, ink, digits.ascent));
}

const SquareTexts::Shaped &SquareTexts::centred(QChar letter)
{
    auto found = centredLetters.find(letter.unicode());
    if (found != centredLetters.end())
        return *found;
    // Where drawText(square, Qt::AlignCenter, text) puts the line, and whether it clips
    // the text to the square: the bounds count a glyph's overhang, the centring only its
    // advance.
    const QString text(letter);
    const QRectF square(0, 0, cellSize + 1, cellSize + 1);
    const QRectF bounds =
        QFontMetricsF(letterFont, device).boundingRect(square, Qt::AlignCenter, text);
    Shaped shaped;
    qreal advance = 0;
    shaped.glyphs = shapedLine(text, letterFont, device, nullptr, &advance);
    shaped.origin = QPointF((square.width() - advance) / 2, bounds.top());
    shaped.reachesOut = !square.contains(bounds);
    return *centredLetters.insert(letter.unicode(), shaped);
}

SquareTexts::Shaped SquareTexts::fittedText(const QString &text) const
{
    // The ink centred in the letter area, drawn from its baseline.
    const QFont font = fittedFont(letterFont, text, letterArea.size());
    const QRect ink = QFontMetrics(font, device).tightBoundingRect(text);
    Shaped shaped;
    qreal ascent = 0;
    shaped.glyphs = shapedLine(text, font, device, &ascent);
    shaped.origin =
        QPointF(letterArea.left() + (letterArea.width() - ink.width()) / 2 - ink.left(),
                letterArea.top() + (letterArea.height() - ink.height()) / 2 - ink.top() - ascent);
    return shaped;
}

const SquareTexts::Shaped &SquareTexts::fitted(const QString &text)
{
    auto found = fittedTexts.find(text);
    return found != fittedTexts.end() ? *found : *fittedTexts.insert(text, fittedText(text));
}

const SquareTexts::Shaped &SquareTexts::fitted(QChar letter)
{
    auto found = fittedLetters.find(letter.unicode());
    return found != fittedLetters.end()
               ? *found
               : *fittedLetters.insert(letter.unicode(), fittedText(QString(letter)));
}

QPointF SquareTexts::start(const Shaped &text, const QPoint &square)
{
    const QPointF start = QPointF(square) + text.origin;
    return QPointF(int(start.x() * 64) / 64.0, int(start.y() * 64) / 64.0);
}

void SquareTexts::draw(QPainter &painter, const Shaped &text, const QPoint &square)
{
    const QPointF at = start(text, square);
    for (const QGlyphRun &glyphs : text.glyphs)
        painter.drawGlyphRun(at, glyphs);
}

void TextBatch::add(const SquareTexts::Shaped &text, const QPoint &square, const QRect &clip)
{
    Cut *texts = &whole;
    if (!clip.isNull()) {
        auto found = std::find_if(cuts.begin(), cuts.end(),
                                  [&](const Cut &cut) { return cut.clip == clip; });
        texts = found != cuts.end() ? &*found : &cuts.emplace_back(Cut{clip, {}, {}});
    }
    if (text.glyphs.size() != 1) {
        texts->alone.push_back({text, square});
        return;
    }
    const QGlyphRun &glyphs = text.glyphs.constFirst();
    const QRawFont font = glyphs.rawFont();
    auto run = std::find_if(texts->runs.begin(), texts->runs.end(), [&](const Run &r) {
        return r.font == font && r.glyphs.flags() == glyphs.flags();
    });
    if (run == texts->runs.end()) {
        run = texts->runs.insert(run, Run{glyphs, font, {}, {}});
        // Room for a column's numbers at once, instead of growing a glyph at a time.
        run->indexes.reserve(64);
        run->positions.reserve(64);
    }
    // QPainter::drawGlyphRun puts a glyph at the run's origin plus its position: the batch is
    // drawn from (0, 0), and 0 + x is x.
    const QPointF at = SquareTexts::start(text, square);
    const QList<quint32> indexes = glyphs.glyphIndexes();
    run->indexes.insert(run->indexes.end(), indexes.cbegin(), indexes.cend());
    const QList<QPointF> positions = glyphs.positions();
    for (const QPointF &position : positions)
        run->positions.push_back(at + position);
}

void TextBatch::drawTexts(QPainter &painter, Cut &texts)
{
    for (Run &run : texts.runs) {
        run.glyphs.setGlyphIndexes(QList<quint32>(run.indexes.cbegin(), run.indexes.cend()));
        run.glyphs.setPositions(QList<QPointF>(run.positions.cbegin(), run.positions.cend()));
        painter.drawGlyphRun(QPointF(0, 0), run.glyphs);
    }
    for (const Alone &text : texts.alone)
        SquareTexts::draw(painter, text.text, text.square);
}

void TextBatch::draw(QPainter &painter)
{
    drawTexts(painter, whole);
    whole = Cut();
    if (cuts.empty())
        return;
    Q_ASSERT(!painter.hasClipping());
    painter.save();
    for (Cut &texts : cuts) {
        painter.setClipRect(texts.clip, Qt::ReplaceClip);
        drawTexts(painter, texts);
    }
    painter.restore();
    cuts.clear();
}
