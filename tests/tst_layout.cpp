// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/boardfixture.h"
#include "support/boardprobe.h"
#include "board/boarddrawarea.h"
#include "support/fixtures.h"
#include "support/paintcounter.h"
#include "puzzle/layout.h"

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
    void barsAsTheFitSays_data();
    void barsAsTheFitSays();
    void shrinkKeepsWordInView_data();
    void shrinkKeepsWordInView();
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
    QTEST(boardDrawArea(b)->size(), "drawArea");
}

void TestLayout::onlyHeightOverflows()
{
    ShownBoard shown;
    QVERIFY(shown.loadRows(openRows(11, 15)));
    Board &b = shown.board;
    QScrollArea *view = boardScrollView(b);
    QCoreApplication::processEvents();
    const int visibleWidth = view->viewport()->width();
    QVERIFY(view->verticalScrollBar()->isVisible());
    QVERIFY(visibleWidth < 240);
    QCOMPARE(BoardProbe::cellSize(b), 20);
    QCOMPARE(BoardProbe::offsetY(b), 0);
    QCOMPARE(BoardProbe::offsetX(b), (visibleWidth - 221) / 2);
    QCOMPARE(boardDrawArea(b)->size(), QSize(visibleWidth, 301));
    QVERIFY(!view->horizontalScrollBar()->isVisible());
}

void TestLayout::emptyGrid()
{
    ShownBoard shown;
    shown.refit(); // no puzzle: nothing divides by zero
    Board &b = shown.board;
    QCOMPARE(BoardProbe::cellSize(b), 20);
    QCOMPARE(BoardProbe::offsetX(b), 0);
    QCOMPARE(boardDrawArea(b)->size(), QSize(240, 260));
    const QImage image = boardDrawArea(b)->grab().toImage();
    const QColor background = boardDrawArea(b)->palette().window().color();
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
    QScrollArea *view = boardScrollView(b);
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
    QScrollArea *view = boardScrollView(b);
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
    boardScrollView(b)->setFixedSize(400, 500);
    b.resize(420, 560);
    QCoreApplication::processEvents();
    QCOMPARE(BoardProbe::cellSize(b), cellSize);
    QCOMPARE(BoardProbe::offsetX(b), offsetX);
}

void TestLayout::activatedWithoutPuzzle()
{
    ShownBoard shown;
    PaintCounter paints(boardDrawArea(shown.board));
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
    QCOMPARE(boardDrawArea(shown.board)->size(), QSize(240, 260));
}

void TestLayout::barsAsTheFitSays_data()
{
    QTest::addColumn<QSize>("grid");
    QTest::addColumn<QList<QSize>>("views"); // the scroll view's sizes, one after the other

    const QList<QSize> sizes{QSize(240, 260), QSize(500, 500), QSize(240, 260), QSize(150, 400),
                             QSize(400, 150), QSize(230, 200), QSize(301, 301), QSize(200, 200),
                             QSize(221, 301), QSize(301, 221), QSize(480, 500)};
    QTest::newRow("15x15") << QSize(15, 15) << sizes;
    QTest::newRow("11x15") << QSize(11, 15) << sizes;
    QTest::newRow("15x11") << QSize(15, 11) << sizes;
    QTest::newRow("8x8") << QSize(8, 8) << sizes;
}

void TestLayout::barsAsTheFitSays()
{
    QFETCH(QSize, grid);
    QFETCH(QList<QSize>, views);
    ShownBoard shown(views.first());
    QVERIFY(shown.loadRows(openRows(grid.width(), grid.height())));
    Board &b = shown.board;
    QScrollArea *view = boardScrollView(b);
    const QSize bars(view->verticalScrollBar()->sizeHint().width(),
                     view->horizontalScrollBar()->sizeHint().height());
    for (const QSize &size : views) {
        view->setFixedSize(size);
        shown.refit();
        QCoreApplication::processEvents();
        const GridFit fit = fitGrid(grid.width(), grid.height(), size, bars);
        QCOMPARE(view->viewport()->size(), fit.visible);
        QCOMPARE(boardDrawArea(b)->size(), fit.drawArea);
        QCOMPARE(BoardProbe::offsetX(b), fit.offsetX);
        QCOMPARE(BoardProbe::offsetY(b), fit.offsetY);
        QCOMPARE(view->horizontalScrollBar()->isVisible(),
                 fit.drawArea.width() > fit.visible.width());
        QCOMPARE(view->verticalScrollBar()->isVisible(),
                 fit.drawArea.height() > fit.visible.height());
    }
}

void TestLayout::shrinkKeepsWordInView_data()
{
    QTest::addColumn<QSize>("before"); // the board's size
    QTest::addColumn<QSize>("after");
    QTest::addColumn<QPoint>("end"); // the current word ends on this square

    // Shrinks that bring up both scroll bars at once, and one that brings up one bar.
    QTest::newRow("480x640 to 250x300, bottom right")
        << QSize(480, 640) << QSize(250, 300) << QPoint(14, 14);
    QTest::newRow("480x640 to 200x200, bottom right")
        << QSize(480, 640) << QSize(200, 200) << QPoint(14, 14);
    QTest::newRow("480x640 to 250x300, right edge")
        << QSize(480, 640) << QSize(250, 300) << QPoint(14, 6);
    QTest::newRow("480x640 to 480x200, bottom")
        << QSize(480, 640) << QSize(480, 200) << QPoint(14, 14);
}

void TestLayout::shrinkKeepsWordInView()
{
    QFETCH(QSize, before);
    QFETCH(QSize, after);
    QFETCH(QPoint, end);

    Board b;
    b.resize(before);
    b.show();
    QVERIFY(QTest::qWaitForWindowExposed(&b));
    QVERIFY(b.load(DocLnk(QStringLiteral(KVADREL_SOURCE_DIR "/puzzles/classic.puz"))));
    int word = -1;
    for (int w = 0; w < b.grid().numWords && word < 0; ++w) {
        const Word &candidate = b.grid().words.at(w);
        const int length = candidate.length - 1;
        const QPoint last(candidate.x + (candidate.across ? length : 0),
                          candidate.y + (candidate.across ? 0 : length));
        if (candidate.across && last == end)
            word = w;
    }
    QVERIFY(word >= 0);
    boardWordList(b)->setCurrentIndex(word);
    b.activated(word);

    b.resize(after);
    QCoreApplication::processEvents();
    QScrollArea *view = boardScrollView(b);
    QCOMPARE(BoardProbe::cellSize(b), 20);
    const QRect visible(
        QPoint(view->horizontalScrollBar()->value(), view->verticalScrollBar()->value()),
        view->viewport()->size());
    const QRect rect =
        wordRect(b.grid().words.at(word), 20, BoardProbe::offsetX(b), BoardProbe::offsetY(b));
    QVERIFY2(visible.contains(rect),
             qPrintable(QStringLiteral("word %1,%2 %3x%4 out of view %5,%6 %7x%8")
                            .arg(rect.x())
                            .arg(rect.y())
                            .arg(rect.width())
                            .arg(rect.height())
                            .arg(visible.x())
                            .arg(visible.y())
                            .arg(visible.width())
                            .arg(visible.height())));
}

QTEST_MAIN(TestLayout)
#include "tst_layout.moc"
