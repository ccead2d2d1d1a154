#include "support/boardfixture.h"
#include "support/boardprobe.h"
#include "board/boarddrawarea.h"
#include "support/fixtures.h"
#include "support/paintcounter.h"

#include <QComboBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

namespace {

QStringList openRows(int columns, int rows)
{
    return QStringList(rows, QString(columns, u'A'));
}

} // namespace

class TestLayout : public QObject
{
    Q_OBJECT
private slots:
    void init() { isolateSettings(); }
    void fitting_data();
    void fitting();
    void onlyHeightOverflows();
    void emptyGrid();
    void wordVisibility();
    void wideWordLeadingEdge();
    void hiddenResizeKeepsGeometry();
    void activatedWithoutPuzzle();
    void loadWhileShownFitsAtOnce();
};

void TestLayout::fitting_data()
{
    QTest::addColumn<QSize>("view");
    QTest::addColumn<QSize>("grid");
    QTest::addColumn<int>("cellSize");
    QTest::addColumn<int>("offsetX");
    QTest::addColumn<int>("offsetY");
    QTest::addColumn<QSize>("drawArea");
    QTest::newRow("11x11 fits") << QSize(240, 260) << QSize(11, 11) << 21 << 4 << 14
                                << QSize(240, 260);
    QTest::newRow("15x15 overflows")
        << QSize(240, 260) << QSize(15, 15) << 20 << 0 << 0 << QSize(301, 301);
    QTest::newRow("width equal is not fitting")
        << QSize(241, 260) << QSize(12, 5) << 20 << 0 << 79 << QSize(241, 260);
    QTest::newRow("one pixel to spare fits")
        << QSize(242, 260) << QSize(12, 5) << 20 << 0 << 79 << QSize(242, 260);
    QTest::newRow("1x1 grows large")
        << QSize(240, 260) << QSize(1, 1) << 239 << 0 << 10 << QSize(240, 260);
}

void TestLayout::fitting()
{
    QFETCH(QSize, view);
    QFETCH(QSize, grid);
    ShownBoard shown(view);
    QStringList rows = openRows(grid.width(), grid.height());
    if (grid == QSize(1, 1))
        rows = QStringList{"A"};
    QVERIFY(shown.loadRows(rows));
    Board &b = shown.board;
    QTEST(BoardProbe::cellSize(b), "cellSize");
    QTEST(BoardProbe::offsetX(b), "offsetX");
    QTEST(BoardProbe::offsetY(b), "offsetY");
    QTEST(BoardProbe::drawArea(b)->size(), "drawArea");
}

void TestLayout::onlyHeightOverflows()
{
    ShownBoard shown;
    QVERIFY(shown.loadRows(openRows(11, 15)));
    Board &b = shown.board;
    QScrollArea *view = BoardProbe::scrollView(b);
    QCoreApplication::processEvents();
    const int visibleWidth = view->viewport()->width();
    QVERIFY(view->verticalScrollBar()->isVisible());
    QVERIFY(visibleWidth < 240);
    QCOMPARE(BoardProbe::cellSize(b), 20);
    QCOMPARE(BoardProbe::offsetY(b), 0);
    QCOMPARE(BoardProbe::offsetX(b), (visibleWidth - 221) / 2);
    QCOMPARE(BoardProbe::drawArea(b)->size(), QSize(visibleWidth, 301));
    QVERIFY(!view->horizontalScrollBar()->isVisible());
}

void TestLayout::emptyGrid()
{
    ShownBoard shown;
    shown.refit(); // no puzzle: nothing divides by zero
    Board &b = shown.board;
    QCOMPARE(BoardProbe::cellSize(b), 20);
    QCOMPARE(BoardProbe::offsetX(b), 0);
    QCOMPARE(BoardProbe::drawArea(b)->size(), QSize(240, 260));
    const QImage image = BoardProbe::drawArea(b)->grab().toImage();
    const QColor background = BoardProbe::drawArea(b)->palette().window().color();
    QCOMPARE(image.pixelColor(120, 130), background);
}

