// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/board.h"
#include "support/boardfixture.h"
#include "support/fixtures.h"
#include "puzzle/grid.h"
#include "puzzle/readers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// QTest::addColumn and QFETCH keep each value in a data table under its meta type, so LoadError
// has to be registered before it can be a column.
Q_DECLARE_METATYPE(LoadError)

char *toString(LoadError error)
{
    // Indexed by the enumerator's integer value, so the names must stand in the enum's order,
    // starting at 0. A new enumerator needs its name at the matching place, or failures are
    // reported under the wrong one.
    static const char *const names[] = {
        "None",           "Unreadable", "InvalidHeader", "InvalidHeaderOrType", "InvalidSize",
        "InvalidContent", "Malformed",  "TooLarge",      "Declarations"};
    // QCOMPARE releases the text with delete[], so it must get a heap copy and not the literal
    // itself.
    return qstrdup(names[int(error)]);
}

namespace {

// A file made of the given lines, each ended by a line feed.
QByteArray tpz(const QByteArrayList &lines)
{
    // join() puts line feeds only between the lines, so the last one needs its own. An empty last
    // item therefore gives a real empty line: {"a", ""} becomes "a", two line feeds.
    return lines.join('\n') + '\n';
}

// The solutions row by row, '.' for a blocked square.
QStringList solutionRows(const Grid &grid)
{
    QStringList rows;
    for (int y = 0; y < grid.height; ++y) {
        QString row;
        for (int x = 0; x < grid.width; ++x) {
            const QChar solution = grid.cell(x, y).solution;
            // A square whose solution is a space counts as blocked here, even inside a word: the
            // answer "A B" gives "A.B".
            row += solution == u' ' ? QChar(u'.') : solution;
        }
        rows << row;
    }
    return rows;
}

// Each word as "x,y,A|D,answer,clue".
QStringList wordTexts(const Grid &grid)
{
    QStringList texts;
    for (int w = 0; w < grid.numWords; ++w) {
        const Word &word = grid.words.at(w);
        // The position is that of the word's first letter, not of its clue square: RAT with clue
        // square 0,0 and code ES gives "0,1,A,RAT,Rodent". Answer and clue go into one arg() call,
        // which fills both places in a single pass, so a percent sign and digit in an answer are
        // not taken for a place to fill.
        texts << QStringLiteral("%1,%2,%3,%4,%5")
                     .arg(word.x)
                     .arg(word.y)
                     .arg(QChar(word.across ? u'A' : u'D'))
                     .arg(grid.answer(w), grid.clue(w));
    }
    return texts;
}

// The indexes the squares must carry for the grid's words: each word marks the squares of
// its answer, a later word of the same direction taking over the squares they share.
void compareIndexes(const Grid &grid)
{
    QList<Cell> expected(grid.width * grid.height);
    // Going through the words in file order lets a later one overwrite. With ABC at x 0 and BCD at
    // x 1 in a row of four, the across indexes come out as 0, 1, 1, 1. Squares that no word covers
    // keep the indexes of a default Cell.
    for (int w = 0; w < grid.words.size(); ++w) {
        const Word &word = grid.words.at(w);
        for (int k = 0; k < word.length; ++k) {
            const int x = word.across ? word.x + k : word.x;
            const int y = word.across ? word.y : word.y + k;
            Cell &square = expected[y * grid.width + x];
            (word.across ? square.acrossIndex : square.downIndex) = w;
        }
    }
    // A failing QCOMPARE returns from this helper only, not from the test that called it, so the
    // call belongs at the end of a test. The entry must still be a space: the letters of the file
    // go into the solution, not into what the player has filled in.
    for (int i = 0; i < expected.size(); ++i) {
        QCOMPARE(grid.cells.at(i).acrossIndex, expected.at(i).acrossIndex);
        QCOMPARE(grid.cells.at(i).downIndex, expected.at(i).downIndex);
        QCOMPARE(grid.cells.at(i).entry, QChar(u' '));
    }
}

QStringList blockedRows(int width, int height)
{
    return QStringList(height, QString(width, u'.'));
}

// Adds a row for a file that must load. The values are streamed in the order of the columns set up
// in files_data(), which must exist by then. The defaults stand for a file without words and
// without comments.
void loaded(const char *name, const QByteArray &data, const QStringList &rows,
            const QStringList &words = {}, const QString &info = QString())
{
    QTest::newRow(name) << data << LoadError::None << rows << words << info;
}

// Adds a row for a file that must be refused with the given error. The last three columns still
// need values, but files() returns before it looks at them.
void refused(const char *name, const QByteArray &data, LoadError error)
{
    QTest::newRow(name) << data << error << QStringList() << QStringList() << QString();
}

// The lines of a 3 x 3 file whose entries follow a title comment and the size line.
QByteArray tiny(const QByteArrayList &entries)
{
    return tpz(QByteArrayList{"# Tiny", "3,3"} + entries);
}

// KVADREL_SOURCE_DIR must be defined by the build as a string literal, since it is joined to
// "/puzzles" at compile time.
QString samplesDir()
{
    return QStringLiteral(KVADREL_SOURCE_DIR "/puzzles");
}

} // namespace

