// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/fixtures.h"
#include "puzzle/grid.h"
#include "puzzle/readers.h"
#include "puzzle/puzwriter.h"

#include <QTest>

namespace {

// The word indexes of every square, one text row per grid row: "0 0 -1".
QStringList indexRows(const Grid &grid, qint32 Cell::*index)
{
    // The pointer to member lets one function print either acrossIndex or downIndex; -1 marks a
    // square without a word in that direction.
    QStringList rows;
    for (int y = 0; y < grid.height; ++y) {
        QStringList row;
        for (int x = 0; x < grid.width; ++x)
            row << QString::number(grid.cell(x, y).*index);
        rows << row.join(u' ');
    }
    return rows;
}

// Each word as "A 0 0 ABC": direction, first square, answer.
QStringList wordRows(const Grid &grid)
{
    // The rows keep the order of grid.words, so comparing them checks the numbering order as well
    // as the words themselves.
    QStringList rows;
    for (int w = 0; w < grid.numWords; ++w) {
        const Word &word = grid.words.at(w);
        rows << QStringLiteral("%1 %2 %3 %4")
                    .arg(QLatin1Char(word.across ? 'A' : 'D'))
                    .arg(word.x)
                    .arg(word.y)
                    .arg(grid.answer(w));
    }
    return rows;
}

// A grid that holds a puzzle already, to show that a read starts from nothing.
Grid usedGrid()
{
    Grid grid;
    grid.width = 1;
    grid.height = 1;
    grid.numWords = 1;
    grid.cells.resize(1);
    // The word, its clue and the info text are leftovers that a read must clear; a fresh grid
    // could not show whether it does.
    grid.words.append(Word{0, 0, true, 1});
    grid.setClue(0, QStringLiteral("old"));
    grid.info = QStringLiteral("old");
    return grid;
}

// Taking the array by value means the write detaches it, so the caller's bytes stay intact and can
// serve for several rows.
QByteArray withByte(QByteArray data, int offset, char value)
{
    data[offset] = value;
    return data;
}

} // namespace

// Tests readPuz on files made in memory: a test describes a puzzle as a PuzSource, has writePuz
// turn it into bytes, damages or cuts them where needed, and compares the grid that comes out. A
// slot ending in _data supplies the rows for the slot of the same name, which Qt Test runs once
// for each row. The last pair tests readerFor, which picks a reader by the path's ending.
class TestPuzReader : public QObject
{
    Q_OBJECT

private slots:
    void refusals_data();
    void refusals();
    void numbering_data();
    void numbering();
    void texts();
    void encodings_data();
    void encodings();
    void leadingBytes_data();
    void leadingBytes();
    void squaresAsStored();
    void manyClues();
    void clueCount_data();
    void clueCount();
    void truncatedStrings_data();
    void truncatedStrings();
    void wideRows_data();
    void wideRows();
    void cluesOutliveTheBytes_data();
    void cluesOutliveTheBytes();
    void readerForPath_data();
    void readerForPath();
};

