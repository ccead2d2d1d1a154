// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/fixtures.h"
#include "puzzle/grid.h"
#include "puzzle/lockedsolution.h"
#include "puzzle/solvingaids.h"
#include "puzzle/solvingclock.h"

#include <QTest>

// Checking, revealing and pencilling over the model, the marks in the progress string, the
// marks and time a .puz brings, and the solving clock.
class TestSolvingAids : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls a slot ending in _data before the slot it is named for, which then runs once
    // for each row added there.
    void check_data();
    void check();
    void reveal_data();
    void reveal();
    void lockedGridUntouched();
    void writing_data();
    void writing();
    void changedSquares();
    void progressRoundTrip_data();
    void progressRoundTrip();
    void progressWithoutMarks();
    void progressFieldsFromOutside_data();
    void progressFieldsFromOutside();
    void fileMarksAndTime_data();
    void fileMarksAndTime();
    void clock();
    void clockText_data();
    void clockText();
};

namespace {

// CAT / O.E / WET with TEA as the rebus of square 2 (whose letter is T).
PuzSource rebusSource(const QStringList &player)
{
    PuzSource source = puzFromRows({"CAT", "O.E", "WET"});
    // The map leads from square 2 to key 0, and the table from key 0 to TEA. Squares are numbered
    // row by row from 0, so square 2 ends CAT.
    source.rebusMap = {{2, 0}};
    source.rebusTable = {{0, QStringLiteral("TEA")}};
    source.playerRows = player;
    return source;
}

// The marks of every square in hex, "-" for none: "30,-,40".
QString marksText(const Grid &grid)
{
    QStringList texts;
    // Goes by the cells and not by the marks, since the marks list is empty on an unmarked grid
    // and the text still needs one field a square.
    for (int i = 0; i < grid.cells.size(); ++i)
        texts << (grid.marksAt(i) ? QString::number(grid.marksAt(i), 16) : QStringLiteral("-"));
    return texts.join(u',');
}

// The entries in square order, with "#" for a block, which is told by its blank solution. Trimming
// turns an empty square into nothing between the commas: CA- / -.- / --- gives "C,A,,,#,,,,".
QString entriesText(const Grid &grid)
{
    QStringList texts;
    for (const Cell &c : grid.cells)
        texts << (c.solution == u' ' ? QStringLiteral("#") : c.entryText().trimmed());
    return texts.join(u',');
}

// Unscoped, so that the int taken from a data column can be switched on directly.
enum Scope { Square0, Square2, Word0, Puzzle };

QList<int> squaresOf(const Grid &grid, int scope)
{
    switch (scope) {
    case Square0:
        return {0};
    case Square2:
        return {2};
    case Word0:
        return squaresOfWord(grid, 0);
    // Puzzle ends here, and so does a number that is no Scope.
    default:
        return openSquares(grid);
    }
}

} // namespace

void TestSolvingAids::check_data()
{
    QTest::addColumn<QStringList>("player");
    QTest::addColumn<int>("scope");
    QTest::addColumn<int>("wrong");
    QTest::addColumn<QString>("marks");

    QTest::newRow("right letters and empty squares: no marks at all")
        << QStringList{"CA-", "-.-", "WE-"} << int(Puzzle) << 0 << "-,-,-,-,-,-,-,-,-";
    // 30 is 20 (wrong now) with 10 (was wrong), and a check sets both. The Z on square 6 is wrong
    // too, but it lies outside word 0, so it is neither counted nor marked.
    QTest::newRow("a word with two wrong letters")
        << QStringList{"XAY", "O.E", "ZET"} << int(Word0) << 2 << "30,-,30,-,-,-,-,-,-";
    QTest::newRow("the letter only")
        << QStringList{"XAY", "O.E", "ZET"} << int(Square0) << 1 << "30,-,-,-,-,-,-,-,-";
    // X for C, Q for E and Z for W make the three. The empty square 2 is not a wrong one.
    QTest::newRow("the whole grid")
        << QStringList{"XA-", "O.Q", "ZET"} << int(Puzzle) << 3 << "30,-,-,-,-,30,30,-,-";
    QTest::newRow("rebus: its first letter counts")
        << QStringList{"CAT", "-.-", "---"} << int(Square2) << 0 << "-,-,-,-,-,-,-,-,-";
}