// Tests readTpz() on byte arrays built in memory and, in the last two tests, through a Board that
// loads a file from disk. files() and fieldLengths() run once for each row of their _data()
// functions; the other tests build their own input.
class TestTpzReader : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls init() before each test function and also before each data row, so no row
    // starts without it.
    void init() { isolateSettings(); }
    void files_data();
    void files();
    void workedExample();
    void fieldLengths_data();
    void fieldLengths();
    void largeGridManyEntries();
    void samples();
    void boardListsClues();
    void boardShowsRefusal();
};

void TestTpzReader::files_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<LoadError>("error");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QString>("info");

    refused("empty file", QByteArray(), LoadError::InvalidHeader);
    // The size line with its line feed is 4 bytes and the entry 13, together 17. One more letter
    // in the clue makes the 18 bytes of the next row, which load, so only the length decides here.
    refused("17 bytes, otherwise valid", "2,1\n0,0/EE/A=clue", LoadError::InvalidHeader);
    loaded("18 bytes", "2,1\n0,0/EE/A=clues", {".A"}, {"1,0,A,A,clues"});

    refused("width 0", tpz({"# A zero width", "0,5"}), LoadError::InvalidSize);
    // The title also serves as padding: this file is exactly 18 bytes long. With a shorter title
    // it would be refused as InvalidHeader before its size is looked at. The same holds for the
    // other short files here.
    refused("height 0", tpz({"# Zero height", "5,0"}), LoadError::InvalidSize);
    refused("width 256", tpz({"# Too wide", "256,10"}), LoadError::InvalidSize);
    refused("negative", tpz({"# Negative width", "-3,4"}), LoadError::InvalidSize);
    // Wrapped to 32 bits this would read as 5.
    refused("too large for int", tpz({"# Huge width", "4294967301,5"}), LoadError::InvalidSize);
    refused("one number", tpz({"# Only one number", "12"}), LoadError::InvalidSize);
    // White space may come before a number, as a later row shows, but the comma must follow the
    // first number directly.
    refused("space before the comma", tpz({"# Spaced comma", "12 ,10"}), LoadError::InvalidSize);
    refused("only comments", tpz({"# Title", "# Author Name"}), LoadError::InvalidSize);
    refused("empty line before the size", tpz({"# Empty line next", "", "3,3"}),
            LoadError::InvalidSize);
    // Only a # in the first column starts a comment. This line is therefore taken as the size line
    // and fails as one, as the empty line above does.
    refused("space and # before the size", tpz({"# Title", " # a comment", "3,3"}),
            LoadError::InvalidSize);
    loaded("255,255", tpz({"# Largest", "255,255"}), blockedRows(255, 255), {}, "Largest\n");
    // The clue square itself may lie outside the grid; only the squares of the answer must be
    // inside. Many rows below use -1,0 with EE to start a word in the first square.
    loaded("1,1 with its clue square outside", tpz({"# One", "1,1", "-1,0/EE/X=Ex"}), {"X"},
           {"0,0,A,X,Ex"}, "One\n");
    loaded("trailing text after the size", tpz({"# Trailing", "12,10 by ten"}), blockedRows(12, 10),
           {}, "Trailing\n");
    loaded("white space and signs before the numbers", tpz({"# Spaces", " \t+4,\v 2"}),
           blockedRows(4, 2), {}, "Spaces\n");
    loaded("no entry lines", tpz({"# Nothing to play", "3,3"}), blockedRows(3, 3), {},
           "Nothing to play\n");

    // Each comment adds its trimmed text and a line feed to the info, wherever it stands, and a
    // bare # adds an empty line. The words keep the order of the file: RAT comes first although
    // BAD starts higher up.
    loaded("comments everywhere",
           "# Title\n#\n3,3\n0,0/ES/RAT=Rodent\n#   Middle \t\n0,0/SE/BAD=Not good\n# End",
           {".B.", "RAT", ".D."}, {"0,1,A,RAT,Rodent", "1,0,D,BAD,Not good"},
           "Title\n\nMiddle\nEnd\n");
    loaded("last line without a line feed", "# Tiny\n3,3\n0,0/ES/RAT=Rodent", {"...", "RAT", "..."},
           {"0,1,A,RAT,Rodent"}, "Tiny\n");
    // The carriage return must go from every kind of line, or it would end up in the clue.
    loaded("CRLF line ends", "# Tiny\r\n3,3\r\n0,0/ES/RAT=Rodent\r\n", {"...", "RAT", "..."},
           {"0,1,A,RAT,Rodent"}, "Tiny\n");
    refused("empty line after the size", tpz({"# Tiny", "3,3", "", "0,0/ES/RAT=Rodent"}),
            LoadError::InvalidContent);
    // A line feed ends a line and does not start another, so one at the end of the file is fine.
    // Here a second one follows, and the empty line between them is read as an entry and refused.
    refused("empty last line", tiny({"0,0/ES/RAT=Rodent", ""}), LoadError::InvalidContent);
    refused("empty CRLF last line", "# Tiny\r\n3,3\r\n0,0/ES/RAT=Rodent\r\n\r\n",
            LoadError::InvalidContent);
    refused("space and # after the size", tiny({" # not a comment"}), LoadError::InvalidContent);

    // The first letter of a code gives the direction of the word, E for across and S for down; the
    // second gives the side of the clue square on which it starts. From 2,2 the code ES starts
    // below at 2,3 and runs across, while SE starts to the right at 3,2 and runs down. The clue
    // square stays blocked.
    loaded(
        "all six codes",
        tpz({"# Codes", "5,5", "2,2/ES/AB=es", "2,2/SS/AC=ss", "2,2/EE/DE=ee", "2,2/SE/DB=se",
             "2,2/EN/GH=en", "2,2/SW/IJ=sw"}),
        {".....", "..GH.", ".I.DE", ".JAB.", "..C.."},
        {"2,3,A,AB,es", "2,3,D,AC,ss", "3,2,A,DE,ee", "3,2,D,DB,se", "2,1,A,GH,en", "1,2,D,IJ,sw"},
        "Codes\n");
    refused("lower-case code", tiny({"0,0/es/RAT=Rodent"}), LoadError::InvalidContent);
    refused("unknown code", tiny({"0,0/NE/RAT=Rodent"}), LoadError::InvalidContent);
    // The clue square would be the first square; one repeated letter would fit there.
    refused("unknown code, repeated letter", tiny({"1,1/XY/AAA=Same"}), LoadError::InvalidContent);
    refused("code followed by a space", tiny({"0,0/ES /RAT=Rodent"}), LoadError::InvalidContent);

    // The numbers of an entry follow the rule of the size line: white space may precede each of
    // them, but the comma or slash must come right after the digits, as the next two rows show.
    loaded("white space before both numbers", tiny({" 0,\t0/ES/RAT=Rodent"}), {"...", "RAT", "..."},
           {"0,1,A,RAT,Rodent"}, "Tiny\n");
    refused("space before the first comma", tiny({"0 ,0/ES/RAT=Rodent"}),
            LoadError::InvalidContent);
    refused("space before the first slash", tiny({"0,0 /ES/RAT=Rodent"}),
            LoadError::InvalidContent);
    refused("no equals sign", tiny({"0,0/ES/RAT"}), LoadError::InvalidContent);
    refused("empty answer", tiny({"0,0/ES/=Pet"}), LoadError::InvalidContent);
    refused("empty clue", tiny({"0,0/ES/RAT="}), LoadError::InvalidContent);
    refused("empty direction", tiny({"0,0//RAT=Rodent"}), LoadError::InvalidContent);
    // The answer runs from the second slash to the first equals sign, and the clue is all that
    // follows. "A/B=x=y/z" thus splits into "A/B" and "x=y/z".
    loaded("slash in the answer, = and / in the clue", tiny({"-1,0/EE/A/B=x=y/z"}),
           {"A/B", "...", "..."}, {"0,0,A,A/B,x=y/z"}, "Tiny\n");
    loaded("clue cut at //, keeping the space", tiny({"-1,0/EE/CAT=Pet // alternative clue"}),
           {"CAT", "...", "..."}, {"0,0,A,CAT,Pet "}, "Tiny\n");
    // An entry with nothing after the equals sign is refused, but this one loads with an empty
    // clue: the check for emptiness sees the clue before it is cut at the two slashes.
    loaded("clue that is only //", tiny({"-1,0/EE/CAT=//hidden"}), {"CAT", "...", "..."},
           {"0,0,A,CAT,"}, "Tiny\n");
    loaded("space in the answer", tiny({"-1,0/EE/A B=Gap"}), {"A.B", "...", "..."},
           {"0,0,A,A B,Gap"}, "Tiny\n");
    // XYZ runs down column 1 from the top and puts Y on 1,1. The space of "A B" falls on the same
    // square and conflicts with it as another letter would.
    refused("space in the answer meeting a letter", tiny({"1,-1/SS/XYZ=Down", "-1,1/EE/A B=Gap"}),
            LoadError::InvalidContent);

    // In these four rows the clue square is inside the grid and the code steps over one edge each:
    // 0,0 with SW starts at -1,0, and 2,0 with EE at 3,0, in a grid whose last column is 2.
    refused("first square left of the grid", tiny({"0,0/SW/AB=Left"}), LoadError::InvalidContent);
    refused("first square above the grid", tiny({"0,0/EN/AB=Up"}), LoadError::InvalidContent);
    refused("first square right of the grid", tiny({"2,0/EE/A=Right"}), LoadError::InvalidContent);
    refused("first square below the grid", tiny({"0,2/SS/A=Below"}), LoadError::InvalidContent);
    // The start at 0,1 is inside, but four letters need columns 0 to 3. The next row does the same
    // downwards, with five letters from 1,0.
    refused("across answer running out", tiny({"0,0/ES/RATS=Rodents"}), LoadError::InvalidContent);
    refused("down answer running out", tiny({"0,0/SE/BADLY=Poorly"}), LoadError::InvalidContent);
    // Wrapped to 32 bits these would read as 0 and -1, and the entries would fit.
    refused("x too large for int", tiny({"4294967296,0/ES/RAT=Rodent"}), LoadError::InvalidContent);
    refused("x too small for int", tiny({"-4294967297,0/EE/RAT=Rodent"}),
            LoadError::InvalidContent);

    refused("crossing A against a", tiny({"0,0/ES/RAT=Rodent", "0,0/SE/BaD=Not good"}),
            LoadError::InvalidContent);
    loaded("later word of the same direction takes the shared squares",
           tpz({"# Overlap", "4,1", "-1,0/EE/ABC=First", "0,0/EE/BCD=Second"}), {"ABCD"},
           {"0,0,A,ABC,First", "1,0,A,BCD,Second"}, "Overlap\n");
    refused("the first failing line ends the read", tiny({"0,0/XX/A=a", "# later"}),
            LoadError::InvalidContent);
}

