// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/boarddrawarea.h"
#include "board/squarepainter.h"
#include "support/boardfixture.h"
#include "support/boardprobe.h"
#include "support/fixtures.h"

#include <QComboBox>
#include <QPainter>
#include <QScrollArea>
#include <QTest>

namespace {

const QColor white(255, 255, 255);
const QColor yellow(255, 255, 0);
const QColor black(0, 0, 0);
const QColor red(255, 0, 0);

// Rows of a 4 x 3 grid: across word 0 "CAT" in row 0 crosses down word 1 "ARE" from
// (1, 0); (3, 0), (0, 1), (2, 1) and the like are blocked.
const QStringList rows{"CAT.", ".R..", ".ESO"};

QImage grab(Board &b)
{
    return boardDrawArea(b)->grab().toImage();
}

QPoint centre(Board &b, int c, int r)
{
    const int s = BoardProbe::cellSize(b);
    return QPoint(BoardProbe::offsetX(b) + c * s + s / 2, BoardProbe::offsetY(b) + r * s + s / 2);
}

bool hasColour(const QImage &image, const QRect &rect, const QColor &colour)
{
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            if (image.pixelColor(x, y) == colour)
                return true;
        }
    }
    return false;
}

// The grid painted as it is defined, square after square in row order: the fill, the letter,
// then the outline; the painting must give exactly these pixels.
QImage squareBySquare(Board &b, const QRect &region, bool numbersShown)
{
    const Grid &grid = b.grid();
    const int s = BoardProbe::cellSize(b);
    const int ox = BoardProbe::offsetX(b);
    const int oy = BoardProbe::offsetY(b);
    const int current = boardWordList(b)->currentIndex();
    QWidget *area = boardDrawArea(b);
    QPixmap pixmap(region.size());
    QPainter painter(&pixmap);
    painter.translate(-region.topLeft());
    painter.fillRect(region, area->palette().window());
    QFont font;
    font.setPointSize(s - 8);
    painter.setFont(font);
    painter.setPen(black);
    const SquarePainter squares{painter, s, BoardProbe::hintShown(b), numbersShown,
                                numbersShown ? numberedLayout(s) : NumberedLayout()};
    for (int r = 0; r < grid.height; ++r) {
        for (int c = 0; c < grid.width; ++c) {
            const Cell &square = grid.cell(c, r);
            const QRect R(ox + c * s, oy + r * s, s + 1, s + 1);
            if (!R.intersects(region))
                continue;
            if (square.solution == u' ') {
                painter.fillRect(R, black);
                continue;
            }
            const bool inCurrent = square.acrossIndex == current || square.downIndex == current;
            squares.paint(R, square, inCurrent ? yellow : white);
        }
    }
    painter.end();
    return pixmap.toImage().convertToFormat(QImage::Format_RGB32);
}

// A side x side grid with blocked squares scattered the way published grids have them,
// and solution letters of every shape, capitals and small letters.
QStringList scatteredRows(int side)
{
    const QString letters = QStringLiteral("WMQJgjyAZ@iTfQW");
    QStringList rows;
    for (int y = 0; y < side; ++y) {
        QString row;
        for (int x = 0; x < side; ++x) {
            const bool blocked = (x * 7 + y * 11) % 13 == 0 || (x % 6 == 5 && y % 4 == 3);
            row += blocked ? QChar(u'.') : letters.at((x + 2 * y) % letters.size());
        }
        rows << row;
    }
    return rows;
}

QRect inside(Board &b, int c, int r)
{
    const int s = BoardProbe::cellSize(b);
    return QRect(BoardProbe::offsetX(b) + c * s + 1, BoardProbe::offsetY(b) + r * s + 1, s - 1,
                 s - 1);
}

} // namespace

class TestPainting : public QObject
{
    Q_OBJECT
private slots:
    void init() { isolateSettings(); }
    void fills();
    void linesAndGeometry();
    void letters();
    void hintLetters();
    void fontFollowsCellSize();
    void partialPaintIsIdentical();
    void sameAsSquareBySquare_data();
    void sameAsSquareBySquare();
    void textsFollowTheSquareSize_data();
    void textsFollowTheSquareSize();
    void barsShadesAndNoSquares_data();
    void barsShadesAndNoSquares();
};