void TestSolvingAids::check()
{
    QFETCH(QStringList, player);
    QFETCH(int, scope);
    QFETCH(int, wrong);
    QFETCH(QString, marks);
    Grid grid = gridFromSource(rebusSource(player));
    // The call returns the count and writes the marks into the grid, so both are compared.
    QCOMPARE(checkSquares(grid, squaresOf(grid, scope)), wrong);
    QCOMPARE(marksText(grid), marks);
    // A grid that never had a wrong letter keeps no marks at all.
    QCOMPARE(grid.marks.isEmpty(), wrong == 0);
}

void TestSolvingAids::reveal_data()
{
    QTest::addColumn<QStringList>("player");
    QTest::addColumn<QString>("rebusEntry"); // the entry of square 2, when several letters
    QTest::addColumn<int>("scope");
    QTest::addColumn<int>("revealed");
    QTest::addColumn<QString>("entries");
    QTest::addColumn<QString>("marks");

    // X becomes C and the empty square TEA, two in all. Square 0 gets 40 and not 50, because X had
    // not been checked and so carried no was-wrong bit.
    QTest::newRow("a wrong and an empty square, a right one unmarked")
        << QStringList{"XA-", "-.-", "---"} << "" << int(Word0) << 2 << "C,A,TEA,,#,,,,"
        << "40,-,40,-,-,-,-,-,-";
    QTest::newRow("a right letter marks nothing")
        << QStringList{"CA-", "-.-", "---"} << "" << int(Square0) << 0 << "C,A,,,#,,,,"
        << "-,-,-,-,-,-,-,-,-";
    // TEN shares its first letter with TEA, yet an entry of several letters has to match the whole
    // text to pass as right.
    QTest::newRow("a rebus entry is revealed whole")
        << QStringList{"---", "-.-", "---"} << "TEN" << int(Square2) << 1 << ",,TEA,,#,,,,"
        << "-,-,40,-,-,-,-,-,-";
    // A lone T is right, so filling in TEA gives nothing away: the count stays 0 and no mark is
    // set.
    QTest::newRow("a rebus square's right first letter becomes the whole text, unmarked")
        << QStringList{"--T", "-.-", "---"} << "" << int(Square2) << 0 << ",,TEA,,#,,,,"
        << "-,-,-,-,-,-,-,-,-";
}

void TestSolvingAids::reveal()
{
    QFETCH(QStringList, player);
    QFETCH(QString, rebusEntry);
    QFETCH(int, scope);
    QFETCH(int, revealed);
    QFETCH(QString, entries);
    QFETCH(QString, marks);
    Grid grid = gridFromSource(rebusSource(player));
    // The player's rows have one character a square, so a longer entry can be set only once the
    // grid is built.
    if (!rebusEntry.isEmpty())
        grid.cells[2].setEntry(rebusEntry);
    QCOMPARE(revealSquares(grid, squaresOf(grid, scope)), revealed);
    QCOMPARE(entriesText(grid), entries);
    QCOMPARE(marksText(grid), marks);
}

