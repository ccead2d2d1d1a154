// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/fixtures.h"
#include "puzzle/grid.h"
#include "puzzle/readers.h"
#include "puzzle/wordlabel.h"

#include <QTest>

namespace {

// The printed number of every square, one text row per grid row: "1 0 2".
QStringList numberRows(const Grid &grid)
{
    QStringList rows;
    for (int y = 0; y < grid.height; ++y) {
        QStringList row;
        for (int x = 0; x < grid.width; ++x)
            row << QString::number(grid.cell(x, y).number);
        rows << row.join(u' ');
    }
    return rows;
}

// Labels come out in word order, so a test compares a whole numbering in one go. numbers() has a
// local variable of the same name and has to call this one as ::labels.
QStringList labels(const Grid &grid, bool showNumbers)
{
    QStringList all;
    for (int i = 0; i < grid.numWords; ++i)
        all << wordLabel(grid, i, showNumbers);
    return all;
}

} // namespace

class TestPrintedNumbers : public QObject
{
    Q_OBJECT
private slots:
    void numbers_data();
    void numbers();
    void labelsWithoutNumbers();
    void listText();
    void arrowWordsKeepTheirLabels();
    void crossReferenceInAPublishedFile();
};

void TestPrintedNumbers::numbers_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<quint16>("type");
    QTest::addColumn<QStringList>("numbers");
    // Labels follow the word order: square by square in reading order, the across word before the
    // down word where one square starts both.
    QTest::addColumn<QStringList>("labels");

    const QStringList odd{"AB.C", "D.EF", "GHI.", ".J.K"};
    // In row 0, A starts AB and ADG and takes 1, B has a block on its right and below it and takes
    // none, and C starts CF downwards and takes 2. H takes 5 because the square above it is a
    // block, which makes it the top of HJ.
    const QStringList oddNumbers{"1 0 0 2", "0 0 3 0", "4 5 0 0", "0 0 0 0"};
    const QStringList oddLabels{"1 Across", "1 Down",   "2 Down", "3 Across",
                                "3 Down",   "4 Across", "5 Down"};

    QTest::newRow("square starting both words")
        << QStringList{"ABC", "DEF", "GHI"} << quint16(0x0001)
        << QStringList{"1 2 3", "4 0 0", "5 0 0"}
        << QStringList{"1 Across", "1 Down", "2 Down", "3 Down", "4 Across", "5 Across"};
    // A single open square between blocks takes no number.
    QTest::newRow("run of one starts nothing")
        << QStringList{"A.B", "CDE", "F.G"} << quint16(0x0001)
        << QStringList{"1 0 2", "3 0 0", "0 0 0"} << QStringList{"1 Down", "2 Down", "3 Across"};
    // An unchecked square (K), a square starting only a down word (H) and one starting
    // both (E) in one grid.
    QTest::newRow("odd block pattern") << odd << quint16(0x0001) << oddNumbers << oddLabels;
    // The same pattern with ':' for each '.', so the expected numbers and labels can be shared
    // with the row above.
    QStringList colons = odd;
    colons.replaceInStrings(QStringLiteral("."), QStringLiteral(":"));
    QTest::newRow("diagramless") << colons << quint16(0x0401) << oddNumbers << oddLabels;
    // ':' blocks in a file that does not call itself diagramless.
    QTest::newRow("colon blocks in a normal file")
        << colons << quint16(0x0001) << oddNumbers << oddLabels;
}

void TestPrintedNumbers::numbers()
{
    QFETCH(QStringList, rows);
    QFETCH(quint16, type);
    QFETCH(QStringList, numbers);
    QFETCH(QStringList, labels);

    PuzSource source = puzFromRows(rows);
    // The type has to be set before the grid is read from the source, since grid.diagramless is
    // checked against it below.
    source.puzzleType = type;
    const Grid grid = gridFromSource(source);
    QCOMPARE(numberRows(grid), numbers);
    QCOMPARE(::labels(grid, true), labels);
    QCOMPARE(grid.diagramless, type == 0x0401);
    // A word carries the number of its first square, so an across and a down word starting
    // together share one: 1 Across and 1 Down.
    for (const Word &word : grid.words)
        QCOMPARE(word.number, grid.cell(word.x, word.y).number);
    // The joined rows hold one character per square in the order of grid.cells: in "AB:C" the ':'
    // is at index 2, the third square of the top row. Its solution must read as a blank, like that
    // of any block.
    for (int i = 0; i < grid.cells.size(); ++i) {
        if (rows.join(QString()).at(i) == u':')
            QCOMPARE(grid.cells.at(i).solution, QChar(u' '));
    }
}

void TestPrintedNumbers::labelsWithoutNumbers()
{
    const Grid grid = gridFromRows({"ABC", "DEF", "GHI"});
    // Without printed numbers a word is named by its index plus one and has no direction, so the
    // six words count from 1 to 6.
    QCOMPARE(labels(grid, false), (QStringList{"1", "2", "3", "4", "5", "6"}));
}

void TestPrintedNumbers::listText()
{
    PuzSource source = puzFromRows({"AB", "C."});
    // The first clue holds "%1" on purpose: if the text were built with another QString::arg()
    // call after the clue was put in, that call would replace the marker.
    source.clues = QStringList{"100%1 sure", "See 1-Across"};
    const Grid grid = gridFromSource(source);
    QCOMPARE(wordListText(grid, 0, true), QStringLiteral("1 Across: 100%1 sure"));
    QCOMPARE(wordListText(grid, 1, true), QStringLiteral("1 Down: See 1-Across"));
    // The second word turns from "1 Down" into "2", while the reference inside its clue stays as
    // written.
    QCOMPARE(wordListText(grid, 1, false), QStringLiteral("2: See 1-Across"));
}

void TestPrintedNumbers::arrowWordsKeepTheirLabels()
{
    Grid grid;
    QCOMPARE(readTpz("3,3\n0,0/ES/RAT=Rodent\n0,0/SE/BAD=Not good\n", grid), LoadError::None);
    // Numbers are asked for, yet the labels stay plain: these words count by their place in the
    // list, and the square checked below has no printed number.
    QCOMPARE(labels(grid, true), (QStringList{"1", "2"}));
    QCOMPARE(grid.words.at(1).number, 2);
    QCOMPARE(grid.cell(0, 1).number, 0);
}

void TestPrintedNumbers::crossReferenceInAPublishedFile()
{
    // The title says "connect the circled letters ... something seen on the 32-Down 4-Down":
    // the star on the Hollywood Walk of Fame. Those labels must name the words.
    QFile file(publishedPuzzle(QStringLiteral("nyt_rebus_with_notes_and_shape.puz")));
    if (!file.open(QIODevice::ReadOnly))
        QSKIP(qPrintable(publishedPuzzlesMissing()));
    Grid grid;
    QCOMPARE(readPuz(file.readAll(), grid), LoadError::None);
    QString answers;
    for (int i = 0; i < grid.numWords; ++i) {
        const QString label = wordLabel(grid, i, true);
        // Answers are collected in word order, not in the order the title names them, so 4 Down
        // comes before 32 Down in the expected text.
        if (label == QLatin1String("32 Down") || label == QLatin1String("4 Down"))
            answers += label + u'=' + grid.answer(i) + u' ';
    }
    QCOMPARE(answers, QStringLiteral("4 Down=WALKOFFAME 32 Down=HOLLYWOOD "));
}

// A QCoreApplication is enough here, as the tests create no widgets.
QTEST_GUILESS_MAIN(TestPrintedNumbers)
#include "tst_printednumbers.moc"
