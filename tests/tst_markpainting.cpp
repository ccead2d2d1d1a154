// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/squarepainter.h"
#include "board/squaretexts.h"
#include "platform/contrastratio.h"
#include "puzzle/grid.h"

#include <QImage>
#include <QPainter>
#include <QTest>

#include <vector>

// The solving aids' marks and pencil ink as painted in one square, by both ways the board
// paints squares: one square whole (the cursor's) and many squares' contents together.
class TestMarkPainting : public QObject
{
    Q_OBJECT
private slots:
    void marks_data();
    void marks();
    void pencilInk_data();
    void pencilInk();
};

namespace {

enum Way { Whole, Together };

QImage paintSquare(int size, const QColor &fill, QChar letter, quint8 marks, Way way)
{
    QImage image(size + 1, size + 1, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QFont font;
    font.setPointSize(size - 8);
    painter.setFont(font);
    Cell cell;
    cell.solution = u'A';
    cell.setEntry(letter);
    const SquarePainter square{painter, size, false, false, NumberedLayout()};
    const QRect R(0, 0, size + 1, size + 1);
    if (way == Whole) {
        square.paint(R, cell, fill, marks);
    } else {
        painter.fillRect(R, fill);
        SquareTexts texts;
        square.paintContents({{R, &cell, QRect(), marks}}, texts);
        painter.drawRect(R.adjusted(0, 0, -1, -1));
    }
    painter.end();
    return image;
}

bool isRed(QRgb c)
{
    return qRed(c) > 180 && qGreen(c) < 90 && qBlue(c) < 90;
}

bool isGreen(QRgb c)
{
    return qGreen(c) > 100 && qRed(c) < 80 && qBlue(c) < 80;
}

// Pixels of a kind in a part of the square, in fractions of its size.
int countIn(const QImage &image, QRectF part, bool (*kind)(QRgb))
{
    const int size = image.width() - 1;
    const QRect area(int(part.left() * size), int(part.top() * size), int(part.width() * size),
                     int(part.height() * size));
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += kind(image.pixel(x, y));
    return n;
}

void addFills(const char *what, int size)
{
    using namespace squarecolours;
    for (const auto &[name, fill] : {std::pair("white", white), std::pair("yellow", yellow),
                                     std::pair("cursor", cursorFill)}) {
        for (const Way way : {Whole, Together}) {
            QTest::addRow("%s, %d px, %s, %s", what, size, name,
                          way == Whole ? "whole" : "together")
                << size << fill << int(way);
        }
    }
}

} // namespace

void TestMarkPainting::marks_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QColor>("fill");
    QTest::addColumn<int>("way");
    for (const int size : {20, 60})
        addFills("marks", size);
}

void TestMarkPainting::marks()
{
    QFETCH(int, size);
    QFETCH(QColor, fill);
    QFETCH(int, way);
    const QRectF topRight(0.65, 0, 0.35, 0.35);
    const QRectF bottomRight(0.65, 0.65, 0.35, 0.35);
    const QRectF centre(0.4, 0.4, 0.2, 0.2);

    const QImage plain = paintSquare(size, fill, u'W', 0, Way(way));
    QCOMPARE(countIn(plain, QRectF(0, 0, 1, 1), isRed), 0);

    // Wrong: a red stroke across the square, over the letter in its middle.
    const QImage wrong = paintSquare(size, fill, u'W', MarkWrong | MarkWasWrong, Way(way));
    QVERIFY(countIn(wrong, centre, isRed) >= size / 10);
    QVERIFY(countIn(wrong, QRectF(0.1, 0.7, 0.2, 0.2), isRed) > 0);
    QVERIFY(countIn(wrong, QRectF(0.7, 0.1, 0.2, 0.2), isRed) > 0);
    const QRgb middle = wrong.pixel(size / 2, size / 2);
    QVERIFY2(isRed(middle), qPrintable(QColor(middle).name()));

    // Once wrong: a small red corner at the bottom right, nothing across the square.
    const QImage wasWrong = paintSquare(size, fill, u'W', MarkWasWrong, Way(way));
    QVERIFY(countIn(wasWrong, bottomRight, isRed) >= 4);
    QCOMPARE(countIn(wasWrong, centre, isRed), 0);
    QCOMPARE(countIn(wasWrong, topRight, isRed), 0);

    // Revealed: a small green corner at the top right, over any other mark.
    const QImage revealed = paintSquare(size, fill, u'A', MarkRevealed | MarkWasWrong, Way(way));
    QVERIFY(countIn(revealed, topRight, isGreen) >= 4);
    QCOMPARE(countIn(revealed, QRectF(0, 0, 1, 1), isRed), 0);
    QCOMPARE(countIn(revealed, bottomRight, isGreen), 0);
}

void TestMarkPainting::pencilInk_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QColor>("fill");
    QTest::addColumn<int>("way");
    for (const int size : {20, 60})
        addFills("pencil", size);
}

void TestMarkPainting::pencilInk()
{
    QFETCH(int, size);
    QFETCH(QColor, fill);
    QFETCH(int, way);
    auto darkest = [](const QImage &image) {
        QRgb dark = qRgb(255, 255, 255);
        // Inside the square's lines, which are black.
        for (int y = 2; y < image.height() - 2; ++y)
            for (int x = 2; x < image.width() - 2; ++x)
                if (relativeLuminance(QColor(image.pixel(x, y))) < relativeLuminance(QColor(dark)))
                    dark = image.pixel(x, y);
        return dark;
    };
    const QRgb pen = darkest(paintSquare(size, fill, u'W', 0, Way(way)));
    const QRgb pencil = darkest(paintSquare(size, fill, u'W', MarkPencil, Way(way)));
    QCOMPARE(QColor(pen), QColor(Qt::black));
    // Clearly lighter than pen, and still readable on the fill.
    QVERIFY2(relativeLuminance(QColor(pencil)) > 0.1, qPrintable(QColor(pencil).name()));
    QVERIFY2(contrastRatio(QColor(pencil), fill) >= 3.0, qPrintable(QColor(pencil).name()));
    QVERIFY(qAbs(qRed(pencil) - qGreen(pencil)) < 8 && qAbs(qGreen(pencil) - qBlue(pencil)) < 8);
}

QTEST_MAIN(TestMarkPainting)
#include "tst_markpainting.moc"