void TestPuzReader::refusals_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<LoadError>("error");

    const QByteArray small = writePuz(puzFromRows({"ABC", "DEF", "GHI"}));
    // A 15 x 15 file padded with notes to the 955 bytes its size test asks for.
    PuzSource big = puzFromRows(QStringList(15, QString(15, u'A')));
    QByteArray full = writePuz(big);
    // The file is first written without notes to measure it, then again with one 'n' for each byte
    // that is still lacking. Both limits tested below fit 55 bytes plus four for each square: 55 +
    // 36 = 91 for 3 x 3 and 55 + 900 = 955 for 15 x 15.
    big.notes = QString(955 - full.size(), u'n');
    full = writePuz(big);
    PuzSource noWidth = puzFromRows({"ABC", "DEF", "GHI"});
    noWidth.widthOverride = 0;
    PuzSource noHeight = puzFromRows({"ABC", "DEF", "GHI"});
    noHeight.heightOverride = 0;

    QTest::newRow("empty") << QByteArray() << LoadError::InvalidHeader;
    // The two errors meet here: up to 45 bytes the header itself is too short, while from 46 bytes
    // on the fault is reported as a wrong header or type.
    QTest::newRow("45 bytes") << small.left(45) << LoadError::InvalidHeader;
    QTest::newRow("46 bytes with the magic") << small.left(46) << LoadError::InvalidHeaderOrType;
    // The magic starts at byte 2, so byte 12 is its last letter and byte 13 the zero that closes
    // it. Both must match.
    QTest::newRow("byte 13 not zero") << withByte(small, 13, 'X') << LoadError::InvalidHeaderOrType;
    QTest::newRow("magic misspelt") << withByte(small, 12, 'M') << LoadError::InvalidHeaderOrType;
    QTest::newRow("3x3 in 90 bytes") << small.left(90) << LoadError::InvalidHeaderOrType;
    // The cut falls inside the texts, yet the file loads: the minimum size decides, not whether
    // the texts are complete.
    QTest::newRow("3x3 in 91 bytes") << small.left(91) << LoadError::None;
    QTest::newRow("15x15 in 954 bytes") << full.left(954) << LoadError::InvalidHeaderOrType;
    QTest::newRow("15x15 in 955 bytes") << full << LoadError::None;
    // Only the size byte in the header is overridden; the rows themselves are normal, so the zero
    // alone must cause the refusal.
    QTest::newRow("width 0") << writePuz(noWidth) << LoadError::InvalidHeaderOrType;
    QTest::newRow("height 0") << writePuz(noHeight) << LoadError::InvalidHeaderOrType;
}

void TestPuzReader::refusals()
{
    QFETCH(QByteArray, data);
    QFETCH(LoadError, error);

    Grid grid = usedGrid();
    QCOMPARE(readPuz(data, grid), error);
    if (error == LoadError::None)
        return;
    // A refused read must leave an empty grid, neither the old puzzle nor a half-read one.
    QCOMPARE(grid.width, 0);
    QCOMPARE(grid.height, 0);
    QCOMPARE(grid.numWords, 0);
    QVERIFY(grid.cells.isEmpty());
    QVERIFY(grid.words.isEmpty());
    QVERIFY(grid.info.isEmpty());
}

void TestPuzReader::numbering_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QStringList>("across");
    QTest::addColumn<QStringList>("down");

    // Squares are scanned row by row, and a square that starts two words gives the across one the
    // lower index. So (0,0) takes 0 and 1, the downs at (1,0) and (2,0) take 2 and 3, and the
    // acrosses of the lower rows take 4 and 5. The last two columns list these indexes square by
    // square.
    QTest::newRow("3x3 open") << QStringList{"ABC", "DEF", "GHI"}
                              << QStringList{"A 0 0 ABC", "D 0 0 ADG", "D 1 0 BEH",
                                             "D 2 0 CFI", "A 0 1 DEF", "A 0 2 GHI"}
                              << QStringList{"0 0 0", "4 4 4", "5 5 5"}
                              << QStringList{"1 2 3", "1 2 3", "1 2 3"};
    // With the centre blocked, D and F are runs of one in their row and get -1 across, though they
    // still belong to the down words 1 and 2.
    QTest::newRow("3x3 blocked centre")
        << QStringList{"ABC", "D.F", "GHI"}
        << QStringList{"A 0 0 ABC", "D 0 0 ADG", "D 2 0 CFI", "A 0 2 GHI"}
        << QStringList{"0 0 0", "-1 -1 -1", "3 3 3"} << QStringList{"1 -1 2", "1 -1 2", "1 -1 2"};
    // Single open squares, between blocks or at the edge, start no word.
    QTest::newRow("runs of one") << QStringList{"A.B", "CDE", "F.G"}
                                 << QStringList{"D 0 0 ACF", "D 2 0 BEG", "A 0 1 CDE"}
                                 << QStringList{"-1 -1 -1", "2 2 2", "-1 -1 -1"}
                                 << QStringList{"0 -1 1", "0 -1 1", "0 -1 1"};
    // A space byte in the solution blocks the square like '.'.
    QTest::newRow("space blocks") << QStringList{"AB ", "C.D", "EFG"}
                                  << QStringList{"A 0 0 AB", "D 0 0 ACE", "D 2 1 DG", "A 0 2 EFG"}
                                  << QStringList{"0 0 -1", "-1 -1 -1", "3 3 3"}
                                  << QStringList{"1 -1 -1", "1 -1 2", "1 -1 2"};
}

