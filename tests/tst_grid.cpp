#include "support/fixtures.h"
#include "puzzle/grid.h"

#include <QTest>

class TestGrid : public QObject
{
    Q_OBJECT
private slots:
    void wordsAtTheEdges_data();
    void wordsAtTheEdges();
    void setTextLengths_data();
    void setTextLengths();
    void getTextKeepsBlanks();
    void charNumAtCrossing();
    void solvedPuzzle();
    void clearTwice();
};

void TestGrid::wordsAtTheEdges_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("word");
    QTest::addColumn<QString>("answer");
    // A down word filling column 0 from top to bottom, beside blocked squares.
    QTest::newRow("down column 0") << QStringList{"A..", "B..", "C.."} << 0 << "ABC";
    QTest::newRow("only row") << QStringList{"CAT"} << 0 << "CAT";
    QTest::newRow("ends at right edge") << QStringList{".DOG", "...."} << 0 << "DOG";
}

void TestGrid::wordsAtTheEdges()
{
    QFETCH(QStringList, rows);
    QFETCH(int, word);
    QFETCH(QString, answer);
    Grid grid = gridFromRows(rows);
    QCOMPARE(grid.words.at(word).answer, answer);

    grid.setText(word, answer + QStringLiteral("XYZ"));
    QCOMPARE(grid.getText(word), answer);
    // Nothing beyond the word changed: every other square is still empty.
    int filled = 0;
    for (const Cell &c : grid.cells)
        filled += c.entry != u' ';
    QCOMPARE(filled, answer.size());
}

void TestGrid::setTextLengths_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("longer") << "ABCDEF"
                            << "ABCD";
    QTest::newRow("shorter keeps the rest") << "XY"
                                            << "XYST";
    QTest::newRow("empty changes nothing") << ""
                                           << "QRST";
    QTest::newRow("blank empties its square") << "A C"
                                              << "A CT";
}

void TestGrid::setTextLengths()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    Grid grid = gridFromRows({"ABCD"});
    grid.setText(0, QStringLiteral("QRST"));
    grid.setText(0, text);
    QCOMPARE(grid.getText(0), expected);
}

void TestGrid::getTextKeepsBlanks()
{
    Grid grid = gridFromRows({"ANT"});
    grid.cell(0, 0).entry = u'A';
    grid.cell(2, 0).entry = u'T';
    QCOMPARE(grid.getText(0), QStringLiteral("A T"));
}

void TestGrid::charNumAtCrossing()
{
    // Across word 0 at (0, 0); the down word starting at (2, 0) crosses it.
    Grid grid = gridFromRows({"CAT", "..O", "..P"});
    QCOMPARE(grid.words.at(0).across, true);
    const int down = 1;
    QCOMPARE(grid.words.at(down).x, 2);
    QCOMPARE(grid.words.at(down).across, false);
    QCOMPARE(grid.getCharNum(2, 0, 0), 3);
    QCOMPARE(grid.getCharNum(2, 0, down), 1);
    QCOMPARE(grid.getCharNum(2, 2, down), 3);
    QCOMPARE(grid.getCharNum(0, 0, down), 0);
    QCOMPARE(grid.getCharNum(0, 2, 0), 0);
}

void TestGrid::solvedPuzzle()
{
    QVERIFY(Grid().solvedPuzzle());
    Grid grid = gridFromRows({"AB", "C."});
    QVERIFY(!grid.solvedPuzzle());
    grid.setText(0, QStringLiteral("AB"));
    grid.cell(0, 1).entry = u'c';
    QVERIFY(!grid.solvedPuzzle()); // case counts
    grid.cell(0, 1).entry = u'C';
    QVERIFY(grid.solvedPuzzle());
}

void TestGrid::clearTwice()
{
    Grid grid = gridFromRows({"AB", "CD"});
    grid.clearGrid();
    grid.clearGrid();
    QCOMPARE(grid.width, 0);
    QCOMPARE(grid.height, 0);
    QCOMPARE(grid.numWords, 0);
    QVERIFY(grid.cells.isEmpty());
    QVERIFY(grid.words.isEmpty());
    QVERIFY(grid.info.isEmpty());
}

QTEST_GUILESS_MAIN(TestGrid)
#include "tst_grid.moc"
