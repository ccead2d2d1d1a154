#include "board/boarddrawarea.h"
#include "support/boardfixture.h"
#include "support/boardprobe.h"
#include "support/fixtures.h"

#include <QComboBox>
#include <QPainter>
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

QTEST_MAIN(TestPainting)
#include "tst_painting.moc"