void TestPuzReader::numbering()
{
    QFETCH(QStringList, rows);
    QFETCH(QStringList, words);
    QFETCH(QStringList, across);
    QFETCH(QStringList, down);

    Grid grid;
    QCOMPARE(readPuz(writePuz(puzFromRows(rows)), grid), LoadError::None);
    QCOMPARE(grid.width, 3);
    QCOMPARE(grid.height, 3);
    QCOMPARE(grid.numWords, words.size());
    QCOMPARE(wordRows(grid), words);
    QCOMPARE(indexRows(grid, &Cell::acrossIndex), across);
    QCOMPARE(indexRows(grid, &Cell::downIndex), down);
    // The fixture numbers its clues in file order, so word k must receive text k + 1. A reader
    // that handed out all across clues before the down ones would fail here.
    for (int k = 0; k < grid.numWords; ++k)
        QCOMPARE(grid.clue(k), QStringLiteral("Clue %1").arg(k + 1));
}

void TestPuzReader::texts()
{
    PuzSource source = puzFromRows({"ABC", "D.F", "GHI"});
    // Only leading spaces are dropped: the title keeps its trailing one, and the clue of three
    // spaces below becomes empty.
    source.title = QStringLiteral("  Caf\u00e9 ");
    source.author = QStringLiteral("Au Th\u00f6r");
    source.notice = QStringLiteral("\u00a9 2024");
    source.clues = QStringList{"  Leading", "Trailing  ", "   ", "\u00bfQu\u00e9?"};
    const QByteArray data = writePuz(source);
    QVERIFY(data.contains("\xa9 2024"));

    Grid grid;
    QCOMPARE(readPuz(data, grid), LoadError::None);
    // The three head texts are joined by line breaks, in the order of the file.
    QCOMPARE(grid.info, QStringLiteral("Caf\u00e9 \nAu Th\u00f6r\n\u00a9 2024"));
    const QStringList clues{"Leading", "Trailing  ", "", "\u00bfQu\u00e9?"};
    for (int k = 0; k < clues.size(); ++k)
        QCOMPARE(grid.clue(k), clues.at(k));
}

