// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <QPointF>
#include <QRawFont>
#include <QRect>
#include <QString>

#include <array>
#include <vector>

class QPaintDevice;
class QPainter;

// The numbers and letters of a board's squares, each shaped once for the board's square size
// and then drawn from its glyphs: a paint draws the same few texts hundreds of times, and
// shaping a text costs many times what drawing its glyphs does. Each text gives the pixels
// QPainter::drawText gives it in the square painter's own drawing.
class SquareTexts
{
public:
    struct Shaped
    {
        QList<QGlyphRun> glyphs;
        QPointF origin;          // where the glyphs go, from the square's top left corner
        bool reachesOut = false; // ink can cross the square's lines
        int inkRight = 0;        // a number's: the last column of its ink, from the square's left
    };

    // The squares' size and the fonts their texts are drawn in; anything else starts over.
    void prepare(const QPaintDevice *device, int cellSize, const QFont &letterFont,
                 const QFont &numberFont, int numberTop, const QRect &letterArea);

    // A printed number, drawn at the square's top left as SquarePainter places it.
    const Shaped &number(int number);
    // One letter centred in the whole square, with numbers not shown.
    const Shaped &centred(QChar letter);
    // Letters fitted into the letter area: several, or any below a printed number. A letter
    // alone is looked up without making a text of it, as a paint looks up hundreds.
    const Shaped &fitted(const QString &text);
    const Shaped &fitted(QChar letter);

    // Draws the text in the square whose top left corner is given.
    static void draw(QPainter &painter, const Shaped &text, const QPoint &square);
    // Where draw() puts the glyphs' origin: drawText turns a line's start into 26.6 fixed
    // point, cut toward zero, before it adds the glyphs' positions; the same here gives the
    // same pixels also where the start lies above or left of the draw area's corner.
    static QPointF start(const Shaped &text, const QPoint &square);

private:
    // The glyphs of the ten digits in the number font, when a number laid out alone is its
    // digits' glyphs side by side (no digit kerned or changed by its neighbour): then a
    // number is put together from them instead of being shaped.
    struct Digits
    {
        bool learnt = false;
        bool composable = false;
        QGlyphRun run; // the font and flags the glyphs are drawn with
        std::array<quint32, 10> glyph{};
        std::array<qreal, 10> advance{};
        std::array<QRectF, 10> box{}; // each glyph's ink, from its pen position
        qreal baseline = 0;
        qreal ascent = 0;
    };

    void learnDigits();
    Shaped placedNumber(const QList<QGlyphRun> &glyphs, const QRect &ink, qreal ascent) const;
    Shaped fittedText(const QString &text) const;

    const QPaintDevice *device = nullptr;
    int cellSize = -1;
    QFont letterFont;
    QFont numberFont;
    int numberTop = 0;
    QRect letterArea; // from the square's top left corner
    Digits digits;
    QHash<int, Shaped> numbers;
    QHash<char16_t, Shaped> centredLetters;
    QHash<QString, Shaped> fittedTexts;
    QHash<char16_t, Shaped> fittedLetters;
};

// Square texts gathered to be drawn in one pen, each as SquareTexts::draw draws it: the
// glyphs of those cut at the same clip (or not cut) in one drawing call per font, as a call
// and a clip cost many times what a square's few glyphs do. Glyphs of different squares
// never overlap, so the order they are drawn in changes no pixel.
class TextBatch
{
public:
    // The text in the square whose top left corner is given, cut at `clip` unless that is
    // null.
    void add(const SquareTexts::Shaped &text, const QPoint &square, const QRect &clip = QRect());
    // Draws what was added and empties the batch. A cut replaces the painter's clip, so the
    // painter must have none of its own.
    void draw(QPainter &painter);

private:
    struct Run
    {
        QGlyphRun glyphs; // the font and flags
        QRawFont font;
        std::vector<quint32> indexes;
        std::vector<QPointF> positions;
    };
    struct Alone
    {
        SquareTexts::Shaped text;
        QPoint square;
    };
    // The texts cut at one clip.
    struct Cut
    {
        QRect clip;
        std::vector<Run> runs;
        std::vector<Alone> alone; // texts of several runs: drawn run after run, as laid out
    };
    static void drawTexts(QPainter &painter, Cut &texts);

    Cut whole; // not cut
    std::vector<Cut> cuts;
};

// The glyphs of a one-line text in the font, laid out with the line's top left at (0, 0), and
// the line's ascent and advance: what QPainter::drawText draws, without shaping it again.
QList<QGlyphRun> shapedLine(const QString &text, const QFont &font, const QPaintDevice *device,
                            qreal *ascent = nullptr, qreal *advance = nullptr);

// The font, shrunk when needed, that fits the text's ink into the area.
QFont fittedFont(QFont font, const QString &text, const QSize &area);