void TestTpzReader::files()
{
    QFETCH(QByteArray, data);
    QFETCH(LoadError, error);
    QFETCH(QStringList, rows);
    QFETCH(QStringList, words);
    QFETCH(QString, info);

    Grid grid;
    QCOMPARE(readTpz(data, grid), error);
    if (error != LoadError::None)
        return;
    // The sizes are compared before anything reads single squares, and the number of words before
    // their texts, because the helpers walk the grid by these values. A failing QCOMPARE ends the
    // test at that point. Every row that loads gives at least one line of squares, so first() has
    // something to return.
    QCOMPARE(grid.width, rows.first().size());
    QCOMPARE(grid.height, rows.size());
    QCOMPARE(grid.cells.size(), grid.width * grid.height);
    QCOMPARE(solutionRows(grid), rows);
    QCOMPARE(grid.numWords, words.size());
    QCOMPARE(wordTexts(grid), words);
    QCOMPARE(grid.info, info);
    compareIndexes(grid);
}

// Checks a small file against values written out by hand, without the helpers that files() relies
// on. RAT starts below the clue square and BAD to its right, so they cross at 1,1 on the A.
void TestTpzReader::workedExample()
{
    Grid grid;
    QCOMPARE(readTpz(tiny({"0,0/ES/RAT=Rodent", "0,0/SE/BAD=Not good"}), grid), LoadError::None);
    QCOMPARE(grid.width, 3);
    QCOMPARE(grid.height, 3);
    QCOMPARE(grid.info, QStringLiteral("Tiny\n"));
    QCOMPARE(grid.numWords, 2);
    QCOMPARE(grid.words.size(), 2);
    const Word &rat = grid.words.at(0);
    QCOMPARE(QPoint(rat.x, rat.y), QPoint(0, 1));
    QVERIFY(rat.across);
    QCOMPARE(grid.answer(0), QStringLiteral("RAT"));
    QCOMPARE(grid.clue(0), QStringLiteral("Rodent"));
    const Word &bad = grid.words.at(1);
    QCOMPARE(QPoint(bad.x, bad.y), QPoint(1, 0));
    QVERIFY(!bad.across);
    QCOMPARE(grid.answer(1), QStringLiteral("BAD"));
    QCOMPARE(grid.clue(1), QStringLiteral("Not good"));

    struct Square
    {
        char solution;
        int across;
        int down;
    };
    // Indexed by row first, then column, unlike grid.cell(x, y). The numbers are word indexes, 0
    // for RAT and 1 for BAD, with -1 where no word runs in that direction; only the crossing
    // square has both.
    const Square expected[3][3] = {
        {{' ', -1, -1}, {'B', -1, 1}, {' ', -1, -1}},
        {{'R', 0, -1}, {'A', 0, 1}, {'T', 0, -1}},
        {{' ', -1, -1}, {'D', -1, 1}, {' ', -1, -1}},
    };
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const Cell &square = grid.cell(x, y);
            const Square &want = expected[y][x];
            QCOMPARE(square.solution, QChar::fromLatin1(want.solution));
            QCOMPARE(square.acrossIndex, want.across);
            QCOMPARE(square.downIndex, want.down);
            QCOMPARE(square.entry, QChar(u' '));
        }
    }

    // BOD would put an O on 1,1, where RAT already has an A.
    QCOMPARE(readTpz(tiny({"0,0/ES/RAT=Rodent", "0,0/SE/BOD=Not good"}), grid),
             LoadError::InvalidContent);
}