void TestPuzReader::encodings_data()
{
    QTest::addColumn<QByteArray>("version");
    QTest::addColumn<bool>("utf8");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("clue");
    QTest::addColumn<QByteArray>("replace"); // bytes of the file to change, "" for none
    QTest::addColumn<QByteArray>("with");
    QTest::addColumn<QString>("expectedTitle");
    QTest::addColumn<QString>("expectedClue");

    const QString beyonce = QStringLiteral("Beyonc\u00e9");
    // In these rows version and utf8 are set independently, because the reader has to cope with
    // files whose version says nothing about their encoding.
    QTest::newRow("2.0 with accents")
        << QByteArray("2.0") << true << QStringLiteral("\u00a9 2021") << beyonce << QByteArray()
        << QByteArray() << QStringLiteral("\u00a9 2021") << beyonce;
    // Written as Latin-1, the code points 0x80 to 0x9F are the file's bytes.
    QTest::newRow("1.3 with Windows-1252 quotes")
        << QByteArray("1.3") << false << QStringLiteral("\u0093Hi\u0094 \u0096 \u0080")
        << QStringLiteral("It\u0092s \u0085") << QByteArray() << QByteArray()
        << QStringLiteral("\u201cHi\u201d \u2013 \u20ac") << QStringLiteral("It\u2019s \u2026");
    // The one byte that tells the encoding stands amid texts longer than a round of the scan.
    const QString plain = QStringLiteral("plain ").repeated(20);
    // The byte 0x92 follows 120 plain ASCII characters and must turn into a right single quote. A
    // scan that gave up early would miss it.
    QTest::newRow("1.3 with Windows-1252 far into the texts")
        << QByteArray("1.3") << false << QStringLiteral("Title") << plain + u'\u0092' + plain
        << QByteArray() << QByteArray() << QStringLiteral("Title") << plain + u'\u2019' + plain;
    // These five bytes have no Windows-1252 character and must come through as the code points of
    // the same value instead of being replaced or dropped.
    QTest::newRow("1.3 with bytes Windows-1252 leaves undefined")
        << QByteArray("1.3") << false << QStringLiteral("\u0081\u008d\u008f\u0090\u009d")
        << QStringLiteral("Pass\u00e9") << QByteArray() << QByteArray()
        << QStringLiteral("\u0081\u008d\u008f\u0090\u009d") << QStringLiteral("Pass\u00e9");
    // The old version number does not rule out UTF-8: the bytes of the texts decide, and here they
    // are all valid.
    QTest::newRow("1.2c written as UTF-8")
        << QByteArray("1.2c") << true << QStringLiteral("\u00a9 2021") << beyonce << QByteArray()
        << QByteArray() << QStringLiteral("\u00a9 2021") << beyonce;
    // One text that is not UTF-8 makes all of them Windows-1252.
    QTest::newRow("1.3 with one text not UTF-8")
        << QByteArray("1.3") << false << QStringLiteral("\u00c3\u00a9t\u00c3\u00a9")
        << QStringLiteral("Pass\u00e9") << QByteArray() << QByteArray()
        << QStringLiteral("\u00c3\u00a9t\u00c3\u00a9") << QStringLiteral("Pass\u00e9");
    // Version 2.0 stays UTF-8 even when a text is broken. The lone 0xC3 becomes U+FFFD and the '('
    // after it is kept, where Windows-1252 would have shown an accented capital A.
    QTest::newRow("2.0 with invalid UTF-8")
        << QByteArray("2.0") << true << QStringLiteral("Caf\u00e9 au lait")
        << QStringLiteral("After") << QByteArray("\xc3\xa9") << QByteArray("\xc3(")
        << QStringLiteral("Caf\ufffd( au lait") << QStringLiteral("After");
}

void TestPuzReader::encodings()
{
    QFETCH(QByteArray, version);
    QFETCH(bool, utf8);
    QFETCH(QString, title);
    QFETCH(QString, clue);
    QFETCH(QByteArray, replace);
    QFETCH(QByteArray, with);
    QFETCH(QString, expectedTitle);
    QFETCH(QString, expectedClue);

    // This grid has two words, AB across and AC down, so clue 1 is the last one and the notes come
    // right after it.
    PuzSource source = puzFromRows({"AB", "C."});
    source.version = version;
    source.utf8Text = utf8;
    source.title = title;
    source.clues[1] = clue;
    // The notes carry the clue's text, so one expected value checks the decoding of both.
    source.notes = clue;
    QByteArray data = writePuz(source);
    if (!replace.isEmpty()) {
        // Without this check a row whose bytes do not occur would test the unchanged file.
        QVERIFY(data.contains(replace));
        data.replace(replace, with);
    }

    Grid grid;
    QCOMPARE(readPuz(data, grid), LoadError::None);
    QCOMPARE(grid.info, expectedTitle + QStringLiteral("\nAuthor\nNotice"));
    QCOMPARE(grid.clue(0), QStringLiteral("Clue 1"));
    QCOMPARE(grid.clue(1), expectedClue);
    QCOMPARE(grid.notes, expectedClue);

    // A clue given afterwards leaves the clues read from the file as they were.
    const QString given = QStringLiteral("\u201cNew\u201d \u00e9");
    grid.setClue(0, given);
    QCOMPARE(grid.clue(0), given);
    QCOMPARE(grid.clue(1), expectedClue);
}