void TestSolvingAids::lockedGridUntouched()
{
    PuzSource source = puzFromRows({"CAT", "ORE", "WET"});
    // With this key the grid comes out locked, and the same number opens it further down.
    source.lockKey = 1066;
    source.playerRows = QStringList{"XXX", "---", "---"};
    Grid grid = gridFromSource(source);
    QVERIFY(grid.locked);
    // -1 says that the work was refused. It must stay distinct from 0, which means that nothing
    // was wrong or nothing needed revealing.
    QCOMPARE(checkSquares(grid, openSquares(grid)), -1);
    QCOMPARE(revealSquares(grid, openSquares(grid)), -1);
    QVERIFY(grid.marks.isEmpty());
    // Square 3 was empty in the player's rows, so a blank here shows that no letter was written.
    QCOMPARE(grid.cells.at(3).entry, QChar(u' '));

    // Unlocked, both work on the real letters.
    QVERIFY(unlockSolution(grid, 1066));
    QCOMPARE(checkSquares(grid, squaresOfWord(grid, 0)), 3);
    QCOMPARE(revealSquares(grid, {0}), 1);
    QCOMPARE(grid.cells.at(0).entry, QChar(u'C'));
    // The check gave square 0 the marks 30. Revealing it takes off 20, keeps 10 and adds 40, which
    // makes 50.
    QCOMPARE(marksText(grid), QStringLiteral("50,30,30,-,-,-,-,-,-"));

    // A full grid of the right letters counts as solved while locked, with or without marks.
    Grid full = gridFromSource(source);
    // Built from the same source, this grid is still locked and starts with XXX in its top row, so
    // the loop overwrites those letters as well.
    for (int i = 0; i < full.cells.size(); ++i)
        full.cells[i].setEntry(QStringLiteral("CATOREWET").at(i));
    full.setMarks(0, MarkPencil);
    QVERIFY(full.solvedPuzzle());
}

void TestSolvingAids::writing_data()
{
    QTest::addColumn<quint8>("before");
    QTest::addColumn<QString>("letter"); // "" empties the square
    QTest::addColumn<bool>("pencil");
    QTest::addColumn<bool>("autoCheck");
    // What noteWrittenSquare leaves, for a letter that differs from the one before. The next
    // column is for noteRewrittenSquare.
    QTest::addColumn<quint8>("after");
    QTest::addColumn<quint8>("afterSameLetter"); // the square held the letter already

    const quint8 wrong = MarkWrong | MarkWasWrong;
    // The wrong bit goes because the letter changed, not because C is right: the automatic check
    // is off in this row. Writing the same letter again tells nothing new, so both bits stay.
    QTest::newRow("a changed wrong letter keeps the was-wrong mark")
        << wrong << "C" << false << false << quint8(MarkWasWrong) << wrong;
    QTest::newRow("in pencil") << quint8(0) << "Q" << true << false << quint8(MarkPencil)
                               << quint8(MarkPencil);
    QTest::newRow("written over in pen") << quint8(MarkPencil | MarkWasWrong) << "Q" << false
                                         << false << quint8(MarkWasWrong) << quint8(MarkWasWrong);
    QTest::newRow("emptied in pencil: nothing pencilled")
        << quint8(MarkPencil) << "" << true << false << quint8(0) << quint8(0);
    QTest::newRow("checked as it goes in: wrong")
        << quint8(0) << "Q" << false << true << wrong << wrong;
    QTest::newRow("checked as it goes in: right")
        << quint8(0) << "C" << false << true << quint8(0) << quint8(0);
    // The check adds its bits beside the pencil bit: 01 with 30 gives 31.
    QTest::newRow("a pencilled wrong letter checked")
        << quint8(0) << "Q" << true << true << quint8(wrong | MarkPencil)
        << quint8(wrong | MarkPencil);
    QTest::newRow("revealed stays for good") << quint8(MarkRevealed) << "Q" << false << false
                                             << quint8(MarkRevealed) << quint8(MarkRevealed);
}

void TestSolvingAids::writing()
{
    QFETCH(quint8, before);
    QFETCH(QString, letter);
    QFETCH(bool, pencil);
    QFETCH(bool, autoCheck);
    QFETCH(quint8, after);
    QFETCH(quint8, afterSameLetter);
    Grid grid = gridFromRows({"CAT", "O.E", "WET"});
    // Setting 0 on a grid without marks must not create the list, or the emptiness check below
    // would fail for rows that start and end at 0.
    grid.setMarks(0, before);
    grid.cells[0].setEntry(letter);
    // The call is not given the letter. It has to be in the square already, as the automatic check
    // judges what the square holds.
    noteWrittenSquare(grid, 0, EntryWay{pencil, autoCheck});
    QCOMPARE(grid.marksAt(0), after);
    // The list stays once it has held a mark, even when the last bit is gone: the row from
    // MarkPencil to 0 ends with a list of zeros.
    QCOMPARE(grid.marks.isEmpty(), before == 0 && after == 0);

    Grid again = gridFromRows({"CAT", "O.E", "WET"});
    again.setMarks(0, before);
    again.cells[0].setEntry(letter);
    noteRewrittenSquare(again, 0, EntryWay{pencil, autoCheck});
    QCOMPARE(again.marksAt(0), afterSameLetter);
}

