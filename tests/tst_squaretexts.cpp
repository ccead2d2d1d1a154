// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/numberstamps.h"
#include "board/squarepainter.h"
#include "board/squaretexts.h"
#include "puzzle/grid.h"

#include <QImage>
#include <QPainter>
#include <QTest>

#include <vector>

namespace {

constexpr int perRow = 16;

// Squares of the given size in rows, each holding one of the numbers and letters, painted
// with the hint shown or not on a device of the given pixel ratio and format, moved by
// `offset` as a board's draw area is in its window.
struct Squares
{
    int cellSize;
    bool hinted;
    qreal ratio;
    QImage::Format format;
    QPoint offset;
    std::vector<Cell> cells;

    QRect rect(std::size_t i) const
    {
        return QRect(int(i % perRow) * cellSize, int(i / perRow) * cellSize, cellSize + 1,
                     cellSize + 1);
    }
    // The squares' fills, in the board's colours.
    static QColor fill(std::size_t i)
    {
        using namespace squarecolours;
        const QColor fills[] = {white, yellow, shadeGrey, white, cursorFill};
        return fills[i % std::size(fills)];
    }
};

// The squares filled, with the board's letter font and a square painter over them.
struct Canvas
{
    Canvas(const Squares &squares, bool numbersShown)
        : squares(squares), image(blankImage(squares)),
          painter(&image), square{painter, squares.cellSize, squares.hinted, numbersShown,
                                  numbersShown ? numberedLayout(squares.cellSize)
                                               : NumberedLayout()}
    {
        painter.fillRect(image.rect(), Qt::white);
        painter.translate(squares.offset);
        for (std::size_t i = 0; i < squares.cells.size(); ++i)
            painter.fillRect(squares.rect(i), Squares::fill(i));
        QFont font;
        font.setPointSize(squares.cellSize - 8);
        painter.setFont(font);
        painter.setPen(Qt::black);
    }
    static QImage blankImage(const Squares &squares)
    {
        const QSize size(perRow * squares.cellSize + 1 + squares.offset.x(),
                         int((squares.cells.size() + perRow - 1) / perRow) * squares.cellSize + 1 +
                             squares.offset.y());
        QImage image((QSizeF(size) * squares.ratio).toSize(), squares.format);
        image.setDevicePixelRatio(squares.ratio);
        return image;
    }
    // With the squares' lines over the contents, as a board draws them.
    QImage painted()
    {
        painter.save();
        painter.setPen(Qt::black);
        for (std::size_t i = 0; i < squares.cells.size(); ++i)
            painter.drawRect(squares.rect(i).adjusted(0, 0, -1, -1));
        painter.restore();
        painter.end();
        return image;
    }

    const Squares &squares;
    QImage image;
    QPainter painter;
    const SquarePainter square;
};

// Each square's content drawn alone with the painter's text drawing.
QImage oneByOne(const Squares &squares, bool numbersShown)
{
    Canvas canvas(squares, numbersShown);
    for (std::size_t i = 0; i < squares.cells.size(); ++i) {
        canvas.painter.save();
        canvas.painter.setClipRect(squares.rect(i));
        canvas.square.paintContent(squares.rect(i), squares.cells[i]);
        canvas.painter.restore();
    }
    return canvas.painted();
}

// All contents at once from shaped texts, and the numbers from stamps if given; painted
// `paints` times, each time from the texts shaped (and the stamps made) before.
QImage together(const Squares &squares, bool numbersShown, NumberStamps *stamps, int paints)
{
    std::vector<SquarePainter::Content> contents;
    for (std::size_t i = 0; i < squares.cells.size(); ++i) {
        // The last column is not cut: nothing lies beyond it.
        const QRect clip = i % perRow == perRow - 1 ? QRect() : squares.rect(i);
        contents.push_back({squares.rect(i), &squares.cells[i], clip, 0, Squares::fill(i).rgb()});
    }
    SquareTexts texts;
    for (int paint = 1; paint < paints; ++paint) {
        Canvas earlier(squares, numbersShown);
        earlier.square.paintContents(contents, texts, stamps);
    }
    Canvas canvas(squares, numbersShown);
    canvas.square.paintContents(contents, texts, stamps);
    return canvas.painted();
}

} // namespace

