// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/fixtures.h"
#include "puzzle/grid.h"
#include "puzzle/gridcommands.h"
#include "puzzle/readers.h"

#include <QTest>

using RebusTexts = QMap<int, QString>;

namespace {

// Indexes come out in ascending order, so the result can be compared directly with a literal list
// such as {0, 8}.
QList<int> circledSquares(const Grid &grid)
{
    QList<int> squares;
    for (int i = 0; i < grid.cells.size(); ++i) {
        if (grid.cells.at(i).circled)
            squares << i;
    }
    return squares;
}

// A square counts as a rebus when its text is not empty, whatever its length: a lone "T" on a T
// square is listed too. Ordinary squares are absent from the map rather than mapped to an empty
// text.
RebusTexts rebusSolutions(const Grid &grid)
{
    RebusTexts texts;
    for (int i = 0; i < grid.cells.size(); ++i) {
        if (!grid.cells.at(i).solutionRebus().isEmpty())
            texts.insert(i, grid.cells.at(i).solutionRebus());
    }
    return texts;
}

// Each square's entry as text, blocked squares as '#', empty ones as '-'.
QStringList entryTexts(const Grid &grid)
{
    QStringList texts;
    // The solution is tested before the entry, so a block reads '#' whatever its entry holds.
    for (const Cell &c : grid.cells)
        texts << (c.solution == u' ' ? QStringLiteral("#")
                  : c.entry == u' '  ? QStringLiteral("-")
                                     : c.entryText());
    return texts;
}

// Squares are numbered row by row from 0, so in this grid square 0 is C, 2 the T of CAT, 4 the R
// of ORE, 6 the W and 8 the T of WET. The rebus texts and expected indexes in the tests rely on
// these places.
PuzSource catGrid()
{
    return puzFromRows({"CAT", "ORE", "WET"});
}

} // namespace

// Two table-driven tests. One writes puzzles to bytes, changes some of the bytes, and checks what
// readPuz makes of the extra sections; the other plays one rebus square and checks which entries
// count as right. Qt pairs each test with the function of the same name ending in _data, so the
// two must be renamed together.
class TestPuzSections : public QObject
{
    Q_OBJECT
private slots:
    void sections_data();
    void sections();
    void rebusSquarePlays_data();
    void rebusSquarePlays();
};

