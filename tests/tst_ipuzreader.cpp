// SPDX-License-Identifier: GPL-3.0-or-later
#include "puzzle/grid.h"
#include "puzzle/readers.h"
#include "support/gridsummary.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {

// Each row goes in as one nested element, so the result is an array of arrays as the "puzzle",
// "solution" and "saved" fields need. Inner braces in a call build one QJsonArray each and may mix
// numbers, strings, nulls and objects.
QJsonArray rows(const QList<QJsonArray> &list)
{
    QJsonArray all;
    for (const QJsonArray &row : list)
        all.append(row);
    return all;
}

// CAT / A#O / BOP with its four clues; `changes` replaces fields.
QJsonObject small(const QJsonObject &changes = {})
{
    QJsonObject file{
        {"version", "http://ipuz.org/v2"},
        {"kind", QJsonArray{"http://ipuz.org/crossword#1"}},
        {"dimensions", QJsonObject{{"width", 3}, {"height", 3}}},
        {"puzzle", rows({{1, 0, 2}, {0, "#", 0}, {3, 0, 0}})},
        {"solution", rows({{"C", "A", "T"}, {"A", "#", "O"}, {"B", "O", "P"}})},
        {"clues", QJsonObject{{"Across", QJsonArray{QJsonArray{1, "Feline"}, QJsonArray{3, "Hop"}}},
                              {"Down", QJsonArray{QJsonArray{1, "Taxi"}, QJsonArray{2, "Peak"}}}}},
    };
    // A change replaces the whole top-level value and merges nothing: new "clues" holding just
    // "Across" also drop the two Down clues. Keys the base lacks, such as "title", are added.
    for (auto change = changes.begin(); change != changes.end(); ++change)
        file.insert(change.key(), change.value());
    return file;
}

// A list holding the one clue: braces around a single QJsonArray would copy it instead.
QJsonArray listOf(const QJsonArray &clue)
{
    QJsonArray list;
    list.append(clue);
    return list;
}

QByteArray bytes(const QJsonObject &file)
{
    return QJsonDocument(file).toJson(QJsonDocument::Compact);
}

// Gives depth opening brackets and as many closing ones: nested(3) is [[[]]].
QByteArray nested(int depth)
{
    return QByteArray(depth, '[') + QByteArray(depth, ']');
}

// Expected squares, row by row with '/' between rows; '#' is a block.
const QString smallSquares = QStringLiteral("CAT/A#O/BOP");
// Expected words in number order, across before down: number and direction, answer, clue. C starts
// 1A and 1D, T starts 2D, B starts 3A.
const QString smallWords = QStringLiteral("1A CAT Feline|1D CAB Taxi|2D TOP Peak|3A BOP Hop");

} // namespace

// reads() runs once for each row of reads_data(), which Qt Test pairs with it by name. The other
// two tests call readPuzzle() themselves to look at single fields of the grid.
class TestIpuzReader : public QObject
{
    Q_OBJECT

private slots:
    void reads_data();
    void reads();
    void texts();
    void longRunsOfMarkupCharacters();
};