void TestSolvingAids::changedSquares()
{
    Grid grid = gridFromSource(rebusSource({"CA-", "-.-", "---"}));
    // QList shares its data until one side is written to, so this copy keeps the old entries when
    // the grid's cells change below.
    const QList<Cell> before = grid.cells;
    // The :: is needed, as the test slot of the same name hides the free function inside this
    // class.
    QVERIFY(::changedSquares(grid, before).isEmpty());
    grid.cells[0].setEntry(QChar(u'C')); // the same letter again
    grid.cells[2].setEntry(QStringLiteral("TEA"));
    grid.cells[8].setEntry(QChar(u'X'));
    // The extra parentheses keep the macro from splitting its arguments at the comma within the
    // braces.
    QCOMPARE(::changedSquares(grid, before), (QList<int>{2, 8}));
    // Another grid's cells compare as nothing changed.
    QVERIFY(::changedSquares(grid, gridFromRows({"CA"}).cells).isEmpty());
}

void TestSolvingAids::progressRoundTrip_data()
{
    QTest::addColumn<QList<int>>("marked"); // square, bits, square, bits...
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("tail"); // what follows "CXTEA" + ",1" and the rebus field

    // Squares are written in decimal and bits in hex without a prefix, so 0x11 on square 8 becomes
    // 8:11. The time is in plain seconds.
    QTest::newRow("marks, pencil and time")
        << QList<int>{1, 0x30, 2, 0x40, 8, 0x11} << 754 << ";m=1:30,2:40,8:11;t=754";
    // A time of 0 writes no t field, just as a grid without marks writes no m field.
    QTest::newRow("marks without time") << QList<int>{0, 0x10} << 0 << ";m=0:10";
    QTest::newRow("marks all gone again") << QList<int>{0, 0} << 61 << ";t=61";
}

void TestSolvingAids::progressRoundTrip()
{
    QFETCH(QList<int>, marked);
    QFETCH(int, seconds);
    QFETCH(QString, tail);
    Grid grid = gridFromSource(rebusSource({"CX-", "-.-", "---"}));
    grid.cells[2].setEntry(QStringLiteral("TEA"));
    for (int i = 0; i + 1 < marked.size(); i += 2)
        grid.setMarks(marked.at(i), quint8(marked.at(i + 1)));
    grid.elapsedSeconds = seconds;
    const QString state = grid.progressString(1);
    // The first part has one character a square, with a dot for a blank or a block. TEA shows
    // there as its first letter T, and r2 carries the whole text for square 2. The 1 is the word
    // number passed in.
    QCOMPARE(state, QStringLiteral("CXT......,1;r2=TEA") + tail);

    // Starts without player letters, so what it holds afterwards can only come from the string.
    Grid restored = gridFromSource(rebusSource({}));
    QCOMPARE(restored.applyProgress(state), std::optional<int>(1));
    QCOMPARE(marksText(restored), marksText(grid));
    QCOMPARE(restored.elapsedSeconds, seconds);
    QCOMPARE(entriesText(restored), entriesText(grid));
    QCOMPARE(restored.progressString(1), state);
}