void TestPuzReader::leadingBytes_data()
{
    QTest::addColumn<QByteArray>("leading");
    QTest::addColumn<int>("dropped"); // bytes taken off the file's start
    QTest::addColumn<LoadError>("error");

    QTest::newRow("none") << QByteArray() << 0 << LoadError::None;
    QTest::newRow("a file name line") << QByteArray("nyt0311.puz\r\n") << 0 << LoadError::None;
    // The magic's last byte is the 4096th of the file.
    QTest::newRow("magic ends at the limit") << QByteArray(4082, 'x') << 0 << LoadError::None;
    // The two checksum bytes and the magic with its closing zero make 14 bytes, so 4083 in front
    // put the end at byte 4097, one too far.
    QTest::newRow("magic ends past the limit")
        << QByteArray(4083, 'x') << 0 << LoadError::InvalidHeaderOrType;
    // Only one byte before the magic: no room for the checksum in front of it.
    QTest::newRow("magic at byte 1") << QByteArray() << 1 << LoadError::InvalidHeaderOrType;
}

void TestPuzReader::leadingBytes()
{
    QFETCH(QByteArray, leading);
    QFETCH(int, dropped);
    QFETCH(LoadError, error);

    PuzSource source = puzFromRows({"ABC", "D.F", "GHI"});
    source.leading = leading;
    // Dropping happens after writing, so the row with 1 loses the first byte of the checksum and
    // the magic moves from offset 2 to 1.
    const QByteArray data = writePuz(source).sliced(dropped);

    Grid grid;
    QCOMPARE(readPuz(data, grid), error);
    if (error != LoadError::None)
        return;
    // The extra parentheses keep the commas of the list from being taken as separate macro
    // arguments.
    QCOMPARE(wordRows(grid), (QStringList{"A 0 0 ABC", "D 0 0 ADG", "D 2 0 CFI", "A 0 2 GHI"}));
    QCOMPARE(grid.info, QStringLiteral("Title\nAuthor\nNotice"));
    // The last clue comes out right only if the offsets are counted from the magic that was found
    // and not from the start of the data.
    QCOMPARE(grid.clue(3), QStringLiteral("Clue 4"));
}

void TestPuzReader::squaresAsStored()
{
    PuzSource source = puzFromRows({"abC", QStringLiteral("D.\u00e9"), "GHI"});
    // The '-' squares are open but unfilled and must come back as spaces, and so must the blocked
    // square in the middle.
    source.playerRows = QStringList{"XYZ", "X.X", "-Q-"};

    // The file's own fill is the starting fill; nothing lands on a blocked square.
    Grid grid;
    QCOMPARE(readPuz(writePuz(source), grid), LoadError::None);
    QString solution;
    QString entries;
    for (const Cell &cell : std::as_const(grid.cells)) {
        solution += cell.solution;
        entries += cell.entry;
    }
    // The blocked centre reads as a space, while lower case and the accented letter stay as
    // stored.
    QCOMPARE(solution, QStringLiteral("abCD \u00e9GHI"));
    QCOMPARE(entries, QStringLiteral("XYZX X Q "));
    QCOMPARE(grid.answer(0), QStringLiteral("abC"));
}