namespace {

// A 15 x 15 grid holding one four-letter across word at column 5, row 2.
QStringList singleWordRows()
{
    QStringList rows(15, QString(15, u'.'));
    rows[2].replace(5, 4, QStringLiteral("WORD"));
    return rows;
}

} // namespace

void TestLayout::wordVisibility()
{
    ShownBoard shown(QSize(150, 200));
    QVERIFY(shown.loadRows(singleWordRows()));
    Board &b = shown.board;
    QScrollArea *view = BoardProbe::scrollView(b);
    QCoreApplication::processEvents();
    QCOMPARE(BoardProbe::cellSize(b), 20);
    QCOMPARE(BoardProbe::offsetX(b), 0);
    // The scroll bars take part of the 150 x 200 view; the word's right edge at 180 lies
    // beyond the visible width either way.
    const int vw = view->viewport()->width();
    view->horizontalScrollBar()->setValue(0);
    view->verticalScrollBar()->setValue(0);
    b.makeWordVisible(0);
    QCOMPARE(view->horizontalScrollBar()->value(), 180 - (vw - 1));
    QCOMPARE(view->verticalScrollBar()->value(), 0);

    view->horizontalScrollBar()->setValue(120);
    b.makeWordVisible(0);
    QCOMPARE(view->horizontalScrollBar()->value(), 100);
}

void TestLayout::wideWordLeadingEdge()
{
    // An across word of 15 letters is wider than a 150-pixel view.
    QStringList rows(15, QString(15, u'.'));
    rows[3] = QString(15, u'X');
    ShownBoard shown(QSize(150, 200));
    QVERIFY(shown.loadRows(rows));
    Board &b = shown.board;
    QScrollArea *view = BoardProbe::scrollView(b);
    QCoreApplication::processEvents();
    const int vw = view->viewport()->width();
    view->horizontalScrollBar()->setValue(0);
    b.makeWordVisible(0);
    QCOMPARE(view->horizontalScrollBar()->value(),
             qMin(300 - (vw - 1), view->horizontalScrollBar()->maximum()));
    view->horizontalScrollBar()->setValue(30);
    b.makeWordVisible(0);
    QCOMPARE(view->horizontalScrollBar()->value(), 0);
}

void TestLayout::hiddenResizeKeepsGeometry()
{
    ShownBoard shown;
    QVERIFY(shown.loadRows(openRows(5, 5)));
    Board &b = shown.board;
    const int cellSize = BoardProbe::cellSize(b);
    const int offsetX = BoardProbe::offsetX(b);
    b.hide();
    BoardProbe::scrollView(b)->setFixedSize(400, 500);
    b.resize(420, 560);
    QCoreApplication::processEvents();
    QCOMPARE(BoardProbe::cellSize(b), cellSize);
    QCOMPARE(BoardProbe::offsetX(b), offsetX);
}

void TestLayout::activatedWithoutPuzzle()
{
    ShownBoard shown;
    PaintCounter paints(BoardProbe::drawArea(shown.board));
    shown.board.activated(0);
    QCOMPARE(paints.count, 0);
}

void TestLayout::loadWhileShownFitsAtOnce()
{
    ShownBoard shown;
    QVERIFY(shown.loadRows(openRows(15, 15), QStringLiteral("big")));
    QCOMPARE(BoardProbe::cellSize(shown.board), 20);
    // A document opened from outside: no resize follows the load.
    const QString path = writeFixture(shown.dir, QStringLiteral("small.puz"),
                                      writePuz(puzFromRows(openRows(11, 11))));
    QVERIFY(shown.board.load(DocLnk(path)));
    QCOMPARE(BoardProbe::cellSize(shown.board), 21);
    QCOMPARE(BoardProbe::drawArea(shown.board)->size(), QSize(240, 260));
}

QTEST_MAIN(TestLayout)
#include "tst_layout.moc"
