// SPDX-License-Identifier: GPL-3.0-or-later
#include "puzzle/grid.h"
#include "puzzle/readers.h"
#include "support/gridsummary.h"

#include <QTest>

namespace {

// Checks what reading .xd bytes gives: the data rows for reads() pair file bytes with a load
// error, squares, words and marks, and those for texts() pair them with the info and notes of the
// Grid. The constants here describe one 3 by 3 puzzle, and plain() joins them into a file whose
// header, grid or clues a row can replace. Changing a constant therefore means changing the
// expected strings along with it.
const QByteArray header = "Title: Small\nAuthor: A. Setter\nCopyright: Nobody\n";
const QByteArray clues = "A1. Feline ~ CAT\nA3. Hop ~ BOP\n\nD1. Taxi ~ CAB\nD2. Peak ~ TOP\n";

// The head already ends in a newline, so two blank lines come before the grid and one after it.
// Without section headings, these blank lines are all that part the pieces.
QByteArray plain(const QByteArray &grid, const QByteArray &head = header,
                 const QByteArray &clueLines = clues)
{
    return head + "\n\n" + grid + "\n\n" + clueLines;
}

const QString smallSquares = QStringLiteral("CAT/A#O/BOP");
// In order of number, across before down, and not in the order of the clue lines, which give A1,
// A3, D1, D2.
const QString smallWords = QStringLiteral("1A CAT Feline|1D CAB Taxi|2D TOP Peak|3A BOP Hop");

} // namespace

class TestXdReader : public QObject
{
    Q_OBJECT

private slots:
    void reads_data();
    void reads();
    void texts_data();
    void texts();
};

void TestXdReader::reads_data()
{
    addReadColumns();

    const LoadError ok = LoadError::None;
    QTest::newRow("plain layout") << plain("CAT\nA#O\nBOP") << ok << smallSquares << smallWords
                                  << "";
    QTest::newRow("carriage returns")
        << plain("CAT\nA#O\nBOP").replace("\n", "\r\n") << ok << smallSquares << smallWords << "";
    QTest::newRow("sections") << "## Metadata\n" + header +
                                     "\n## Grid\n\nCAT\nA.O\nBOP\n\n## Clues\n\n" + clues +
                                     "\n## Notes\nfine\n"
                              << ok << smallSquares << smallWords << "";
    QTest::newRow("no square") << plain("CAT\nA_O\nBOP") << ok << "CAT/A_O/BOP" << smallWords << "";
    // The number after c is the square's index counted row by row: the p in the last row is at x
    // 2, y 2, so 2 * 3 + 2 = 8.
    QTest::newRow("circled") << plain("cAT\nA#O\nBOp") << ok << smallSquares << smallWords
                             << "c0 c8";
    QTest::newRow("shaded") << plain("cAT\nA#O\nBOp", header + "Special: shaded\n") << ok
                            << smallSquares << smallWords << "s0 s8";
    // The mark 1 fills one square with STAR, while the word keeps only its first letter: 1A reads
    // SAT although its clue line spells out STARAT.
    QTest::newRow("rebus")
        << plain("1AT\nA#O\nBOP", header + "Rebus: 1=STAR 2=MOON\n",
                 "A1. Star sign ~ STARAT\nA3. Hop ~ BOP\nD1. Taxi ~ STARAB\nD2. Peak ~ TOP\n")
        << ok << "[STAR]AT/A#O/BOP"
        << "1A SAT Star sign|1D SAB Taxi|2D TOP Peak|3A BOP Hop"
        << "";
    QTest::newRow("clue markup")
        << plain(
               "CAT\nA#O\nBOP", header,
               "A1. <i>Feline</i> &amp; co ~ CAT\nA3. Hop ~ BOP\nD1. Taxi ~ CAB\nD2. Peak ~ TOP\n")
        << ok << smallSquares << "1A CAT Feline & co|1D CAB Taxi|2D TOP Peak|3A BOP Hop"
        << "";

    QTest::newRow("no grid") << QByteArray(header) << LoadError::InvalidSize << ""
                             << ""
                             << "";
    QTest::newRow("ragged rows") << plain("CAT\nA#\nBOP") << LoadError::InvalidContent << ""
                                 << ""
                                 << "";
    // The default clues would not fit this single row either (it has no 3 across), so the expected
    // error also shows that the size is judged first.
    QTest::newRow("too wide") << plain(QByteArray(256, 'A')) << LoadError::InvalidSize << ""
                              << ""
                              << "";
    QTest::newRow("clue for no word")
        << plain("CAT\nA#O\nBOP", header, "A9. Nowhere ~ CAT\n") << LoadError::InvalidContent << ""
        << ""
        << "";
    QTest::newRow("clue line not a clue")
        << plain("CAT\nA#O\nBOP", header, "A1. Feline ~ CAT\nrandom words\n")
        << LoadError::InvalidContent << ""
        << ""
        << "";
}

void TestXdReader::reads()
{
    checkRead(readXd);
}

void TestXdReader::texts_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("info");
    QTest::addColumn<QString>("notes");

    QTest::newRow("header") << plain("CAT\nA#O\nBOP", header + "Notes: Read this\n")
                            << "Small\nA. Setter\nNobody"
                            << "Read this";
    QTest::newRow("notes after the clues") << plain("CAT\nA#O\nBOP") + "\n\nA note &amp; more\n"
                                           << "Small\nA. Setter\nNobody"
                                           << "A note & more";
    QTest::newRow("notes section") << "## Metadata\nTitle: T\n## Grid\nCAT\nA#O\nBOP\n## Clues\n" +
                                          clues + "## Notes\nSection notes\n"
                                   << "T\n\n"
                                   << "Section notes";
}

void TestXdReader::texts()
{
    QFETCH(QByteArray, data);
    Grid grid;
    QCOMPARE(readPuzzle(data, readXd, grid), LoadError::None);
    QTEST(grid.info, "info");
    QTEST(grid.notes, "notes");
}

QTEST_GUILESS_MAIN(TestXdReader)
#include "tst_xdreader.moc"
