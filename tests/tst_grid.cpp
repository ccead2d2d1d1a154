// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/fixtures.h"
#include "puzzle/grid.h"

#include <QTest>

// Exercises the grid model's texts, word positions, solution checks and saved progress on tiny
// grids built by gridFromRows, where a letter is a square's solution and a dot a blocked square. A
// slot named with _data fills a table, and the slot of the same name runs once per row, fetching
// the columns by name. Entries are written through one accessor and read back through another, so
// a fault in either side shows. Each slot builds its own grids, so no state passes between tests
// and their order does not matter.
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
    void solvedFromASquare_data();
    void solvedFromASquare();
    void clearTwice();
    void rebusTextsOfACopy();
    void wordEntryGroups_data();
    void wordEntryGroups();
    void progressOfRebusEntries_data();
    void progressOfRebusEntries();
};

namespace {

// Walks the word from its first square, adding k to x for an across word and to y for a down word.
// One string per square keeps a rebus entry such as STAR apart from its neighbours. The word must
// be a valid index into grid.words.
QStringList entryTexts(const Grid &grid, int word)
{
    QStringList texts;
    const Word &w = grid.words.at(word);
    for (int k = 0; k < w.length; ++k)
        texts << grid.cell(w.across ? w.x + k : w.x, w.across ? w.y : w.y + k).entryText();
    return texts;
}

} // namespace

void TestGrid::wordsAtTheEdges_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("word");
    QTest::addColumn<QString>("answer");
    // A down word filling column 0 from top to bottom, beside blocked squares.
    QTest::newRow("down column 0") << QStringList{"A..", "B..", "C.."} << 0 << "ABC";
    QTest::newRow("only row") << QStringList{"CAT"} << 0 << "CAT";
    // The word's last square is index 3 of a grid four wide, so letters written past it by index
    // would land in the second row.
    QTest::newRow("ends at right edge") << QStringList{".DOG", "...."} << 0 << "DOG";
}

void TestGrid::wordsAtTheEdges()
{
    QFETCH(QStringList, rows);
    QFETCH(int, word);
    QFETCH(QString, answer);
    Grid grid = gridFromRows(rows);
    QCOMPARE(grid.answer(word), answer);

    // Three letters too many: CAT becomes CATXYZ, which must be cut at the word's length. For the
    // down word the surplus would lie below the last row.
    grid.setText(word, answer + QStringLiteral("XYZ"));
    QCOMPARE(grid.getText(word), answer);
    // Nothing beyond the word changed: every other square is still empty.
    int filled = 0;
    // An empty square holds a blank, not a null character, so each comparison adds 1 for a filled
    // square and 0 for an empty one. All three table rows must end at 3.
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
    // Squares past the end of the text keep their letters: XY over QRST gives XYST.
    QTest::newRow("shorter keeps the rest") << "XY"
                                            << "XYST";
    QTest::newRow("empty changes nothing") << ""
                                           << "QRST";
    // A blank is written like a letter: A C over QRST empties the second square, and T stays
    // because the text has ended.
    QTest::newRow("blank empties its square") << "A C"
                                              << "A CT";
}

void TestGrid::setTextLengths()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    Grid grid = gridFromRows({"ABCD"});
    // Filling the word first makes an untouched square show its old letter, which a blank grid
    // could not tell from a cleared one.
    grid.setText(0, QStringLiteral("QRST"));
    grid.setText(0, text);
    QCOMPARE(grid.getText(0), expected);
}

void TestGrid::getTextKeepsBlanks()
{
    Grid grid = gridFromRows({"ANT"});
    // The entries are set directly, so the middle square stays blank. The text must be "A T"
    // rather than "AT", because a character's position stands for its square.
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
    // Positions count from 1: the T at (2, 0) is third in CAT and first in TOP.
    QCOMPARE(grid.getCharNum(2, 0, 0), 3);
    QCOMPARE(grid.getCharNum(2, 0, down), 1);
    QCOMPARE(grid.getCharNum(2, 2, down), 3);
    // Zero means that the square is not in the given word, which is why positions cannot start at
    // 0.
    QCOMPARE(grid.getCharNum(0, 0, down), 0);
    QCOMPARE(grid.getCharNum(0, 2, 0), 0);
}

void TestGrid::solvedPuzzle()
{
    // With no squares there is none that could be wrong, so an empty grid counts as solved.
    QVERIFY(Grid().solvedPuzzle());
    // The blocked square at (1, 1) never gets an entry, yet the grid must end up solved, so
    // blocked squares have to be skipped.
    Grid grid = gridFromRows({"AB", "C."});
    QVERIFY(!grid.solvedPuzzle());
    grid.setText(0, QStringLiteral("AB"));
    grid.cell(0, 1).entry = u'c';
    QVERIFY(!grid.solvedPuzzle()); // case counts
    grid.cell(0, 1).entry = u'C';
    QVERIFY(grid.solvedPuzzle());
}