void TestPainting::fills()
{
    ShownBoard shown(QSize(600, 600));
    QVERIFY(shown.loadRows(rows));
    Board &b = shown.board;
    QImage image = grab(b);
    // Word 0 (across CAT) is current.
    QCOMPARE(image.pixelColor(centre(b, 0, 0)), yellow);
    QCOMPARE(image.pixelColor(centre(b, 1, 0)), yellow);
    QCOMPARE(image.pixelColor(centre(b, 1, 1)), white);
    QCOMPARE(image.pixelColor(centre(b, 3, 0)), black);
    QCOMPARE(image.pixelColor(centre(b, 0, 1)), black);

    // The crossing square is yellow for its down word too.
    boardWordList(b)->setCurrentIndex(1);
    b.makeWordVisible(1);
    image = grab(b);
    QCOMPARE(image.pixelColor(centre(b, 1, 0)), yellow);
    QCOMPARE(image.pixelColor(centre(b, 1, 1)), yellow);
    QCOMPARE(image.pixelColor(centre(b, 0, 0)), white);
}

void TestPainting::linesAndGeometry()
{
    ShownBoard shown(QSize(82, 62)); // 4 x 3 at 20 pixels with one pixel to spare
    QVERIFY(shown.loadRows(rows));
    Board &b = shown.board;
    QCOMPARE(BoardProbe::cellSize(b), 20);
    QCOMPARE(BoardProbe::offsetX(b), 0);
    QCOMPARE(BoardProbe::offsetY(b), 0);
    const QImage image = grab(b);
    // The square (1, 0) spans x 20 to 40: its left line is the right line of (0, 0).
    QCOMPARE(image.pixelColor(20, 10), black);
    QCOMPARE(image.pixelColor(21, 10), yellow);
    QCOMPARE(image.pixelColor(39, 10), yellow);
    QCOMPARE(image.pixelColor(40, 10), black);
    QCOMPARE(image.pixelColor(10, 0), black);
    QCOMPARE(image.pixelColor(10, 20), black);
    QCOMPARE(image.pixelColor(30, 30), white); // (1, 1) inside
    // The grid ends at 4 x 20 + 1 pixels; beyond it the background shows.
    QCOMPARE(image.pixelColor(80, 10), black);
    QVERIFY(image.pixelColor(81, 10) != black);
}

void TestPainting::letters()
{
    ShownBoard shown(QSize(600, 600));
    QVERIFY(shown.loadRows(rows));
    Board &b = shown.board;
    QVERIFY(!hasColour(grab(b), inside(b, 1, 1), black)); // empty: fill and outline only
    changeEntries(b, [](Grid &grid) { grid.cell(1, 1).entry = u'R'; });
    b.makeWordVisible(0);
    const QImage image = grab(b);
    QVERIFY(hasColour(image, inside(b, 1, 1), black));
    QVERIFY(!hasColour(image, inside(b, 1, 1), red));
}

void TestPainting::hintLetters()
{
    ShownBoard shown(QSize(600, 600));
    QVERIFY(shown.loadRows(rows));
    Board &b = shown.board;
    changeEntries(b, [](Grid &grid) {
        grid.cell(0, 0).entry = u'C'; // right
        grid.cell(1, 0).entry = u'X'; // wrong
    });
    b.hint();
    QImage image = grab(b);
    QVERIFY(!hasColour(image, inside(b, 0, 0), red));
    QVERIFY(hasColour(image, inside(b, 0, 0), black));
    QVERIFY(hasColour(image, inside(b, 1, 0), red));
    QVERIFY(!hasColour(image, inside(b, 1, 0), black)); // the wrong letter is not drawn
    QVERIFY(hasColour(image, inside(b, 2, 2), red));    // empty square shows its solution
    QVERIFY(!hasColour(image, inside(b, 3, 0), red));   // blocked squares stay black

    b.timeout(); // the hint's time is up
    image = grab(b);
    QVERIFY(!hasColour(image, inside(b, 2, 2), red));
    QVERIFY(!hasColour(image, inside(b, 2, 2), black));
}