void TestTpzReader::fieldLengths_data()
{
    QTest::addColumn<QByteArray>("entry");
    QTest::addColumn<LoadError>("error");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("clue");

    // The last letter differs from the rest, so a value cut one short or a wrong cut shows up in
    // the comparison. With the extra 'e' in a row below, the clue must still end in 'd'.
    const QByteArray clue1024 = QByteArray(1023, 'c') + 'd';
    const QByteArray answer255 = QByteArray(254, 'A') + 'Z';
    QTest::newRow("answer of 255") << "-1,0/EE/" + answer255 + "=Long" << LoadError::None
                                   << QString::fromLatin1(answer255) << "Long";
    // 256 letters never fit a grid of at most 255 squares a side.
    QTest::newRow("answer of 256") << "-1,0/EE/" + QByteArray(256, 'A') + "=Long"
                                   << LoadError::InvalidContent << QString() << QString();
    QTest::newRow("answer of 257") << "-1,0/EE/" + QByteArray(257, 'A') + "=Long"
                                   << LoadError::InvalidContent << QString() << QString();
    QTest::newRow("clue of 1024") << "-1,0/EE/A=" + clue1024 << LoadError::None << "A"
                                  << QString::fromLatin1(clue1024);
    QTest::newRow("clue of 1025 cut")
        << "-1,0/EE/A=" + clue1024 + 'e' << LoadError::None << "A" << QString::fromLatin1(clue1024);
    // The cut comes first: what is left of a "//" that straddles it is no "//".
    QTest::newRow("// straddling the cut") << "-1,0/EE/A=" + QByteArray(1023, 'c') + "//x"
                                           << LoadError::None << "A" << QString(1023, u'c') + u'/';
    // Both begin with the valid EE, so the code has to match as a whole; surplus letters are not
    // ignored.
    QTest::newRow("direction of 4")
        << QByteArray("-1,0/EEEE/A=x") << LoadError::InvalidContent << QString() << QString();
    QTest::newRow("direction of 5")
        << QByteArray("-1,0/EEEEE/A=x") << LoadError::InvalidContent << QString() << QString();
}