// A row fills a PuzSource, lets writePuz turn it into bytes and lists what the reader must find in
// them. The variable source is reused down the function, so a row that is to start clean has to
// assign it anew first. Column names and types must match the QFETCH calls in sections().
void TestPuzSections::sections_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QList<int>>("circled");
    QTest::addColumn<RebusTexts>("rebus");
    QTest::addColumn<QString>("notes");
    QTest::addColumn<QStringList>("entries");

    const QStringList empty = QStringList(9, QStringLiteral("-"));
    PuzSource source = catGrid();
    QTest::newRow("nothing extra")
        << writePuz(source) << QList<int>() << RebusTexts() << QString() << empty;

    source = catGrid();
    // The map gives square 4 the key 0, and the table gives key 0 the text ROSE. The text starts
    // with R, the letter the main grid has on that square.
    source.rebusMap = {{4, 0}};
    source.rebusTable = {{0, QStringLiteral("ROSE")}};
    QTest::newRow("rebus map and table")
        << writePuz(source) << QList<int>() << RebusTexts{{4, "ROSE"}} << QString() << empty;

    source = catGrid();
    // Square 0 leads through key 12 to CAR and square 8 through key 3 to TEA. Keys of different
    // widths in one table show that the reader takes the number and not a fixed count of
    // characters.
    source.rebusMap = {{0, 12}, {8, 3}};
    source.rebusTable = {{3, QStringLiteral("TEA")}, {12, QStringLiteral("CAR")}};
    QTest::newRow("one- and two-digit keys")
        << writePuz(source) << QList<int>() << RebusTexts{{0, "CAR"}, {8, "TEA"}} << QString()
        << empty;

    // A digit standing for a word ("3" for THREE): a rebus square all the same.
    source = catGrid();
    source.rebusMap = {{4, 0}, {8, 1}};
    source.rebusTable = {{0, QStringLiteral("3")}, {1, QStringLiteral("T")}};
    QTest::newRow("one-character texts")
        << writePuz(source) << QList<int>() << RebusTexts{{4, "3"}, {8, "T"}} << QString() << empty;

    // The header counts clue strings the grid has no words for: they come before the notes.
    source = catGrid();
    // The grid has six words, three across and three down, so these two strings come after the
    // last clue that belongs to a word. A reader that took the clue count from the grid would
    // mistake "Spare clue" for the notes.
    source.clues << QStringLiteral("Spare clue") << QStringLiteral("Another");
    source.notes = QStringLiteral("Read me");
    source.circled = {2};
    source.rebusMap = {{4, 0}};
    source.rebusTable = {{0, QStringLiteral("ROSE")}};
    QTest::newRow("more clue strings than words")
        << writePuz(source) << QList<int>{2} << RebusTexts{{4, "ROSE"}} << QStringLiteral("Read me")
        << empty;
    // The source is kept from the row above on purpose: the circle and the rebus must still be
    // found when the string between the spare clues and the sections is empty.
    source.notes.clear();
    QTest::newRow("more clue strings than words, no notes")
        << writePuz(source) << QList<int>{2} << RebusTexts{{4, "ROSE"}} << QString() << empty;

    // A map value that names no table entry leaves an ordinary square.
    source = catGrid();
    // Key 5 is missing from the table, so square 0 is left out of the expected map, while square 2
    // still gets TOP through key 1.
    source.rebusMap = {{0, 5}, {2, 1}};
    source.rebusTable = {{1, QStringLiteral("TOP")}};
    QTest::newRow("key with no table entry")
        << writePuz(source) << QList<int>() << RebusTexts{{2, "TOP"}} << QString() << empty;

    // Square 4 is the block in the middle. It is circled in the file but missing from the expected
    // list, so the reader has to drop a circle on a block and keep those on 0 and 8.
    source = puzFromRows({"CAT", "O.E", "WET"});
    source.circled = {0, 4, 8};
    QStringList blocked = empty;
    blocked[4] = QStringLiteral("#");
    QTest::newRow("circles, one on a block")
        << writePuz(source) << QList<int>{0, 8} << RebusTexts() << QString() << blocked;

    source = catGrid();
    source.notes = QStringLiteral("PLEASE SEE NOTEPAD\r\nBefore solving");
    source.circled = {3};
    QTest::newRow("notes before sections")
        << writePuz(source) << QList<int>{3} << RebusTexts()
        << QStringLiteral("PLEASE SEE NOTEPAD\r\nBefore solving") << empty;

    // Older writers leave the notes string out and go on with the sections at once.
    source = catGrid();
    source.circled = {5};
    QByteArray noNotes = writePuz(source);
    // The notes are empty here, so the single byte before the section name is the string's
    // terminator. Taking it out removes the whole string, and the section name then stands where
    // the notes would start.
    noNotes.remove(noNotes.indexOf("GEXT") - 1, 1);
    QTest::newRow("sections without a notes string")
        << noNotes << QList<int>{5} << RebusTexts() << QString() << empty;

    source = catGrid();
    // The X on square 4 is a wrong answer and the e on square 7 is in lower case; both must come
    // back as saved, since reading neither corrects nor capitalises the fill.
    source.playerRows = QStringList{"C-T", "OXE", "-e-"};
    QTest::newRow("saved fill") << writePuz(source) << QList<int>() << RebusTexts() << QString()
                                << QStringList{"C", "-", "T", "O", "X", "E", "-", "e", "-"};

    source = catGrid();
    source.playerRows = QStringList{"C-T", "ORE", "---"};
    source.rebusMap = {{4, 0}};
    source.rebusTable = {{0, QStringLiteral("ROSE")}};
    // The longer texts take the place of what the player rows hold: R on square 4 becomes ROSE and
    // the empty square 6 becomes WA. Square 6 has no rebus solution, so a solver's text must be
    // read there too without making the square a rebus in the expected map.
    source.rebusFill = {{4, QStringLiteral("ROSE")}, {6, QStringLiteral("WA")}};
    QTest::newRow("rebus fill") << writePuz(source) << QList<int>() << RebusTexts{{4, "ROSE"}}
                                << QString()
                                << QStringList{"C", "-", "T", "O", "ROSE", "E", "WA", "-", "-"};

    // Player grid letters on blocks and the section's own checksum do not matter.
    source = puzFromRows({"CAT", "O.E", "WET"});
    source.playerRows = QStringList{"---", "-X-", "---"};
    source.circled = {0};
    QByteArray badSum = writePuz(source);
    // A section starts with a four-character name and a two-byte length, so offset 6 is the first
    // byte of its checksum.
    badSum[badSum.indexOf("GEXT") + 6] = char(0x55);
    QTest::newRow("bad section checksum, letter on a block")
        << badSum << QList<int>{0} << RebusTexts() << QString() << blocked;

    // A section longer than the rest of the file is not read.
    source = catGrid();
    source.circled = {1};
    // With the trailer emptied, the circle section ends the file and the three bytes cut come off
    // it. The puzzle itself must still load without an error, just without its circle.
    source.trailer.clear();
    QTest::newRow("cut section") << writePuz(source).chopped(3) << QList<int>() << RebusTexts()
                                 << QString() << empty;
}