void TestGrid::solvedFromASquare_data()
{
    // Squares are numbered row by row: A is 0, B 1, C 2 and D 3.
    QTest::addColumn<QStringList>("entries"); // over the solution AB / CD
    QTest::addColumn<int>("from");
    QTest::addColumn<bool>("solved");
    QTest::addColumn<int>("wrong"); // where `from` is left
    QTest::newRow("all right") << QStringList{"AB", "CD"} << 2 << true << 2;
    // From 2 the search passes C and D, wraps round and stops at the wrong square 0.
    QTest::newRow("wrong before the start") << QStringList{"xB", "CD"} << 2 << false << 0;
    QTest::newRow("wrong after the start") << QStringList{"AB", "Cx"} << 1 << false << 3;
    QTest::newRow("wrong at the start") << QStringList{"Ax", "xD"} << 1 << false << 1;
    QTest::newRow("the first wrong from the start") << QStringList{"xB", "xx"} << 3 << false << 3;
    QTest::newRow("wrapping to the first") << QStringList{"xB", "Cx"} << 3 << false << 3;
    QTest::newRow("blank") << QStringList{"AB", " D"} << 3 << false << 2;
    // A start outside the grid counts as square 0: the search passes A and B and stops at 2. The
    // next row does the same with -1.
    QTest::newRow("start beyond the grid") << QStringList{"AB", "xD"} << 99 << false << 2;
    QTest::newRow("start before the grid") << QStringList{"Ax", "CD"} << -1 << false << 1;
    // Without a wrong square the start is left as given, even when it lies outside the grid.
    QTest::newRow("all right, start beyond") << QStringList{"AB", "CD"} << 99 << true << 99;
}

void TestGrid::solvedFromASquare()
{
    QFETCH(QStringList, entries);
    QFETCH(int, from);
    QFETCH(bool, solved);
    QFETCH(int, wrong);
    Grid grid = gridFromRows({"AB", "CD"});
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 2; ++x)
            grid.cell(x, y).setEntry(entries.at(y).at(x));
    }
    // The call changes its argument to report the wrong square, so it needs a variable of its own.
    qsizetype start = from;
    QCOMPARE(grid.solvedPuzzle(start), solved);
    // The call without a start must give the same verdict, since the start affects which wrong
    // square is found and not whether there is one.
    QCOMPARE(grid.solvedPuzzle(), solved);
    QCOMPARE(start, qsizetype(wrong));
}

void TestGrid::clearTwice()
{
    Grid grid = gridFromRows({"AB", "CD"});
    grid.clearGrid();
    // The second call meets a grid that is already empty and must leave it so.
    grid.clearGrid();
    QCOMPARE(grid.width, 0);
    QCOMPARE(grid.height, 0);
    QCOMPARE(grid.numWords, 0);
    QVERIFY(grid.cells.isEmpty());
    QVERIFY(grid.words.isEmpty());
    QVERIFY(grid.info.isEmpty());
}

void TestGrid::wordEntryGroups_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("squares");
    QTest::addColumn<QString>("shown"); // wordEntry afterwards

    QTest::newRow("group fills one square")
        << "C[STAR]TS" << QStringList{"C", "STAR", "T", "S"} << "C[STAR]TS";
    // Brackets are written back just for entries of several letters, so [A] is shown as a plain A.
    QTest::newRow("group of one letter") << "[A]BCD" << QStringList{"A", "B", "C", "D"} << "ABCD";
    // The space inside the brackets is dropped and the group takes one square; the other three
    // stay blank.
    QTest::newRow("spaces inside a group")
        << "[S T]" << QStringList{"ST", " ", " ", " "} << "[ST]   ";
    QTest::newRow("empty group blanks its square")
        << "A[]CD" << QStringList{"A", " ", "C", "D"} << "A CD";
    // Without a closing bracket there is no group, so [ takes the first square, and A and B the
    // next two.
    QTest::newRow("unclosed bracket is a character")
        << "[AB" << QStringList{"[", "A", "B", " "} << "[AB ";
    QTest::newRow("groups past the word's end")
        << "ABCD[EF]" << QStringList{"A", "B", "C", "D"} << "ABCD";
}