void TestPuzReader::manyClues()
{
    // Twelve rows of twenty two-square runs: 240 across and 40 down words.
    QString row;
    for (int i = 0; i < 20; ++i)
        row += QStringLiteral("AB.");
    const PuzSource source = puzFromRows(QStringList(12, row));
    // 280 is more than a byte can hold, so a clue count or word index cut to eight bits would show
    // in the checks below.
    QCOMPARE(source.clues.size(), 280);

    Grid grid;
    QCOMPARE(readPuz(writePuz(source), grid), LoadError::None);
    QCOMPARE(grid.numWords, 280);
    QCOMPARE(grid.words.size(), 280);
    QCOMPARE(grid.clue(grid.numWords - 1), QStringLiteral("Clue 280"));
    // The last of the twenty runs starts at column 19 * 3 = 57 of the bottom row.
    QCOMPARE(wordRows(grid).last(), QStringLiteral("A 57 11 AB"));
    QCOMPARE(grid.cell(58, 11).acrossIndex, 279);
}

void TestPuzReader::clueCount_data()
{
    QTest::addColumn<int>("headerCount");
    QTest::addColumn<QStringList>("words");

    // Fewer word starts than clues: the words found are the puzzle.
    QTest::newRow("more clues than starts")
        << 10 << QStringList{"A 0 0 ABC", "D 0 0 ADG", "D 1 0 BEH",
                             "D 2 0 CFI", "A 0 1 DEF", "A 0 2 GHI"};
    // The scan stops at the count, even between the across and the down word of a square.
    QTest::newRow("fewer clues than starts") << 1 << QStringList{"A 0 0 ABC"};
    QTest::newRow("no clues") << 0 << QStringList();
}

void TestPuzReader::clueCount()
{
    QFETCH(int, headerCount);
    QFETCH(QStringList, words);

    PuzSource source = puzFromRows({"ABC", "DEF", "GHI"});
    // Only the count in the header changes; the source keeps its six clues, so the first texts
    // still match the words that are found.
    source.clueCountOverride = headerCount;
    Grid grid;
    QCOMPARE(readPuz(writePuz(source), grid), LoadError::None);
    QCOMPARE(grid.numWords, words.size());
    QCOMPARE(wordRows(grid), words);
    for (int k = 0; k < grid.numWords; ++k)
        QCOMPARE(grid.clue(k), QStringLiteral("Clue %1").arg(k + 1));
    // Squares of words the scan did not reach belong to none.
    qsizetype covered = 0;
    for (const Cell &cell : std::as_const(grid.cells))
        covered += (cell.acrossIndex >= 0) + (cell.downIndex >= 0);
    qsizetype lengths = 0;
    for (const Word &word : std::as_const(grid.words))
        lengths += word.length;
    // Each word must mark exactly as many squares as it is long. With a count of 1 both sums are
    // 3, for ABC alone; with all six words both are 18, as each of the nine squares lies in two.
    QCOMPARE(covered, lengths);
}

void TestPuzReader::truncatedStrings_data()
{
    QTest::addColumn<int>("kept");
    QTest::addColumn<QString>("info");
    QTest::addColumn<QStringList>("clues");

    // The strings: "A title long enough to cut\0By\0Note\0Clue 1\0Clue 2\0..."; a cut
    // must leave the 21 bytes of strings that a 3 x 3 file needs.
    QTest::newRow("inside the title")
        << 22 << QStringLiteral("A title long enough to\n\n") << QStringList(4);
    // The three head texts take 27 + 3 + 5 = 35 bytes with their zeros, so the cut falls exactly
    // where the first clue would start. The clues are then empty.
    QTest::newRow("after the notice")
        << 35 << QStringLiteral("A title long enough to cut\nBy\nNote") << QStringList(4);
    // "Clue 1" and its zero bring the count to 42, which leaves three bytes for the second clue.
    QTest::newRow("inside the second clue")
        << 45 << QStringLiteral("A title long enough to cut\nBy\nNote")
        << QStringList{"Clue 1", "Clu", "", ""};
}