void TestSolvingAids::progressWithoutMarks()
{
    // A string saved before marks and time were stored: it loads as it did, takes the marks
    // the file brought away and keeps the file's time.
    PuzSource source = rebusSource({});
    source.marks = {{0, 0x40}};
    source.timer = "300,0";
    Grid grid = gridFromSource(source);
    QCOMPARE(grid.marksAt(0), quint8(MarkRevealed));
    const QString old = QStringLiteral("CAT......,2;r2=TEA");
    QCOMPARE(grid.applyProgress(old), std::optional<int>(2));
    // A string without an m field means no marks, so the file's revealed mark on square 0 goes
    // too.
    QVERIFY(grid.marks.isEmpty());
    // A missing t field, unlike a missing m field, leaves the value as it was.
    QCOMPARE(grid.elapsedSeconds, 300);
    QCOMPARE(grid.cells.at(2).entryText(), QStringLiteral("TEA"));
    // With no mark used, the string is that of old followed only by the time.
    QCOMPARE(grid.progressString(2), old + QStringLiteral(";t=300"));
    // With the time at 0 as well, the string is the same as in the older form, character for
    // character.
    grid.elapsedSeconds = 0;
    QCOMPARE(grid.progressString(2), old);
}

void TestSolvingAids::progressFieldsFromOutside_data()
{
    QTest::addColumn<QString>("fields");
    QTest::addColumn<QString>("marks");
    QTest::addColumn<int>("seconds");

    // Of ff the known bits 40, 20, 10 and 01 stay, which is 71. Square 4 is the block, 9 is one
    // past the last square, and the other two numbers are no squares.
    QTest::newRow("unknown bits dropped, blocks and far squares left out")
        << ";m=0:ff,4:30,9:30,99999999999:1,-1:1"
        << "71,-,-,-,-,-,-,-,-" << 7;
    // Each broken piece is passed over by itself: a square that is no number, bits that are not
    // hex, a missing colon or an empty side.
    QTest::newRow("pieces that do not read") << ";m=x:1,1:zz,2,:,3:;t=abc"
                                             << "-,-,-,-,-,-,-,-,-" << 7;
    QTest::newRow("negative time") << ";t=-5;m="
                                   << "-,-,-,-,-,-,-,-,-" << 7;
    QTest::newRow("a time past an int") << ";t=99999999999"
                                        << "-,-,-,-,-,-,-,-,-" << 7;
    // The t fields come before m here, so the fields are not tied to the order in which they are
    // written.
    QTest::newRow("the last time counts") << ";t=1;t=2;m=8:1"
                                          << "-,-,-,-,-,-,-,-,1" << 2;
}

void TestSolvingAids::progressFieldsFromOutside()
{
    QFETCH(QString, fields);
    QFETCH(QString, marks);
    QFETCH(int, seconds);
    Grid grid = gridFromRows({"CAT", "O.E", "WET"});
    // Set beforehand to tell a refused time from one read as 0: a row that expects 7 says that its
    // t field changed nothing.
    grid.elapsedSeconds = 7;
    // A bad field does not spoil the rest: the letters and the word number are still taken, and
    // the call reports success.
    QCOMPARE(grid.applyProgress(QStringLiteral("CAT......,0") + fields), std::optional<int>(0));
    QCOMPARE(marksText(grid), marks);
    QCOMPARE(grid.elapsedSeconds, seconds);
    QCOMPARE(grid.getText(0), QStringLiteral("CAT"));
}

void TestSolvingAids::fileMarksAndTime_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<QByteArray>("timer"); // empty: no LTIM section
    QTest::addColumn<quint8>("marks");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("seconds");

    QTest::newRow("none") << 0 << QByteArray() << quint8(0) << "" << 0;
    // The seconds stand before the comma. The part after it does not alter them, as 95,1 and 95,0
    // both give 95.
    QTest::newRow("was wrong, stopped timer")
        << 0x10 << QByteArray("95,1") << quint8(0x10) << "was-wrong" << 95;
    QTest::newRow("wrong now counts as once wrong")
        << 0x20 << QByteArray("95,0") << quint8(0x30) << "wrong" << 95;
    // 80 is split off into the cell's circle and 70 remains as marks. Revealed outranks wrong in
    // the name. A timer without a comma still reads.
    QTest::newRow("revealed over wrong, circled kept")
        << 0xf0 << QByteArray("12") << quint8(0x70) << "revealed" << 12;
    QTest::newRow("a timer that does not read")
        << 0x40 << QByteArray("soon,0") << quint8(0x40) << "revealed" << 0;
    QTest::newRow("a negative timer") << 0 << QByteArray("-3,0") << quint8(0) << "" << 0;
}