void TestGrid::wordEntryGroups()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, squares);
    QFETCH(QString, shown);

    Grid grid = gridFromRows({"ABCD"});
    grid.setWordEntry(0, typed);
    QCOMPARE(entryTexts(grid, 0), squares);
    QCOMPARE(grid.wordEntry(0), shown);
    // getText keeps one character per square: the first letter of a group.
    QCOMPARE(grid.getText(0).size(), 4);
    QCOMPARE(grid.getText(0).at(0), squares.at(0).at(0));
    // One letter written over a rebus entry replaces it whole.
    grid.setText(0, QStringLiteral("WXYZ"));
    QCOMPARE(grid.wordEntry(0), QStringLiteral("WXYZ"));
}

// Copies of a grid (undo, the fuzz checks) share the rebus texts until one changes them.
void TestGrid::rebusTextsOfACopy()
{
    Grid grid = gridFromRows({"AB", "CD"});
    grid.cells[0].setEntry(QStringLiteral("STAR"));
    grid.cells[1].setSolutionRebus(QStringLiteral("BEE"));
    grid.cells[1].setEntry(QStringLiteral("BEE"));

    // The copy is taken after the texts are set and before they change, so a text still shared
    // after a write would show up in the original.
    Grid copy = grid;
    copy.cells[0].setEntry(QStringLiteral("MOON"));
    // An empty text removes the rebus solution, and the square falls back to its single letter B
    // from the fixture.
    copy.cells[1].setSolutionRebus(QString());
    copy.cells[1].setEntry(QChar(u'B'));

    QCOMPARE(grid.cells.at(0).entryText(), QStringLiteral("STAR"));
    QCOMPARE(grid.cells.at(1).solutionText(), QStringLiteral("BEE"));
    QVERIFY(grid.cells.at(1).isRight());
    QVERIFY(grid.hasRebus());
    QCOMPARE(copy.cells.at(0).entryText(), QStringLiteral("MOON"));
    QCOMPARE(copy.cells.at(1).solutionText(), QStringLiteral("B"));
    QVERIFY(copy.cells.at(1).entryRebus().isEmpty());
    // The copy still has MOON as an entry, so hasRebus must go by the solutions and not by the
    // entries.
    QVERIFY(!copy.hasRebus());

    // One letter ends a rebus entry; the rebus solution stays.
    grid.cells[1].setEntry(QChar(u'E'));
    QCOMPARE(grid.cells.at(1).entryText(), QStringLiteral("E"));
    QCOMPARE(grid.cells.at(1).solutionRebus(), QStringLiteral("BEE"));
    QVERIFY(!grid.cells.at(1).isRight());
}

void TestGrid::progressOfRebusEntries_data()
{
    QTest::addColumn<QStringList>("entries"); // square texts in row order
    QTest::addColumn<QString>("state");

    // Without multi-letter entries the string is what it always was.
    QTest::newRow("single letters") << QStringList{"K", " ", "T", " ", "A", " "} << "K.T.A.,3";
    // The square string holds just the first letter, S, and the whole text follows as r1, where 1
    // is the square's index in row order.
    QTest::newRow("rebus entry") << QStringList{"K", "STAR", "T", " ", "A", " "}
                                 << "KST.A.,3;r1=STAR";
    // The text is percent-encoded as UTF-8, so a semicolon or equals sign in an entry cannot be
    // taken for a separator.
    QTest::newRow("two rebus entries, text to encode")
        << QStringList{"K", " ", "T", " ", QStringLiteral("\u00c9;=%"), "HEART"}
        << "K.T.\u00c9H,3;r4=%C3%89%3B%3D%25;r5=HEART";
}

void TestGrid::progressOfRebusEntries()
{
    QFETCH(QStringList, entries);
    QFETCH(QString, state);

    Grid grid = gridFromRows({"KIT", ".AB"});
    // A blank in the table becomes an empty text, which clears the square; entryText reports such
    // a square as a blank again. Index 3 is the blocked square.
    for (int i = 0; i < entries.size(); ++i)
        grid.cells[i].setEntry(entries.at(i) == QLatin1String(" ") ? QString() : entries.at(i));
    QCOMPARE(grid.progressString(3), state);

    Grid fresh = gridFromRows({"KIT", ".AB"});
    // The number after the comma comes back as the return value, while the entries go into the
    // fresh grid.
    QCOMPARE(fresh.applyProgress(state), 3);
    for (int i = 0; i < entries.size(); ++i)
        QCOMPARE(fresh.cells.at(i).entryText(), entries.at(i));
    QCOMPARE(fresh.progressString(3), state);
}

// Runs the slots under a QCoreApplication, without a GUI. The moc output is included below because
// the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestGrid)
#include "tst_grid.moc"