void TestPuzReader::truncatedStrings()
{
    QFETCH(int, kept);
    QFETCH(QString, info);
    QFETCH(QStringList, clues);

    PuzSource source = puzFromRows({"ABC", "D.F", "GHI"});
    source.title = QStringLiteral("A title long enough to cut");
    source.author = QStringLiteral("By");
    source.notice = QStringLiteral("Note");
    // The texts of a 3 x 3 file start at 52 + 2 * 9 = 70, and kept counts from there. The cut
    // array borrows this memory without copying it, so whole has to live until the end of the
    // test.
    const QByteArray whole = writePuz(source);
    // The rest of the file stays in memory behind the cut: a reader that runs past the
    // end picks it up.
    const QByteArray cut = QByteArray::fromRawData(whole.constData(), 70 + kept);

    Grid grid;
    QCOMPARE(readPuz(cut, grid), LoadError::None);
    QCOMPARE(grid.info, info);
    // The words come from the squares, so all four exist although some of their clues were cut
    // away.
    QCOMPARE(grid.numWords, 4);
    for (int k = 0; k < clues.size(); ++k)
        QCOMPARE(grid.clue(k), clues.at(k));
}

void TestPuzReader::wideRows_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QStringList>("words");

    // A row's squares are looked at 64 columns at a time: runs that cross from one such
    // stretch into the next, or end at the row's end, keep their starts and lengths.
    const auto row = [](int width, int at, const QString &letters) {
        // Gives a row of blocks with the letters laid over it from column at; empty letters leave
        // it fully blocked.
        QString text(width, u'.');
        text.replace(at, letters.size(), letters);
        return text;
    };
    const QString letters = QString(128, u'A');
    // The letters fill columns 62 to 65, two on each side of the border. The number at the end of
    // each expected word is the one printed in the square.
    QTest::newRow("across over column 64")
        << QStringList{row(130, 62, "ABCD"), row(130, 0, "")} << QStringList{"A 62 0 ABCD 1"};
    // The 128 letters fill two stretches completely, and the only block of the row is the first
    // column of the third.
    QTest::newRow("across ending at column 127")
        << QStringList{row(129, 0, letters), row(129, 0, "")}
        << QStringList{"A 0 0 " + letters + " 1"};
    // BC ends at column 191, the last before a border, and DEFGH runs to column 254, the last of
    // the row. No block follows it, so the row's end has to close the word.
    QTest::newRow("across over column 192 to the end")
        << QStringList{row(255, 190, "BC"), row(255, 250, "DEFGH")}
        << QStringList{"A 190 0 BC 1", "A 250 1 DEFGH 2"};
    // A and B stand in columns 63 and 65 with the block between them on the border, so neither may
    // join the other into a word.
    QTest::newRow("runs of one either side of column 64")
        << QStringList{row(70, 63, "A.B"), row(70, 0, "")} << QStringList{};
    // The '.' under B stops a down word at column 64, next to the one at 63. The across and the
    // down word that both start at (63,0) share number 1, so the down word at column 254 gets 2.
    QTest::newRow("down at columns 63, 64 and 254")
        << QStringList{row(255, 63, "AB"), row(255, 63, "C.").replace(254, 1, "E"),
                       row(255, 254, "F")}
        << QStringList{"A 63 0 AB 1", "D 63 0 AC 1", "D 254 1 EF 2"};
}

