// SPDX-License-Identifier: GPL-3.0-or-later
#include "puzzle/grid.h"
#include "puzzle/layout.h"

#include <QTest>

// Fitting the grid into the scroll view, and the scrolling that brings a word into view.
class TestGridFit : public QObject
{
    Q_OBJECT
private slots:
    void fitting_data();
    void fitting();
    void wordRect_data();
    void wordRect();
    void scrollShift_data();
    void scrollShift();
};

void TestGridFit::fitting_data()
{
    QTest::addColumn<QSize>("available");
    QTest::addColumn<QSize>("grid");
    QTest::addColumn<QSize>("bars"); // vertical bar's width, horizontal bar's height
    QTest::addColumn<int>("cellSize");
    QTest::addColumn<int>("offsetX");
    QTest::addColumn<int>("offsetY");
    QTest::addColumn<QSize>("drawArea");
    QTest::addColumn<QSize>("visible");

    const QSize bars(15, 16);
    // A grid of n squares needs n * cellSize + 1 pixels, the extra one for the closing line. Here
    // 21 gives 11 * 21 + 1 = 232, while 22 would need 243 of the 240 available. The rest is
    // halved: 8 / 2 = 4 across and 28 / 2 = 14 down.
    QTest::newRow("fits: enlarged and centred") << QSize(240, 260) << QSize(11, 11) << bars << 21
                                                << 4 << 14 << QSize(240, 260) << QSize(240, 260);
    QTest::newRow("1x1 grows as far as the narrower side allows")
        << QSize(240, 260) << QSize(1, 1) << bars << 239 << 0 << 10 << QSize(240, 260)
        << QSize(240, 260);
    // 12 * 20 + 1 = 241 is less than 242, so the grid fits, but the size stays 20 because 21 would
    // need 253.
    QTest::newRow("one pixel to spare fits") << QSize(242, 260) << QSize(12, 5) << bars << 20 << 0
                                             << 79 << QSize(242, 260) << QSize(242, 260);
    // 5 * 20 + 1 = 101 equals the height, so the squares are not enlarged, yet no bar is needed.
    // The width still has 240 - 221 = 19 to spare, which gives an offset of 9.
    QTest::newRow("height equal is not fitting, no bar")
        << QSize(240, 101) << QSize(11, 5) << bars << 20 << 9 << 0 << QSize(240, 101)
        << QSize(240, 101);
    QTest::newRow("width equal is not fitting, no bar")
        << QSize(241, 260) << QSize(12, 5) << bars << 20 << 0 << 79 << QSize(241, 260)
        << QSize(241, 260);
    // The height needs 301 of 260, so a vertical bar takes 15 of the width. The grid's 221 is
    // centred in the remaining 225, at offset 2.
    QTest::newRow("height overflows: centred beside the vertical bar")
        << QSize(240, 260) << QSize(11, 15) << bars << 20 << 2 << 0 << QSize(225, 301)
        << QSize(225, 260);
    // The grid's 221 fits 230 but not the 215 left beside the bar. No horizontal bar follows; the
    // offset becomes (215 - 221) / 2 = -3, so a few pixels are cut at both sides.
    QTest::newRow("height overflows, the bar eats into the grid")
        << QSize(230, 260) << QSize(11, 15) << bars << 20 << -3 << 0 << QSize(215, 301)
        << QSize(215, 260);
    QTest::newRow("width overflows: centred above the horizontal bar")
        << QSize(260, 240) << QSize(15, 11) << bars << 20 << 0 << 1 << QSize(301, 224)
        << QSize(260, 224);
    QTest::newRow("both overflow") << QSize(240, 260) << QSize(15, 15) << bars << 20 << 0 << 0
                                   << QSize(301, 301) << QSize(225, 244);
    QTest::newRow("both overflow, 250 x 270") << QSize(250, 270) << QSize(15, 15) << bars << 20 << 0
                                              << 0 << QSize(301, 301) << QSize(235, 254);
    // The height is exactly 301, but the horizontal bar takes 16 of it and leaves 285, so a
    // vertical bar is needed too. The next row is the same case with the directions exchanged.
    QTest::newRow("width overflows, the horizontal bar brings the vertical one")
        << QSize(240, 301) << QSize(15, 15) << bars << 20 << 0 << 0 << QSize(301, 301)
        << QSize(225, 285);
    QTest::newRow("height overflows, the vertical bar brings the horizontal one")
        << QSize(301, 260) << QSize(15, 15) << bars << 20 << 0 << 0 << QSize(301, 301)
        << QSize(286, 244);
    QTest::newRow("exactly the view: no bar") << QSize(301, 301) << QSize(15, 15) << bars << 20 << 0
                                              << 0 << QSize(301, 301) << QSize(301, 301);
    // Bars of size zero take nothing from the view, so all of it stays visible although both
    // directions scroll.
    QTest::newRow("bars over the view take no room")
        << QSize(240, 260) << QSize(15, 15) << QSize(0, 0) << 20 << 0 << 0 << QSize(301, 301)
        << QSize(240, 260);
    // With no columns or rows there is nothing to divide the space by, so the size must come out
    // as 20 without a division.
    QTest::newRow("empty grid: an empty area the size of the view")
        << QSize(240, 260) << QSize(0, 0) << bars << 20 << 0 << 0 << QSize(240, 260)
        << QSize(240, 260);
}