void TestIpuzReader::reads_data()
{
    // The columns must exist before the first newRow(). Each row then streams five values in this
    // order: file bytes, expected error, squares, words, and marks or entries on squares.
    addReadColumns();

    const LoadError ok = LoadError::None;
    QTest::newRow("plain") << bytes(small()) << ok << smallSquares << smallWords << "";
    QTest::newRow("wrapped") << "ipuz(" + bytes(small()) + ")\n"
                             << ok << smallSquares << smallWords << "";
    // With "0" in each open square the file numbers nothing, yet the words still come out as 1A,
    // 1D, 2D and 3A.
    QTest::newRow("unnumbered, empty as text")
        << bytes(small({{"version", "http://ipuz.org/v1"},
                        {"puzzle", rows({{"0", "0", "0"}, {"0", "#", "0"}, {"0", "0", "0"}})}}))
        << ok << smallSquares << smallWords << "";
    QTest::newRow("own block and empty")
        << bytes(small({{"block", "X"},
                        {"empty", "-"},
                        {"puzzle", rows({{1, "-", 2}, {"-", "X", "-"}, {3, "-", "-"}})},
                        {"solution", rows({{"C", "A", "T"}, {"A", "X", "O"}, {"B", "O", "P"}})}}))
        << ok << smallSquares << smallWords << "";
    // A null square shows as '_' where a block shows as '#', and it ends words just as a block
    // does.
    QTest::newRow("null is no square")
        << bytes(small(
               {{"puzzle", rows({{1, 0, 2}, {0, QJsonValue(), 0}, {3, 0, 0}})},
                {"solution", rows({{"C", "A", "T"}, {"A", QJsonValue(), "O"}, {"B", "O", "P"}})}}))
        << ok << "CAT/A_O/BOP" << smallWords << "";
    // The whole entry is kept in upper case for the square, while the words take its first letter:
    // "star" gives SAT and SAB.
    QTest::newRow("rebus") << bytes(small(
                                  {{"solution",
                                    rows({{"star", "A", "T"}, {"A", "#", "O"}, {"B", "O", "P"}})}}))
                           << ok << "[STAR]AT/A#O/BOP"
                           << "1A SAT Feline|1D SAB Taxi|2D TOP Peak|3A BOP Hop"
                           << "";
    // Squares count from 0, row by row: B at row 2, column 0 of a grid 3 wide is 2 * 3 + 0 = 6.
    // Empty strings and 0 give no entry, and an object supplies its "value".
    QTest::newRow("saved fill")
        << bytes(small(
               {{"saved",
                 rows({{"C", "", 0}, {"", "#", ""}, {QJsonObject{{"value", "B"}}, "", "P"}})}}))
        << ok << smallSquares << smallWords << "e0=C e6=B e8=P";
    // The circle gives c0; a colour and a highlight both count as shading, s3 and s7.
    QTest::newRow("styles")
        << bytes(small(
               {{"puzzle",
                 rows({{QJsonObject{{"cell", 1}, {"style", QJsonObject{{"shapebg", "circle"}}}}, 0,
                        2},
                       {QJsonObject{{"cell", 0}, {"style", QJsonObject{{"color", "CCCCCC"}}}}, "#",
                        0},
                       {3, QJsonObject{{"cell", 0}, {"style", QJsonObject{{"highlight", true}}}},
                        0}})}}))
        << ok << smallSquares << smallWords << "c0 s3 s7";
    // The bar below square 2 is also the top bar of square 5, hence b2B and b5T. It cuts T off
    // from the column, so 2D starts at square 5 and reads OP.
    QTest::newRow("bar ends a word, standard numbers")
        << bytes(small(
               {{"puzzle",
                 rows({{0, 0, QJsonObject{{"cell", 0}, {"style", QJsonObject{{"barred", "B"}}}}},
                       {0, "#", 0},
                       {0, 0, 0}})}}))
        << ok << smallSquares << "1A CAT Feline|1D CAB Taxi|2D OP Peak|3A BOP Hop"
        << "b2B b5T";
    // The heading counts up to its colon. An enumeration is appended unless the clue already ends
    // with it, as "Hop (3)" does. Bare strings go to the Down words in order.
    QTest::newRow("clue objects, markup, enumerations")
        << bytes(small(
               {{"clues", QJsonObject{{"Across:Horizontal",
                                       QJsonArray{QJsonObject{{"number", "1"},
                                                              {"clue", "<i>Feline</i> &amp; co"},
                                                              {"enumeration", "3"}},
                                                  QJsonObject{{"number", 3},
                                                              {"clue", "Hop (3)"},
                                                              {"enumeration", "3"}}}},
                                      {"Down:Vertical", QJsonArray{"Taxi", "Peak&#8217;s"}}}}}))
        << ok << smallSquares << "1A CAT Feline & co (3)|1D CAB Taxi|2D TOP Peak’s|3A BOP Hop (3)"
        << "";

    // The clue goes to the first number, 1A. 3A stays without one, and so do the Down words, whose
    // list was replaced; a word without a clue is no error.
    QTest::newRow("linked clue numbers")
        << bytes(
               small({{"clues", QJsonObject{{"Across", listOf(QJsonArray{"1/3", "Two words"})}}}}))
        << ok << smallSquares << "1A CAT Two words|1D CAB |2D TOP |3A BOP "
        << "";
    QTest::newRow("clue number not a number")
        << bytes(small({{"clues", QJsonObject{{"Across", listOf(QJsonArray{"one", "x"})}}}}))
        << LoadError::InvalidContent << ""
        << ""
        << "";

    QTest::newRow("not JSON") << QByteArray("{\"puzzle\": [") << LoadError::Malformed << ""
                              << ""
                              << "";
    // Sound JSON of another puzzle kind gives the same error as broken JSON.
    QTest::newRow("no crossword") << bytes(
                                         small({{"kind", QJsonArray{"http://ipuz.org/sudoku#1"}}}))
                                  << LoadError::Malformed << ""
                                  << ""
                                  << "";
    // The outer object adds one level to the 64 arrays. The file has no dimensions either, so the
    // expected TooLarge also shows that depth is judged first.
    QTest::newRow("nested 65 deep")
        << "{\"kind\":[\"crossword\"],\"x\":" + nested(64) + "}" << LoadError::TooLarge << ""
        << ""
        << "";
    // The rows are still 3 wide, so the size has to be refused before the rows are compared with
    // it.
    QTest::newRow("too wide") << bytes(small(
                                     {{"dimensions", QJsonObject{{"width", 256}, {"height", 3}}}}))
                              << LoadError::InvalidSize << ""
                              << ""
                              << "";
    QTest::newRow("no size") << bytes(small(
                                    {{"dimensions", QJsonObject{{"width", 0}, {"height", 3}}}}))
                             << LoadError::InvalidSize << ""
                             << ""
                             << "";
    QTest::newRow("rows missing") << bytes(small({{"puzzle", rows({{1, 0, 2}, {0, "#", 0}})}}))
                                  << LoadError::InvalidContent << ""
                                  << ""
                                  << "";
    // Square 5 is open in "puzzle" but null in "solution".
    QTest::newRow("open square without solution")
        << bytes(small(
               {{"solution", rows({{"C", "A", "T"}, {"A", "#", QJsonValue()}, {"B", "O", "P"}})}}))
        << LoadError::InvalidContent << ""
        << ""
        << "";
    QTest::newRow("clue for no word")
        << bytes(small({{"clues", QJsonObject{{"Across", listOf(QJsonArray{9, "Nowhere"})}}}}))
        << LoadError::InvalidContent << ""
        << ""
        << "";
    // Three clues without numbers meet two Down words, so the third has no word to go to.
    QTest::newRow("too many bare clues")
        << bytes(small({{"clues", QJsonObject{{"Down", QJsonArray{"A", "B", "C"}}}}}))
        << LoadError::InvalidContent << ""
        << ""
        << "";
}