void TestPainting::fontFollowsCellSize()
{
    // Letters grow with the squares: compare the inked height of the same letter.
    auto inkHeight = [](QSize view) {
        ShownBoard shown(view);
        if (!shown.loadRows({"II"}))
            return -1;
        Board &b = shown.board;
        changeEntries(b, [](Grid &grid) { grid.cell(0, 0).entry = u'I'; });
        b.makeWordVisible(0);
        const QImage image = grab(b);
        const QRect r = inside(b, 0, 0);
        int top = r.bottom(), bottom = r.top();
        for (int y = r.top(); y <= r.bottom(); ++y) {
            for (int x = r.left(); x <= r.right(); ++x) {
                if (image.pixelColor(x, y) != yellow) {
                    top = qMin(top, y);
                    bottom = qMax(bottom, y);
                }
            }
        }
        return bottom - top;
    };
    const int small = inkHeight(QSize(42, 22)); // cellSize 20
    const int large = inkHeight(QSize(82, 42)); // cellSize 40
    QVERIFY(small > 4);
    QVERIFY(large > small * 3 / 2);
}

void TestPainting::partialPaintIsIdentical()
{
    ShownBoard shown(QSize(600, 600));
    QVERIFY(shown.loadRows({"CATS", "A..O", "REDS"}));
    Board &b = shown.board;
    changeEntries(b, [](Grid &grid) {
        grid.cell(0, 0).entry = u'C';
        grid.cell(3, 2).entry = u'S';
    });
    BoardDrawArea *area = boardDrawArea(b);
    const QImage full = area->grab().toImage();

    const int s = BoardProbe::cellSize(b);
    // A region that cuts through squares and their shared lines.
    const QRect part(BoardProbe::offsetX(b) + s + s / 3, BoardProbe::offsetY(b) + s / 2, s + 5,
                     2 * s);
    QImage partial(area->size(), QImage::Format_ARGB32);
    partial.fill(Qt::magenta);
    // render() puts the region's corner at the target offset; keep it in place.
    area->render(&partial, part.topLeft(), QRegion(part));
    for (int y = part.top(); y <= part.bottom(); ++y) {
        for (int x = part.left(); x <= part.right(); ++x)
            QCOMPARE(partial.pixelColor(x, y), full.pixelColor(x, y));
    }
}

void TestPainting::sameAsSquareBySquare_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<QSize>("view");
    QTest::addColumn<QString>("fill"); // blank, filled (some letters wrong), or hinted
    QTest::addColumn<int>("word");     // the current word
    QTest::addColumn<QRect>("region"); // painted and compared; empty: the whole draw area
    QTest::addColumn<bool>("marks");   // printed numbers shown, circles

    const QSize fitted(480, 560); // 21 x 21 squares enlarged to fill it
    const QRect inner(1950, 3017, 610, 500);
    QTest::newRow("21 blank") << 21 << fitted << "blank" << 0 << QRect() << false;
    QTest::newRow("21 filled") << 21 << fitted << "filled" << 0 << QRect() << false;
    QTest::newRow("21 hinted") << 21 << fitted << "hinted" << 0 << QRect() << false;
    QTest::newRow("21 down word, part")
        << 21 << fitted << "filled" << 1 << QRect(37, 51, 150, 93) << false;
    QTest::newRow("255 blank") << 255 << fitted << "blank" << 0 << inner << false;
    QTest::newRow("255 filled") << 255 << fitted << "filled" << 3 << inner << false;
    QTest::newRow("255 hinted") << 255 << fitted << "hinted" << 0 << inner << false;
    QTest::newRow("255 first squares")
        << 255 << fitted << "hinted" << 1 << QRect(0, 0, 480, 560) << false;
    QTest::newRow("255 last squares")
        << 255 << fitted << "filled" << 2 << QRect(4700, 4800, 401, 301) << false;
    QTest::newRow("21 numbers and circles") << 21 << fitted << "filled" << 0 << QRect() << true;
    QTest::newRow("21 numbers, hinted") << 21 << fitted << "hinted" << 1 << QRect() << true;
    // Squares large enough that the letters' lines are taller than the squares.
    const QSize large(1000, 1000);
    QTest::newRow("21 filled, large squares") << 21 << large << "filled" << 0 << QRect() << false;
    QTest::newRow("21 numbers, large squares") << 21 << large << "hinted" << 0 << QRect() << true;
    // Five-digit numbers, wider than their squares.
    QTest::newRow("255 numbers") << 255 << fitted << "filled" << 0 << inner << true;
    QTest::newRow("255 numbers, last column")
        << 255 << fitted << "hinted" << 2 << QRect(4700, 4800, 401, 301) << true;
}