void TestSolvingAids::fileMarksAndTime()
{
    QFETCH(int, flags);
    QFETCH(QByteArray, timer);
    QFETCH(quint8, marks);
    QFETCH(QString, shown);
    QFETCH(int, seconds);
    PuzSource source = puzFromRows({"CAT", "O.E", "WET"});
    source.marks = {{3, quint8(flags)}, {4, 0x70}}; // square 4 is a block
    source.timer = QString::fromLatin1(timer);
    const Grid grid = gridFromSource(source);
    QCOMPARE(grid.marksAt(3), marks);
    QCOMPARE(markName(grid.marksAt(3)), shown);
    QCOMPARE(grid.marksAt(4), quint8(0));
    QCOMPARE(grid.cells.at(3).circled, bool(flags & 0x80));
    // The source lists flags for two squares in each row, yet zero flags and the block's dropped
    // 70 must not bring a marks list into being.
    QCOMPARE(grid.marks.isEmpty(), marks == 0);
    QCOMPARE(grid.elapsedSeconds, seconds);
}

void TestSolvingAids::clock()
{
    // Starts away from 0, so a clock that showed the source's raw time instead of the time passed
    // would be caught.
    qint64 now = 5000;
    SolvingClock clock;
    // The clock reads this variable by reference, so now has to be declared first and outlive it.
    clock.setSource([&now] { return now; });
    QCOMPARE(clock.seconds(), 0);
    now += 3000; // stopped: nothing counts
    QCOMPARE(clock.seconds(), 0);
    clock.setRunning(true);
    now += 1500;
    QCOMPARE(clock.seconds(), 1);
    // 1500 ms have run, so the next full second, 2000, is 500 away.
    QCOMPARE(clock.msToNextSecond(), 500);
    clock.setRunning(false);
    now += 60000;
    QCOMPARE(clock.seconds(), 1);
    clock.setRunning(true);
    now += 600;
    // The half second from before the stop counts: 1500 + 600 = 2100 ms. Had stopping cut it to
    // whole seconds, 1600 ms would show 1.
    QCOMPARE(clock.seconds(), 2);
    // Setting the time drops the 100 ms left over from 2100. Were they kept, the 999 ms that
    // follow would already show 755.
    clock.setSeconds(754);
    now += 999;
    QCOMPARE(clock.seconds(), 754);
    now += 1;
    QCOMPARE(clock.seconds(), 755);
    now -= 10000; // a clock going back takes nothing away from what was gathered before
    // The source is now 9000 ms behind where it stood when 754 was set. That stretch counts as 0,
    // not as minus 9 seconds.
    QCOMPARE(clock.seconds(), 754);
}

void TestSolvingAids::clockText_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << 0 << "0:00";
    QTest::newRow("under a minute") << 59 << "0:59";
    QTest::newRow("minutes") << 754 << "12:34";
    QTest::newRow("an hour") << 3600 << "1:00:00";
    // 3725 is 3600 + 2 * 60 + 5. The minutes get two digits once there are hours before them.
    QTest::newRow("past an hour") << 3725 << "1:02:05";
    // There is no field for days: 90061 is 25 * 3600 + 61, and the hours run on past 24.
    QTest::newRow("a day") << 90061 << "25:01:01";
}

void TestSolvingAids::clockText()
{
    QFETCH(int, seconds);
    QFETCH(QString, text);
    QCOMPARE(::clockText(seconds), text);
}

// Nothing here opens a window, so a QCoreApplication is enough and the test needs no display.
QTEST_GUILESS_MAIN(TestSolvingAids)
#include "tst_solvingaids.moc"