void TestIpuzReader::reads()
{
    checkRead(readIpuz);
}

void TestIpuzReader::texts()
{
    Grid grid;
    const QByteArray data = bytes(small({{"title", "<b>Big</b> &amp; small"},
                                         {"author", "A. Setter"},
                                         {"copyright", "&copy; nobody"},
                                         {"intro", "Read<br/>this"},
                                         {"notes", "Then this"}}));
    QCOMPARE(readPuzzle(data, readIpuz, grid), LoadError::None);
    QCOMPARE(grid.info, QStringLiteral("Big & small\nA. Setter\n© nobody"));
    // The break tag becomes a newline, and a blank line separates the intro from the notes.
    QCOMPARE(grid.notes, QStringLiteral("Read\nthis\n\nThen this"));
    QVERIFY(grid.numbered);
}

// Texts made of '<' that open no tag and '&' that start no reference read in time in
// proportion to their length (each once looked ahead to the end of the text took minutes).
void TestIpuzReader::longRunsOfMarkupCharacters()
{
    // Two million characters here and 1.5 million below, enough for a scan that restarts at each
    // character to overrun the time limit.
    const QString lessThan = QStringLiteral("< ").repeated(1000000);
    const QString ampersands = QString(1500000, u'&');
    Grid grid;
    QElapsedTimer timer;
    // Started before the file is built, so the limit covers writing the JSON as well as reading
    // it.
    timer.start();
    const QByteArray data =
        bytes(small({{"title", lessThan},
                     {"clues", QJsonObject{{"Across", listOf(QJsonArray{1, ampersands})}}}}));
    QCOMPARE(readPuzzle(data, readIpuz, grid), LoadError::None);
    QVERIFY2(timer.elapsed() < 10000, qPrintable(QString::number(timer.elapsed())));
    // The title is the first line of info and loses its trailing space, hence trimmed().
    QCOMPARE(grid.info.section(u'\n', 0, 0), lessThan.trimmed());
    // Word 0 is 1 Across, the one word given a clue here; its ampersands must come back unchanged.
    QCOMPARE(grid.clue(0), ampersands);
}

QTEST_GUILESS_MAIN(TestIpuzReader)
#include "tst_ipuzreader.moc"