namespace {

// Loads the scattered grid of the given side into the board, with numbers and circles when
// `marks`, and fills it as `fill` says.
void loadScattered(ShownBoard &shown, int side, bool marks, const QString &fill)
{
    PuzSource source = puzFromRows(scatteredRows(side));
    if (marks) {
        for (int i = 0; i < side * side; i += 7)
            source.circled << i;
    }
    const QString path = writeFixture(shown.dir, QStringLiteral("marked.puz"), writePuz(source));
    Board &b = shown.board;
    QVERIFY(b.load(DocLnk(path)));
    b.setShowNumbers(marks);
    shown.refit();
    if (fill != QLatin1String("blank")) {
        changeEntries(b, [](Grid &grid) {
            for (qsizetype i = 0; i < grid.cells.size(); ++i) {
                Cell &square = grid.cells[i];
                // Every third square empty, every fifth wrong, every eleventh several
                // letters, the rest right.
                if (i % 11 == 0)
                    square.setEntry(QStringLiteral("STAR"));
                else
                    square.setEntry(i % 3 == 0   ? QChar(u' ')
                                    : i % 5 == 0 ? QChar(u'k')
                                                 : square.solution);
            }
        });
    }
    if (fill == QLatin1String("hinted"))
        b.hint();
    QCOMPARE(BoardProbe::hintShown(b), fill == QLatin1String("hinted"));
}

// The draw area's pixels in the region (empty: all of it) against square-by-square painting.
void compareWithSquareBySquare(Board &b, QRect region, bool marks)
{
    QWidget *area = boardDrawArea(b);
    if (region.isNull())
        region = area->rect();
    const QImage painted = area->grab(region).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage expected = squareBySquare(b, region, marks && b.grid().numbered);
    if (marks)
        QVERIFY(b.grid().numbered);
    QCOMPARE(painted.size(), expected.size());
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            if (painted.pixel(x, y) != expected.pixel(x, y))
                QFAIL(qPrintable(QStringLiteral("pixel %1, %2 differs")
                                     .arg(x + region.x())
                                     .arg(y + region.y())));
        }
    }
}

} // namespace

void TestPainting::sameAsSquareBySquare()
{
    QFETCH(int, side);
    QFETCH(QSize, view);
    QFETCH(QString, fill);
    QFETCH(int, word);
    QFETCH(QRect, region);
    QFETCH(bool, marks);

    ShownBoard shown(view);
    loadScattered(shown, side, marks, fill);
    if (QTest::currentTestFailed())
        return;
    Board &b = shown.board;
    boardWordList(b)->setCurrentIndex(word);
    // A down word as the current word shows as a column of yellow squares.
    if (word == 1)
        QVERIFY(!b.grid().words.at(word).across);
    compareWithSquareBySquare(b, region, marks);
}

// The texts are shaped once for a square size; after a resize they are drawn for the new one.
void TestPainting::textsFollowTheSquareSize_data()
{
    QTest::addColumn<bool>("marks");
    QTest::newRow("letters") << false;
    QTest::newRow("numbers and letters") << true;
}

void TestPainting::textsFollowTheSquareSize()
{
    QFETCH(bool, marks);
    ShownBoard shown(QSize(900, 900));
    loadScattered(shown, 21, marks, QStringLiteral("filled"));
    if (QTest::currentTestFailed())
        return;
    Board &b = shown.board;
    const int before = BoardProbe::cellSize(b);
    boardDrawArea(b)->grab(); // painted at the first size
    boardScrollView(b)->setFixedSize(QSize(500, 520));
    shown.refit();
    QVERIFY(BoardProbe::cellSize(b) < before);
    compareWithSquareBySquare(b, QRect(), marks);
}

