// SPDX-License-Identifier: GPL-3.0-or-later
#include "puzzle/grid.h"
#include "puzzle/gridcursor.h"
#include "puzzle/gridwords.h"
#include "puzzle/wordchoice.h"
#include "support/gridsummary.h"

#include <QTest>

namespace {

// Rows of letters ('#' a block, '_' no square); bars as "index:sides" ("0:R 4:B").
Grid barredGrid(const QStringList &rows, const QString &bars)
{
    // Builds the squares and bars alone; words, numbers and the bars' far sides are left to
    // finishGrid, which the callers run next. The first row sets the width, so no row may be
    // shorter. A '#' leaves its square as a default Cell, without a solution.
    Grid grid;
    grid.width = int(rows.first().size());
    grid.height = int(rows.size());
    grid.cells.resize(grid.width * grid.height);
    for (int y = 0; y < grid.height; ++y) {
        for (int x = 0; x < grid.width; ++x) {
            const QChar ch = rows.at(y).at(x);
            if (ch == u'_')
                grid.cell(x, y).style = NoSquare;
            else if (ch != u'#')
                grid.cell(x, y).solution = ch;
        }
    }
    for (const QString &bar : bars.split(u' ', Qt::SkipEmptyParts)) {
        // The index counts squares row by row, so 4 is the centre of a 3x3 grid. It must lie
        // within the grid.
        Cell &square = grid.cells[bar.section(u':', 0, 0).toInt()];
        for (const QChar side : bar.section(u':', 1)) {
            // Sides are added to the style, so "0:TL" sets two bars on one square. Any letter
            // other than T, L or B counts as a right bar.
            square.style |= side == u'T'   ? BarTop
                            : side == u'L' ? BarLeft
                            : side == u'B' ? BarBottom
                                           : BarRight;
        }
    }
    return grid;
}

const QStringList open3{QStringLiteral("CAT"), QStringLiteral("ORE"), QStringLiteral("WED")};

} // namespace

// Checks that bars end words just as blocks do, first in the word list that finishGrid makes and
// then in cursor keys and word switching, which have to follow the same words.
class TestGridWords : public QObject
{
    Q_OBJECT

private slots:
    void words_data();
    void words();
    void fileNumbers_data();
    void fileNumbers();
    void cursorFollowsBars_data();
    void cursorFollowsBars();
    void tapsFollowBars();
};

void TestGridWords::words_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("bars");
    QTest::addColumn<QString>("words");
    QTest::addColumn<QString>("marks");

    QTest::newRow("no bars") << open3 << ""
                             << "1A CAT |1D COW |2D ARE |3D TED |4A ORE |5A WED "
                             << "";
    // C is left alone before the bar, and a single square is no word, so 1 has a down word only.
    // The A behind the bar now starts both AT and ARE as number 2. The marks show the bar from
    // both of its squares.
    QTest::newRow("bar splits a row") << open3 << "0:R"
                                      << "1D COW |2A AT |2D ARE |3D TED |4A ORE |5A WED "
                                      << "b0R b1L";
    QTest::newRow("bar given on the far square") << open3 << "1:L"
                                                 << "1D COW |2A AT |2D ARE |3D TED |4A ORE |5A WED "
                                                 << "b0R b1L";
    QTest::newRow("bar given on both squares") << open3 << "0:R 1:L"
                                               << "1D COW |2A AT |2D ARE |3D TED |4A ORE |5A WED "
                                               << "b0R b1L";
    // The bar is under R, so ARE shrinks to AR. The E below it stands alone and starts no down
    // word.
    QTest::newRow("bar across a column") << open3 << "4:B"
                                         << "1A CAT |1D COW |2D AR |3D TED |4A ORE |5A WED "
                                         << "b4B b7T";
    // Under the bar, E and D form a new down word whose start takes number 2, which moves WED to
    // 3.
    QTest::newRow("bars and a block") << QStringList{"CAT", "O#E", "WED"} << "2:B"
                                      << "1A CAT |1D COW |2D ED |3A WED "
                                      << "b2B b5T";
    // A bar on the outer edge has no square on its far side, so the marks stay on squares 0 and 8
    // alone.
    QTest::newRow("bars on the edge change nothing")
        << open3 << "0:TL 8:BR"
        << "1A CAT |1D COW |2D ARE |3D TED |4A ORE |5A WED "
        << "b0TL b8BR";
    QTest::newRow("no square is no word") << QStringList{"CA_", "OR_", "WED"} << ""
                                          << "1A CA |1D COW |2D ARE |3A OR |4A WED "
                                          << "";
}

void TestGridWords::words()
{
    QFETCH(QStringList, rows);
    QFETCH(QString, bars);
    Grid grid = barredGrid(rows, bars);
    QCOMPARE(finishGrid(grid, {}), LoadError::None);
    QTEST(wordsOf(grid), "words");
    QTEST(marksOf(grid), "marks");
}