void TestPuzSections::sections()
{
    QFETCH(QByteArray, file);
    QFETCH(QList<int>, circled);
    // The alias is needed here: the comma in QMap<int, QString> would split the macro's arguments.
    QFETCH(RebusTexts, rebus);
    QFETCH(QString, notes);
    QFETCH(QStringList, entries);

    Grid grid;
    QCOMPARE(readPuz(file, grid), LoadError::None);
    QCOMPARE(circledSquares(grid), circled);
    QCOMPARE(rebusSolutions(grid), rebus);
    QCOMPARE(grid.notes, notes);
    QCOMPARE(entryTexts(grid), entries);
    QCOMPARE(grid.hasRebus(), !rebus.isEmpty());
    // The main grid's letters stay the answers; a rebus square's letter is its first.
    QCOMPARE(grid.answer(0), QStringLiteral("CAT"));
    QCOMPARE(grid.info, QStringLiteral("Title\nAuthor\nNotice"));
    // Words count from 0 and the fixture's clue texts from 1, so with six words clue(5) must be
    // "Clue 6". Checking the last one shows that spare clue strings have not shifted the clues.
    QCOMPARE(grid.clue(grid.numWords - 1), QStringLiteral("Clue %1").arg(grid.numWords));
}

// An entry is right when it is the whole text or the square's own letter. Other parts of the text
// are wrong: for ROSE, both RO and O fail.
void TestPuzSections::rebusSquarePlays_data()
{
    QTest::addColumn<QString>("rebus");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("right");

    const QString rose = QStringLiteral("ROSE");
    const QString three = QStringLiteral("3");
    QTest::newRow("whole text") << rose << "ROSE" << true;
    QTest::newRow("first letter") << rose << "R" << true;
    QTest::newRow("part of the text") << rose << "RO" << false;
    QTest::newRow("another letter") << rose << "O" << false;
    QTest::newRow("empty") << rose << "" << false;
    // The square's letter R stands for the digit's word.
    QTest::newRow("digit") << three << "3" << true;
    QTest::newRow("digit, the square's letter") << three << "R" << true;
    QTest::newRow("digit, another one") << three << "4" << false;
    QTest::newRow("digit, spelt out") << three << "THREE" << false;
}

void TestPuzSections::rebusSquarePlays()
{
    QFETCH(QString, rebus);
    QFETCH(QString, entry);
    QFETCH(bool, right);

    PuzSource source = catGrid();
    source.rebusMap = {{4, 0}};
    source.rebusTable = {{0, rebus}};
    Grid grid = gridFromSource(source);
    // The rest of the grid is filled correctly first, so whether the puzzle is solved depends on
    // square 4 alone. It gets its plain letter here and the row's entry just after.
    for (int w = 0; w < grid.numWords; ++w)
        grid.setText(w, grid.answer(w));
    grid.cells[4].setEntry(entry);
    QCOMPARE(grid.cells.at(4).isRight(), right);
    QCOMPARE(grid.solvedPuzzle(), right);
    QCOMPARE(grid.cells.at(4).solutionText(), rebus);

    // Solving fills in the whole text, and that counts.
    solveEntries(grid);
    QCOMPARE(grid.cells.at(4).entryText(), rebus);
    QVERIFY(grid.solvedPuzzle());
}

// Reading and playing a grid needs no windows, so a main without a GUI application is enough.
QTEST_GUILESS_MAIN(TestPuzSections)
#include "tst_puzsections.moc"