void TestGridFit::fitting()
{
    QFETCH(QSize, available);
    QFETCH(QSize, grid);
    QFETCH(QSize, bars);
    const GridFit fit = fitGrid(grid.width(), grid.height(), available, bars);
    // QTEST compares with the named column of the current row, so the expected values need no
    // QFETCH.
    QTEST(fit.cellSize, "cellSize");
    QTEST(fit.offsetX, "offsetX");
    QTEST(fit.offsetY, "offsetY");
    QTEST(fit.drawArea, "drawArea");
    QTEST(fit.visible, "visible");
}

void TestGridFit::wordRect_data()
{
    QTest::addColumn<QPoint>("start");
    QTest::addColumn<bool>("across");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("cellSize");
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<QRect>("rect");

    // The corners are at 5 * 20 = 100 and 100 + 4 * 20 = 180. QRect built from two points includes
    // both, so the closing line at 180 belongs to the word.
    QTest::newRow("across") << QPoint(5, 2) << true << 4 << 20 << QPoint(0, 0)
                            << QRect(QPoint(100, 40), QPoint(180, 60));
    // Offset and size both count: left 4 + 21 = 25, right 25 + 21 = 46, bottom 14 + 3 * 21 = 77.
    QTest::newRow("down, enlarged and centred") << QPoint(1, 0) << false << 3 << 21 << QPoint(4, 14)
                                                << QRect(QPoint(25, 14), QPoint(46, 77));
    QTest::newRow("offset that a scroll bar made negative")
        << QPoint(0, 3) << true << 2 << 20 << QPoint(-3, 0)
        << QRect(QPoint(-3, 60), QPoint(37, 80));
}

void TestGridFit::wordRect()
{
    QFETCH(QPoint, start);
    QFETCH(bool, across);
    QFETCH(int, length);
    QFETCH(int, cellSize);
    QFETCH(QPoint, offset);
    Word word;
    word.x = start.x();
    word.y = start.y();
    word.across = across;
    word.length = qint16(length);
    // The leading :: is needed because the slot of the same name hides the free function;
    // scrollShift below has the same need.
    QTEST(::wordRect(word, cellSize, offset.x(), offset.y()), "rect");
}

void TestGridFit::scrollShift_data()
{
    QTest::addColumn<QRect>("word"); // its closing lines included
    QTest::addColumn<QRect>("visible");
    QTest::addColumn<QPoint>("shift");

    // The last visible column is 149 and the last row 199, since the view starts at 0 and is 150
    // by 200.
    const QRect view(0, 0, 150, 200);
    auto across = [](int left, int top, int letters) {
        return QRect(QPoint(left, top), QPoint(left + 20 * letters, top + 20));
    };
    auto down = [](int left, int top, int letters) {
        return QRect(QPoint(left, top), QPoint(left + 20, top + 20 * letters));
    };
    QTest::newRow("in view") << across(20, 20, 4) << view << QPoint(0, 0);
    // The word ends at 100 + 80 = 180, which is 31 past column 149. The shift is the smallest that
    // shows the end.
    QTest::newRow("end beyond the right edge") << across(100, 40, 4) << view << QPoint(31, 0);
    QTest::newRow("start left of the position")
        << across(100, 40, 4) << view.translated(120, 0) << QPoint(-20, 0);
    QTest::newRow("end on the last visible column") << across(69, 0, 4) << view << QPoint(0, 0);
    QTest::newRow("end one past the last visible column")
        << across(70, 0, 4) << view << QPoint(1, 0);
    QTest::newRow("start on the position")
        << across(120, 0, 1) << view.translated(120, 0) << QPoint(0, 0);
    QTest::newRow("start one before the position")
        << across(119, 0, 1) << view.translated(120, 0) << QPoint(-1, 0);
    QTest::newRow("end on the last visible row") << down(0, 119, 4) << view << QPoint(0, 0);
    QTest::newRow("end one past the last visible row") << down(0, 120, 4) << view << QPoint(0, 1);
    QTest::newRow("top on the position")
        << down(0, 50, 2) << view.translated(0, 50) << QPoint(0, 0);
    QTest::newRow("top one before the position")
        << down(0, 49, 2) << view.translated(0, 50) << QPoint(0, -1);
    // The word runs from 0 to 300, so its end is out of view and the shift is 300 - 149 = 151,
    // although this moves the start out.
    QTest::newRow("wider than the view, seen from its start")
        << across(0, 60, 15) << view << QPoint(151, 0);
    // Start and end are both out of view here, and the start wins: 0 - 30 = -30. Together with the
    // row above, this lets repeated calls go to and fro between the two ends.
    QTest::newRow("wider than the view, start out of view")
        << across(0, 60, 15) << view.translated(30, 0) << QPoint(-30, 0);
    // Each direction is worked out by itself: 220 - 159 = 61 across and 320 - 219 = 101 down.
    QTest::newRow("both directions")
        << down(200, 260, 3) << view.translated(10, 20) << QPoint(61, 101);
}

void TestGridFit::scrollShift()
{
    QFETCH(QRect, word);
    QFETCH(QRect, visible);
    QTEST(::scrollShift(word, visible), "shift");
}

QTEST_GUILESS_MAIN(TestGridFit)
#include "tst_gridfit.moc"