void TestGridWords::fileNumbers_data()
{
    QTest::addColumn<QList<int>>("given"); // square -> number, in pairs
    QTest::addColumn<QString>("words");

    // Words start on squares 0, 1, 2, 3 and 6. As each has a number, 7 to 11 replace the standard
    // 1 to 5.
    QTest::newRow("every start numbered: kept")
        << QList<int>{0, 7, 1, 8, 2, 9, 3, 10, 6, 11}
        << "7A CAT |7D COW |8D ARE |9D TED |10A ORE |11A WED ";
    // Squares 3 and 6 start words but have no number, so 7, 8 and 9 are dropped as well instead of
    // being mixed with standard numbers.
    QTest::newRow("a start unnumbered: standard")
        << QList<int>{0, 7, 1, 8, 2, 9} << "1A CAT |1D COW |2D ARE |3D TED |4A ORE |5A WED ";
}

void TestGridWords::fileNumbers()
{
    QFETCH(QList<int>, given);
    Grid grid = barredGrid(open3, {});
    for (int i = 0; i + 1 < given.size(); i += 2)
        grid.cells[given.at(i)].number = quint16(given.at(i + 1));
    QCOMPARE(finishGrid(grid, {}), LoadError::None);
    QTEST(wordsOf(grid), "words");
}

void TestGridWords::cursorFollowsBars_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    // The key is stored as an int and cast back when it is applied, so CursorKey needs no metatype
    // for the table.
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("after"); // "x,y answer"

    // CAT / ORE / WED with a bar right of C and one under R.
    QTest::newRow("typing stops at the bar") << 2 << 0 << int(CursorKey::Letter) << "2,0 AT";
    // R is the last square of AR, so the cursor stays on (1, 1) instead of crossing to the E
    // below.
    QTest::newRow("typing down stops at the bar") << 1 << 1 << int(CursorKey::Letter) << "1,1 AR";
    QTest::newRow("right over the bar, into the across word")
        << 0 << 0 << int(CursorKey::Right) << "1,0 AT";
    // The arrow crosses the bar to (1, 2), but the E there is in no down word, so the cursor takes
    // WED.
    QTest::newRow("down over the bar, into the across word there")
        << 1 << 1 << int(CursorKey::Down) << "1,2 WED";
    QTest::newRow("next word") << 0 << 0 << int(CursorKey::NextWord) << "1,0 AT";
}

void TestGridWords::cursorFollowsBars()
{
    Grid grid = barredGrid(open3, QStringLiteral("0:R 4:B"));
    QCOMPARE(finishGrid(grid, {}), LoadError::None);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(int, key);
    const Cell &start = grid.cell(x, y);
    // The word along the key's own direction where there is one.
    const bool down = key == int(CursorKey::Down) || (x == 1 && y == 1) || (x == 0 && y == 0);
    // An index of -1 means no word in that direction. The corner C has no across word, so its rows
    // must start in COW; the row at (2, 0) starts in AT.
    const int word = down && start.downIndex >= 0 ? start.downIndex : start.acrossIndex;
    const CursorStep step = applyCursorKey(grid, {x, y, word}, CursorKey(key), u'X');
    // Comparing the word's answer as well as the square shows which word the cursor took, without
    // relying on word indices.
    QTEST(QStringLiteral("%1,%2 %3")
              .arg(step.cursor.x)
              .arg(step.cursor.y)
              .arg(grid.answer(step.cursor.word)),
          "after");
}

void TestGridWords::tapsFollowBars()
{
    Grid grid = barredGrid(open3, QStringLiteral("0:R 4:B"));
    QCOMPARE(finishGrid(grid, {}), LoadError::None);
    // The bar leaves the corner square in its down word only: taps never pick an across word.
    const Cell &corner = grid.cell(0, 0);
    QCOMPARE(corner.acrossIndex, -1);
    QCOMPARE(grid.answer(toggledWord(corner, corner.downIndex)), QStringLiteral("COW"));
    // Without a current word the corner must still give COW, as the across index of -1 would not
    // be a valid word for answer().
    QCOMPARE(grid.answer(toggledWord(corner, -1)), QStringLiteral("COW"));
    // Above the bar under R the crossing alternates between AR and ORE.
    const Cell &middle = grid.cell(1, 1);
    // With no current word the across word is preferred; from ORE the next switch gives AR, the
    // down word cut short by the bar.
    QCOMPARE(grid.answer(toggledWord(middle, -1)), QStringLiteral("ORE"));
    QCOMPARE(grid.answer(toggledWord(middle, middle.acrossIndex)), QStringLiteral("AR"));
}

QTEST_GUILESS_MAIN(TestGridWords)
#include "tst_gridwords.moc"