void TestTpzReader::fieldLengths()
{
    QFETCH(QByteArray, entry);
    QFETCH(LoadError, error);
    QFETCH(QString, answer);
    QFETCH(QString, clue);

    Grid grid;
    // The grid is a single row of 255 squares, and a clue square of -1,0 starts the answer at x 0,
    // so an answer of 255 letters just fills it.
    QCOMPARE(readTpz(tpz({"# Lengths", "255,1", entry}), grid), error);
    if (error != LoadError::None)
        return;
    QCOMPARE(grid.numWords, 1);
    QCOMPARE(grid.answer(0), answer);
    QCOMPARE(grid.clue(0), clue);
    QCOMPARE(grid.cell(answer.size() - 1, 0).solution, answer.back());
}

void TestTpzReader::largeGridManyEntries()
{
    // A one-letter across entry on every square of the largest grid, then a down entry
    // through every column that crosses all of them.
    constexpr int side = 255;
    // The letter depends only on the square, and both the across and the down entries take it from
    // here, so they agree at each crossing.
    auto letter = [](int x, int y) { return char('A' + (x + y) % 26); };
    QByteArray data = "# Large\n255,255\n";
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x)
            data += QByteArray::number(x - 1) + ',' + QByteArray::number(y) + "/EE/" +
                    letter(x, y) + "=c\n";
    }
    // The clue squares lie one row above the grid, and SS starts each answer at y 0.
    for (int x = 0; x < side; ++x) {
        QByteArray answer;
        for (int y = 0; y < side; ++y)
            answer += letter(x, y);
        data += QByteArray::number(x) + ",-1/SS/" + answer + "=Column\n";
    }

    Grid grid;
    QCOMPARE(readTpz(data, grid), LoadError::None);
    // 65025 one-letter words and 255 columns make 65280. The last square belongs to the last word
    // of each kind, with indexes 65024 and 65279, which a signed 16-bit index could not hold.
    QCOMPARE(grid.numWords, side * side + side);
    const Cell &last = grid.cell(side - 1, side - 1);
    QCOMPARE(last.solution, QChar::fromLatin1(letter(side - 1, side - 1)));
    QCOMPARE(last.acrossIndex, side * side - 1);
    QCOMPARE(last.downIndex, side * side + side - 1);
}

