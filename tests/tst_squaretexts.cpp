// SPDX-License-Identifier: GPL-3.0-or-later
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
// with the hint shown or not on a device of the given pixel ratio.
struct Squares
{
    int cellSize;
    bool hinted;
    qreal ratio;
    std::vector<Cell> cells;

    QRect rect(std::size_t i) const
    {
        return QRect(int(i % perRow) * cellSize, int(i / perRow) * cellSize, cellSize + 1,
                     cellSize + 1);
    }
};

// White squares to paint on, with the board's letter font and a square painter over them.
struct Canvas
{
    Canvas(const Squares &squares, bool numbersShown)
        : image(blankImage(squares)),
          painter(&image), square{painter, squares.cellSize, squares.hinted, numbersShown,
                                  numbersShown ? numberedLayout(squares.cellSize)
                                               : NumberedLayout()}
    {
        painter.fillRect(image.rect(), Qt::white);
        QFont font;
        font.setPointSize(squares.cellSize - 8);
        painter.setFont(font);
        painter.setPen(Qt::black);
    }
    static QImage blankImage(const Squares &squares)
    {
        const QSize size(perRow * squares.cellSize + 1,
                         int((squares.cells.size() + perRow - 1) / perRow) * squares.cellSize + 1);
        QImage image((QSizeF(size) * squares.ratio).toSize(), QImage::Format_RGB32);
        image.setDevicePixelRatio(squares.ratio);
        return image;
    }
    QImage painted()
    {
        painter.end();
        return image;
    }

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

// All contents at once from shaped texts; painted twice, the second time from the texts
// shaped the first.
QImage together(const Squares &squares, bool numbersShown)
{
    Canvas canvas(squares, numbersShown);
    std::vector<SquarePainter::Content> contents;
    for (std::size_t i = 0; i < squares.cells.size(); ++i)
        contents.push_back({squares.rect(i), &squares.cells[i], squares.rect(i)});
    SquareTexts texts;
    canvas.square.paintContents(contents, texts);
    canvas.painter.fillRect(canvas.image.rect(), Qt::white);
    canvas.square.paintContents(contents, texts);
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
    // Number fonts from the smallest (7 px) up; letters in squares whose text line is
    // shorter and taller than the square.
    for (const int size : {14, 20, 23, 27, 33, 41, 52, 64}) {
        QTest::addRow("numbers, %d px", size) << size << true << false << 1.0;
        QTest::addRow("letters, %d px", size) << size << false << false << 1.0;
    }
    for (const int size : {14, 33, 64}) {
        QTest::addRow("numbers, hinted, %d px", size) << size << true << true << 1.0;
        QTest::addRow("letters, hinted, %d px", size) << size << false << true << 1.0;
        QTest::addRow("numbers, %d px, ratio 2", size) << size << true << false << 2.0;
        QTest::addRow("letters, hinted, %d px, ratio 2", size) << size << false << true << 2.0;
    }
}

void TestSquareTexts::sameAsDrawnOneByOne()
{
    QFETCH(int, cellSize);
    QFETCH(bool, numbersShown);
    QFETCH(bool, hinted);
    QFETCH(qreal, ratio);

    Squares squares{cellSize, hinted, ratio, {}};
    const QString letters = QStringLiteral("AWMQJfgjiyTkZ@");
    // Numbers of every length and digit, some of them more than once.
    std::vector<int> numbers;
    for (int n = 1; n < 100000; n = n < 120 ? n + 1 : n * 3 + 7)
        numbers.push_back(n);
    numbers.push_back(7);
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        Cell cell;
        cell.solution = u'A';
        cell.number = numbers[i];
        // Some squares empty, some with several letters.
        cell.setEntry(i % 11 == 7  ? QStringLiteral("STAR")
                      : i % 3 == 2 ? QString()
                                   : QString(letters.at(qsizetype(i) % letters.size())));
        squares.cells.push_back(cell);
    }

    QCOMPARE(together(squares, numbersShown), oneByOne(squares, numbersShown));
}

QTEST_MAIN(TestSquareTexts)
#include "tst_squaretexts.moc"