class TestSquareTexts : public QObject
{
    Q_OBJECT
private slots:
    void sameAsDrawnOneByOne_data();
    void sameAsDrawnOneByOne();
};

void TestSquareTexts::sameAsDrawnOneByOne_data()
{
    QTest::addColumn<int>("cellSize");
    QTest::addColumn<bool>("numbersShown");
    QTest::addColumn<bool>("hinted"); // red solution letters among the black entries
    QTest::addColumn<qreal>("ratio"); // the device's pixel ratio
    QTest::addColumn<QImage::Format>("format");
    QTest::addColumn<QPoint>("offset");
    const QImage::Format rgb = QImage::Format_RGB32;
    const QPoint none;
    // Number fonts from the smallest (7 px) up; letters in squares whose text line is
    // shorter and taller than the square.
    for (const int size : {14, 20, 23, 27, 33, 41, 52, 64}) {
        QTest::addRow("numbers, %d px", size) << size << true << false << 1.0 << rgb << none;
        QTest::addRow("letters, %d px", size) << size << false << false << 1.0 << rgb << none;
    }
    for (const int size : {14, 33, 64}) {
        QTest::addRow("numbers, hinted, %d px", size) << size << true << true << 1.0 << rgb << none;
        QTest::addRow("letters, hinted, %d px", size)
            << size << false << true << 1.0 << rgb << none;
        QTest::addRow("numbers, %d px, ratio 2", size)
            << size << true << false << 2.0 << rgb << none;
        QTest::addRow("letters, hinted, %d px, ratio 2", size)
            << size << false << true << 2.0 << rgb << none;
        // What a window's backing store can be, and a draw area placed inside the window.
        QTest::addRow("numbers, %d px, premultiplied", size)
            << size << true << false << 1.0 << QImage::Format_ARGB32_Premultiplied << none;
        QTest::addRow("numbers, %d px, moved", size)
            << size << true << false << 1.0 << rgb << QPoint(7, 3);
        QTest::addRow("numbers, %d px, other format", size)
            << size << true << false << 1.0 << QImage::Format_RGB888 << none;
    }
}

void TestSquareTexts::sameAsDrawnOneByOne()
{
    QFETCH(int, cellSize);
    QFETCH(bool, numbersShown);
    QFETCH(bool, hinted);
    QFETCH(qreal, ratio);
    QFETCH(QImage::Format, format);
    QFETCH(QPoint, offset);

    Squares squares{cellSize, hinted, ratio, format, offset, {}};
    const QString letters = QStringLiteral("AWMQJfgjiyTkZ@");
    // Numbers of every length and digit, some of them more than once.
    std::vector<int> numbers;
    for (int n = 1; n < 65536; n = n < 120 ? n + 1 : n * 3 + 7)
        numbers.push_back(n);
    numbers.push_back(7);
    numbers.push_back(65535);
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        Cell cell;
        cell.solution = u'A';
        cell.number = quint16(numbers[i]);
        // Some squares empty, some with several letters, some circled or barred.
        cell.setEntry(i % 11 == 7  ? QStringLiteral("STAR")
                      : i % 3 == 2 ? QString()
                                   : QString(letters.at(qsizetype(i) % letters.size())));
        cell.circled = i % 13 == 5;
        cell.style = i % 17 == 3 ? BarLeft : i % 19 == 4 ? BarRight : 0;
        squares.cells.push_back(cell);
    }

    const QImage drawn = oneByOne(squares, numbersShown);
    QCOMPARE(together(squares, numbersShown, nullptr, 2), drawn);
    // Numbers are stamped when painted the second time, and copied from then on.
    NumberStamps stamps;
    QCOMPARE(together(squares, numbersShown, &stamps, 2), drawn);
    QCOMPARE(together(squares, numbersShown, &stamps, 1), drawn);
}

QTEST_MAIN(TestSquareTexts)
#include "tst_squaretexts.moc"