void TestTpzReader::samples()
{
    const QStringList names =
        QDir(samplesDir()).entryList({QStringLiteral("*.tpz")}, QDir::Files, QDir::Name);
    // With a wrong directory the list would be empty, and the loop below would pass without
    // checking a single file.
    QVERIFY2(names.size() >= 2, qPrintable(names.join(u' ')));
    for (const QString &name : names) {
        QFile source(samplesDir() + u'/' + name);
        QVERIFY(source.open(QIODevice::ReadOnly));
        const QByteArray data = source.readAll();
        // The puzzle built into the program's resources must be the same, byte for byte, as the
        // one in the source tree.
        QFile bundled(QStringLiteral(":/puzzles/") + name);
        QVERIFY2(bundled.open(QIODevice::ReadOnly), qPrintable(name));
        QCOMPARE(bundled.readAll(), data);

        Grid grid;
        QCOMPARE(readTpz(data, grid), LoadError::None);
        QVERIFY2(grid.numWords > 0, qPrintable(name));
        QVERIFY2(grid.info.contains(QStringLiteral("Kvadrel")), qPrintable(name));
        for (int w = 0; w < grid.numWords; ++w) {
            const Word &word = grid.words.at(w);
            const QString answer = grid.answer(w);
            QVERIFY2(answer.size() >= 2 && !grid.clue(w).trimmed().isEmpty(),
                     qPrintable(name + u' ' + answer));
            for (int k = 0; k < word.length; ++k) {
                const Cell &square =
                    grid.cell(word.across ? word.x + k : word.x, word.across ? word.y : word.y + k);
                QVERIFY2(square.solution.isLetter(), qPrintable(name + u' ' + answer));
                // Stricter than the reader, which lets a later word take over shared squares: in a
                // sample each word must own all its squares in its direction, so two across words
                // may not overlap.
                QCOMPARE(word.across ? square.acrossIndex : square.downIndex, w);
            }
        }
        QVERIFY2(solvableWordByWord(grid), qPrintable(name));
    }
}