// A 3 x 3 grid: a bar between the top row's first two squares, (2, 1) shaded, (2, 2) no
// square at all.
const QByteArray barredIpuz =
    R"({"kind": ["http://ipuz.org/crossword#1"], "dimensions": {"width": 3, "height": 3},)"
    R"("puzzle": [[{"cell": 1, "style": {"barred": "R"}}, 2, 3],)"
    R"([4, 0, {"cell": 0, "style": {"highlight": true}}], [5, 0, null]],)"
    R"("solution": [["C", "A", "T"], ["O", "R", "E"], ["W", "E", null]]})";

void TestPainting::barsShadesAndNoSquares_data()
{
    QTest::addColumn<QSize>("view");
    QTest::addColumn<int>("cellSize");
    QTest::addColumn<int>("barWidth");

    QTest::newRow("20 px") << QSize(62, 62) << 20 << 3;
    QTest::newRow("60 px") << QSize(182, 182) << 60 << 9;
}

void TestPainting::barsShadesAndNoSquares()
{
    QFETCH(QSize, view);
    QFETCH(int, cellSize);
    QFETCH(int, barWidth);
    ShownBoard shown(view);
    const QString path = writeFixture(shown.dir, QStringLiteral("bars.ipuz"), barredIpuz);
    shown.board.setShowNumbers(true);
    QVERIFY(shown.board.load(DocLnk(path)));
    shown.refit();
    Board &b = shown.board;
    QCOMPARE(BoardProbe::cellSize(b), cellSize);
    const QImage image = grab(b);
    const int ox = BoardProbe::offsetX(b);
    const int oy = BoardProbe::offsetY(b);
    const int s = cellSize;

    // Across the bar on the line x = ox + s, at half the square's height: barWidth black
    // pixels centred on the line, then the squares' fills.
    const int y = oy + s / 2;
    const int first = ox + s - (barWidth - 1) / 2;
    for (int x = first; x < first + barWidth; ++x)
        QCOMPARE(image.pixelColor(x, y), black);
    QVERIFY(image.pixelColor(first - 1, y) != black);
    QVERIFY(image.pixelColor(first + barWidth, y) != black);
    // The number 2 of the square right of the bar stands clear of it: a white column between
    // them, the digit's ink after it.
    bool inkBeside = false;
    bool inkAfter = false;
    for (int row = oy + 1; row < oy + s / 3; ++row) {
        inkBeside = inkBeside || image.pixelColor(first + barWidth, row) == black;
        for (int x = first + barWidth + 1; x < ox + 2 * s - 1; ++x)
            inkAfter = inkAfter || image.pixelColor(x, row).lightness() < 128;
    }
    QVERIFY(!inkBeside);
    QVERIFY(inkAfter);
    // An ordinary line stays one pixel: between (1, 0) and (2, 0).
    QCOMPARE(image.pixelColor(ox + 2 * s, y), black);
    QVERIFY(image.pixelColor(ox + 2 * s - 1, y) != black);
    QVERIFY(image.pixelColor(ox + 2 * s + 1, y) != black);

    QCOMPARE(image.pixelColor(centre(b, 2, 1)), squarecolours::shadeGrey);
    // No square: the background, its outline too where no square shares it.
    const QColor background = boardDrawArea(b)->palette().window().color();
    QCOMPARE(image.pixelColor(centre(b, 2, 2)), background);
    QCOMPARE(image.pixelColor(ox + 3 * s, oy + 2 * s + s / 2), background);
    QCOMPARE(image.pixelColor(ox + 2 * s + s / 2, oy + 3 * s), background);
    // The sides it shares with squares stay lines.
    QCOMPARE(image.pixelColor(ox + 2 * s, oy + 2 * s + s / 2), black);
    QCOMPARE(image.pixelColor(ox + 2 * s + s / 2, oy + 2 * s), black);
}

QTEST_MAIN(TestPainting)
#include "tst_painting.moc"
