// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/fixtures.h"
#include "puzzle/grid.h"
#include "puzzle/gridcommands.h"

#include <QTest>

// Reset and Solve on the grid.
class TestGridCommands : public QObject
{
    Q_OBJECT
private slots:
    void commands_data();
    void commands();
};

// The strings list the nine squares row by row, followed by the word number, which neither command
// changes. In the cross just the centre, index 4, is blocked, so the solved form is "CATA.OBOX".
void TestGridCommands::commands_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("before"); // a progress string
    QTest::addColumn<QString>("reset");  // the progress afterwards
    QTest::addColumn<QString>("solve");

    const QStringList cross{"CAT", "A.O", "BOX"};
    QTest::newRow("empty grid") << cross << ".........,0"
                                << ".........,0"
                                << "CATA.OBOX,0";
    // X at index 1 and Q at index 8 are wrong; solving overwrites them as well as filling the
    // gaps.
    QTest::newRow("partly filled, some wrong") << cross << "CXT.....Q,3"
                                               << ".........,3"
                                               << "CATA.OBOX,3";
    QTest::newRow("already solved") << cross << "CATA.OBOX,1"
                                    << ".........,1"
                                    << "CATA.OBOX,1";
    // A letter that a progress string put on a blocked square goes with either command.
    QTest::newRow("letter on a blocked square") << cross << "....Z....,0"
                                                << ".........,0"
                                                << "CATA.OBOX,0";
    QTest::newRow("lower case entries") << QStringList{"AB"} << "ab,0"
                                        << "..,0"
                                        << "AB,0";
}

void TestGridCommands::commands()
{
    QFETCH(QStringList, rows);
    QFETCH(QString, before);
    QFETCH(QString, reset);
    QFETCH(QString, solve);

    Grid grid = gridFromRows(rows);
    // The word number is not kept in the grid, so it is held here and handed back to
    // progressString below.
    const std::optional<int> word = grid.applyProgress(before);
    QVERIFY(word);

    // Each command works on its own copy, so solving does not start from a grid that was just
    // reset.
    Grid resetGrid = grid;
    resetEntries(resetGrid);
    QCOMPARE(resetGrid.progressString(*word), reset);
    // Resetting empties the entries but keeps the puzzle's words, unlike clearGrid.
    QCOMPARE(resetGrid.words.size(), grid.words.size());

    Grid solvedGrid = grid;
    solveEntries(solvedGrid);
    QCOMPARE(solvedGrid.progressString(*word), solve);
    QVERIFY(solvedGrid.solvedPuzzle());
}

QTEST_GUILESS_MAIN(TestGridCommands)
#include "tst_gridcommands.moc"