void TestTpzReader::boardListsClues()
{
    // The directory is deleted with this object, so it has to live until the board has loaded the
    // file.
    QTemporaryDir dir;
    const QString path = writeFixture(dir, QStringLiteral("Tiny.tpz"),
                                      tiny({"0,0/ES/RAT=Rodent", "0,0/SE/BAD=Not good"}));
    Board board;
    QVERIFY(board.load(DocLnk(path)));
    QVERIFY(board.isLoaded());
    QComboBox *wordList = boardWordList(board);
    QCOMPARE(wordList->count(), 2);
    QCOMPARE(wordList->itemText(0), QStringLiteral("1: Rodent"));
    // The list numbers the words from 1 in file order, so word index 1 is shown as 2.
    QCOMPARE(wordList->itemText(1), QStringLiteral("2: Not good"));
    QCOMPARE(wordList->currentIndex(), 0);
    QCOMPARE(board.grid().width, 3);
    QCOMPARE(board.grid().cell(1, 1).solution, QChar(u'A'));
}

void TestTpzReader::boardShowsRefusal()
{
    QTemporaryDir dir;
    const QString path =
        writeFixture(dir, QStringLiteral("Broken.tpz"), tiny({"0,0/ES/RAT=Rodent", ""}));
    Board board;
    QString caption;
    QString text;
    int buttons = 0;
    Qt::TextFormat format = Qt::AutoText;
    // load() does not return while its modal message box is open, so the timer is set beforehand
    // and fires in the box's own event loop. It copies what the box shows and then clicks the
    // button, without which the test would hang.
    QTimer::singleShot(0, &board, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // Without a box the variables keep their starting values, none of which match the
        // comparisons below, so a missing message fails the test.
        if (!box)
            return;
        caption = box->windowTitle();
        text = box->text();
        format = box->textFormat();
        buttons = box->buttons().size();
        box->buttons().first()->click();
    });
    QVERIFY(!board.load(DocLnk(path)));
    QCOMPARE(caption, QStringLiteral("Kvadrel"));
    // The file is named without its extension, and the reason is the text for InvalidContent,
    // caused here by the empty last line.
    QCOMPARE(text, QStringLiteral("Puzzle Broken\nhas invalid content"));
    QCOMPARE(format, Qt::PlainText);
    QCOMPARE(buttons, 1);
    // A refused file must leave the board empty, although its first entry was valid.
    QVERIFY(!board.isLoaded());
    QCOMPARE(board.grid().numWords, 0);
    QCOMPARE(boardWordList(board)->count(), 0);
}

QTEST_MAIN(TestTpzReader)
#include "tst_tpzreader.moc"
