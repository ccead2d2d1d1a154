// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/board.h"
#include "support/boardfixture.h"
#include "support/fixtures.h"

#include <QComboBox>
#include <QTemporaryDir>
#include <QTest>

// The progress string of a loaded Board: what getState writes and what setState accepts.
class TestProgress : public QObject
{
    Q_OBJECT
private slots:
    // A Board keeps progress in the settings, and the puzzles here share the name grid.puz. Fresh
    // settings per row keep one row's progress out of the next.
    void init() { isolateSettings(); }
    void roundTrip();
    void setState_data();
    void setState();

private:
    // Writes the rows as a .puz file and opens that, so a Board gets its grid by the normal way of
    // loading. The file is overwritten on each call, which is fine because its name does not
    // matter here.
    bool load(Board &board, const QStringList &rows);

    QTemporaryDir dir;
};

namespace {

// One character per square, row after row. Blocks and empty squares both show as a space.
QString entries(const Board &board)
{
    QString text;
    for (const Cell &c : board.grid().cells)
        text += c.entry;
    return text;
}

// Puts a capital letter into an empty square by real input: rotating it forward.
void rotateTo(Board &board, int x, int y, QChar letter)
{
    // Stops as soon as the letter appears. The limit leaves room for a full round of the 26
    // capitals and ends the loop if the letter does not come up, so the test then fails and does
    // not hang.
    for (int step = 0; step < 27 && board.grid().cell(x, y).entry != letter; ++step)
        board.requestRotateEntry(x, y, 1);
}

} // namespace

bool TestProgress::load(Board &board, const QStringList &rows)
{
    return board.load(
        DocLnk(writeFixture(dir, QStringLiteral("grid.puz"), writePuz(puzFromRows(rows)))));
}

void TestProgress::roundTrip()
{
    // Four words: KAT and AB across, AA and TB down.
    const QStringList rows{"KAT", ".AB"};
    Board board;
    QVERIFY(load(board, rows));
    // With four words, index 3 below is the last valid one. A different count would make the later
    // index checks meaningless.
    QCOMPARE(boardWordList(board)->count(), 4);
    rotateTo(board, 0, 0, u'K');
    rotateTo(board, 2, 0, u'T');
    rotateTo(board, 1, 1, u'A');
    boardWordList(board)->setCurrentIndex(3);
    const QString state = board.getState();
    // One character per square, then a comma and the current word. K, T and A sit at indices 0, 2
    // and 4; the block at 3 and the empty squares at 1 and 5 are all written as '.'.
    QCOMPARE(state, QStringLiteral("K.T.A.,3"));
    QCOMPARE(entries(board), QStringLiteral("K T A "));

    Board fresh;
    QVERIFY(load(fresh, rows));
    // A newly loaded grid starts at word 0, so the 3 found below must come from setState and not
    // from loading.
    QCOMPARE(boardWordList(fresh)->currentIndex(), 0);
    fresh.setState(state);
    QCOMPARE(entries(fresh), QStringLiteral("K T A "));
    QCOMPARE(boardWordList(fresh)->currentIndex(), 3);
    QCOMPARE(fresh.getState(), state);
}

void TestProgress::setState_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("entries"); // after applying; the grid starts as "QQQQQQ"
    QTest::addColumn<int>("word");        // current word after applying; it starts as 1

    const QStringList grid3x2{"ABC", "DEF"}; // words 0-4
    const QStringList grid2x3{"AB", "CD", "EF"};
    const QStringList grid4x2{"ABCD", "EFGH"};
    const QString untouched = QStringLiteral("QQQQQQ");

    // The number of squares counts, not the shape: six characters fit both a 3x2 and a 2x3 grid.
    // '.' stands for an empty square and clears the Q that was there.
    QTest::newRow("3x2 takes 6 squares") << grid3x2 << "AB.D.F,2"
                                         << "AB D F" << 2;
    QTest::newRow("2x3 takes 6 squares") << grid2x3 << "AB.D.F,2"
                                         << "AB D F" << 2;
    // Eight squares need the comma at position 8, but this text is just eight characters long. The
    // whole state is refused, so neither letters nor current word change.
    QTest::newRow("4x2 refuses 6 squares") << grid4x2 << "AB.D.F,2"
                                           << "QQQQQQQQ" << 1;
    QTest::newRow("4x2 refuses 9 squares") << grid4x2 << "ABCDEFGHI,2"
                                           << "QQQQQQQQ" << 1;
    QTest::newRow("no comma") << grid3x2 << "ABCDEF2" << untouched << 1;
    QTest::newRow("comma last") << grid3x2 << "ABCDEF," << untouched << 1;
    QTest::newRow("empty") << grid3x2 << "" << untouched << 1;
    // An index that cannot be read does not cost the player the letters: they are applied and the
    // current word becomes 0. The next two rows, "2x" and ",2", count as unreadable too.
    QTest::newRow("index not a number") << grid3x2 << "ABCDEF,x"
                                        << "ABCDEF" << 0;
    QTest::newRow("index with trailing text") << grid3x2 << "ABCDEF,2x"
                                              << "ABCDEF" << 0;
    QTest::newRow("second comma") << grid3x2 << "ABCDEF,,2"
                                  << "ABCDEF" << 0;
    // Valid indices are 0 to 4. A readable number outside them leaves the current word as it was,
    // which is 1 here, unlike unreadable text, which gives 0.
    QTest::newRow("index beyond the words") << grid3x2 << "ABCDEF,5"
                                            << "ABCDEF" << 1;
    QTest::newRow("negative index") << grid3x2 << "ABCDEF,-1"
                                    << "ABCDEF" << 1;
    // 4294967296 is 2 to the power 32. Cut down to 32 bits it would turn into 0, a valid word, so
    // the expected 1 shows that it is not cut.
    QTest::newRow("index beyond int") << grid3x2 << "ABCDEF,4294967296"
                                      << "ABCDEF" << 1;
    QTest::newRow("any character, no case change") << grid3x2 << "a1?xÄ ,4"
                                                   << "a1?xÄ " << 4;
    // A comma typed into a square: the grid's own comma is the one after the squares.
    QTest::newRow("comma in a square") << grid3x2 << "A,C,.F,3"
                                       << "A,C, F" << 3;
}

void TestProgress::setState()
{
    QFETCH(QStringList, rows);
    QFETCH(QString, state);
    QFETCH(QString, entries);
    QFETCH(int, word);
    Board board;
    QVERIFY(load(board, rows));
    // Progress restored earlier.
    board.setState(QString(board.grid().cells.size(), u'Q') + QStringLiteral(",1"));
    QCOMPARE(::entries(board), QString(board.grid().cells.size(), u'Q'));

    board.setState(state);
    QCOMPARE(::entries(board), entries);
    QCOMPARE(boardWordList(board)->currentIndex(), word);
}

QTEST_MAIN(TestProgress)
#include "tst_progress.moc"