void TestPuzReader::wideRows()
{
    QFETCH(QStringList, rows);
    QFETCH(QStringList, words);

    Grid grid;
    QCOMPARE(readPuz(writePuz(puzFromRows(rows)), grid), LoadError::None);
    QStringList found = wordRows(grid);
    for (int w = 0; w < found.size(); ++w)
        found[w] += QStringLiteral(" %1").arg(grid.words.at(w).number);
    QCOMPARE(found, words);
    // Every open square knows the words through it, and only those.
    for (int y = 0; y < grid.height; ++y) {
        for (int x = 0; x < grid.width; ++x) {
            const Cell &square = grid.cell(x, y);
            for (const qint32 index : {square.acrossIndex, square.downIndex}) {
                // The index stored in a square must name a word that really passes through it,
                // where getCharNum gives its position counted from 1.
                if (index >= 0)
                    QVERIFY(grid.getCharNum(x, y, index) >= 1);
            }
            const bool inWord = square.acrossIndex >= 0 || square.downIndex >= 0;
            // Worked out from the rows alone: an open square is in a word exactly when one of its
            // four neighbours is open too. This also catches squares that were left out.
            QCOMPARE(inWord, square.solution != u' ' && rows.at(y).at(x) != u'.' &&
                                 ((x > 0 && rows.at(y).at(x - 1) != u'.') ||
                                  (x + 1 < grid.width && rows.at(y).at(x + 1) != u'.') ||
                                  (y > 0 && rows.at(y - 1).at(x) != u'.') ||
                                  (y + 1 < grid.height && rows.at(y + 1).at(x) != u'.')));
        }
    }
}

void TestPuzReader::cluesOutliveTheBytes_data()
{
    QTest::addColumn<bool>("lent");

    // Lent bytes are overwritten in place by the fill below, so a grid that kept only pointers
    // into them would show 'x'. In the other row the array may be shared with the grid, and the
    // fill must then detach from it.
    QTest::newRow("bytes lent with fromRawData") << true;
    QTest::newRow("bytes the caller owns and changes") << false;
}

void TestPuzReader::cluesOutliveTheBytes()
{
    QFETCH(bool, lent);

    PuzSource source = puzFromRows({"ABC", "D.F", "GHI"});
    source.clues = QStringList{"First", "Second", "Third", "Fourth"};
    const QByteArray file = writePuz(source);
    // Building from pointer and size makes a deep copy, so the fill cannot reach file, and buffer
    // is the only owner of its memory.
    QByteArray buffer(file.constData(), file.size());
    Grid grid;
    QCOMPARE(
        readPuz(lent ? QByteArray::fromRawData(buffer.constData(), buffer.size()) : buffer, grid),
        LoadError::None);
    // The caller reuses its memory: the grid's clues must not change with it.
    buffer.fill('x');
    // Makes sure that the memory was overwritten completely before the clues are compared.
    QCOMPARE(buffer.count('x'), file.size());
    for (int k = 0; k < source.clues.size(); ++k)
        QCOMPARE(grid.clue(k), source.clues.at(k));
}

void TestPuzReader::readerForPath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("reader");

    QTest::newRow(".puz") << "/docs/weekly.puz"
                          << "puz";
    QTest::newRow(".tpz") << "arrows.tpz"
                          << "tpz";
    QTest::newRow("exactly .puz") << ".puz"
                                  << "puz";
    // The ending is compared with regard to case, so upper-case names find no reader.
    QTest::newRow(".PUZ") << "WEEKLY.PUZ"
                          << "none";
    QTest::newRow(".Tpz") << "arrows.Tpz"
                          << "none";
    QTest::newRow("puz without dot") << "weeklypuz"
                                     << "none";
    // Paths shorter than the ending itself must give no reader, and looking for the ending must
    // not reach before the start of the text.
    QTest::newRow("3 characters") << "puz"
                                  << "none";
    QTest::newRow("1 character") << "z"
                                 << "none";
    QTest::newRow("empty") << ""
                           << "none";
    QTest::newRow("other extension") << "weekly.puz.txt"
                                     << "none";
}

void TestPuzReader::readerForPath()
{
    QFETCH(QString, path);
    QFETCH(QString, reader);

    const PuzzleReader found = readerFor(path);
    // The readers are told apart by function address. A reader that is neither of the two gives
    // "?", which matches no row, so a wrong choice fails differently from no reader at all.
    const QString name = found == readPuz ? "puz" : found == readTpz ? "tpz" : found ? "?" : "none";
    QCOMPARE(name, reader);
}

QTEST_GUILESS_MAIN(TestPuzReader)
#include "tst_puzreader.moc"
