// SPDX-License-Identifier: GPL-3.0-or-later
#include "puzzle/grid.h"
#include "puzzle/readers.h"
#include "support/gridsummary.h"

#include <QTemporaryDir>
#include <QTest>

#include <zip.h>

namespace {

// Feeds readJpz small crossword documents built in memory and compares what it makes of them with
// expected text. The fragments below form one valid 3 by 3 puzzle, jpz() wraps them into a full
// document, and replaced() or zipped() turns that into a variant. Each row of reads_data() pairs
// such a variant with an error code and summaries of the grid, which reads() hands to checkRead.
// texts() covers the title and notes separately, because the summaries leave them out.
const QByteArray smallCells =
    R"(<cell x="1" y="1" solution="C" number="1"/><cell x="2" y="1" solution="A"/>)"
    R"(<cell x="3" y="1" solution="T" number="2"/><cell x="1" y="2" solution="A"/>)"
    R"(<cell x="2" y="2" type="block"/><cell x="3" y="2" solution="O"/>)"
    R"(<cell x="1" y="3" solution="B" number="3"/><cell x="2" y="3" solution="O"/>)"
    R"(<cell x="3" y="3" solution="P"/>)";
// Coordinates count from 1. Words 1 and 2 run across rows 1 and 3, words 3 and 4 run down columns
// 1 and 3. Word 4 lists its cells one by one while the others use ranges, so both notations are
// read in every row that keeps these words.
const QByteArray smallWords =
    R"(<word id="1" x="1-3" y="1"/><word id="2" x="1-3" y="3"/>)"
    R"(<word id="3" x="1" y="1-3"/><word id="4"><cells x="3" y="1"/><cells x="3" y="2"/><cells x="3" y="3"/></word>)";
// A clue finds its word through the word attribute, which matches an id above; number is a
// separate label. One title is wrapped in markup and the other is plain, so both forms of heading
// are covered.
const QByteArray smallClues =
    R"(<clues><title><b>Across</b></title><clue word="1" number="1">Feline</clue>)"
    R"(<clue word="2" number="3">Hop</clue></clues>)"
    R"(<clues><title>Down</title><clue word="3" number="1">Taxi</clue><clue word="4" number="2">Peak</clue></clues>)";

// The prolog goes between the XML declaration and the root element, the place where a document
// type belongs. The words are fixed here, so a row that needs different ones has to edit the
// finished text with replaced().
QByteArray jpz(const QByteArray &cells = smallCells, const QByteArray &clues = smallClues,
               const QByteArray &root = "crossword-compiler-applet", const QByteArray &prolog = {},
               const QByteArray &size = R"(width="3" height="3")")
{
    return R"(<?xml version="1.0" encoding="UTF-8"?>)" + prolog + "<" + root +
           R"( xmlns="http://crossword.info/xml/crossword-compiler">)" +
           R"(<rectangular-puzzle xmlns="http://crossword.info/xml/rectangular-puzzle">)" +
           "<metadata><title>Small &amp; <i>neat</i></title><creator>A. Setter</creator>"
           "<copyright>Nobody</copyright><description>Read<br/>this</description></metadata>"
           "<crossword><grid " +
           size + ">" + cells + "</grid>" + smallWords + clues +
           "</crossword></rectangular-puzzle></" + root + ">";
}

// Works on its own copy, since QByteArray::replace changes the array in place. Every occurrence is
// replaced, and a pattern that does not occur leaves the text as it was, so patterns must match
// the fragments above to the letter.
QByteArray replaced(QByteArray text, const QByteArray &from, const QByteArray &to)
{
    return text.replace(from, to);
}

// A zip archive of the named entries, written by libzip.
QByteArray zipped(const QList<std::pair<QByteArray, QByteArray>> &entries)
{
    // The folder and the archive in it vanish when this function returns, so the bytes are read
    // back before that.
    QTemporaryDir dir;
    const QByteArray path = dir.filePath(QStringLiteral("a.zip")).toLocal8Bit();
    int error = 0;
    zip_t *archive = zip_open(path.constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    for (const auto &[name, contents] : entries) {
        // The last argument, 0, leaves the buffer with the caller. libzip reads it as late as
        // zip_close, so the entries must stay alive until then.
        zip_source_t *source =
            zip_source_buffer(archive, contents.constData(), zip_uint64_t(contents.size()), 0);
        zip_file_add(archive, name.constData(), source, ZIP_FL_OVERWRITE);
    }
    // Closing is what writes the archive to disk; the file can be read back after this and not
    // before.
    zip_close(archive);
    QFile file(QString::fromLocal8Bit(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Rows are parted by a slash and # is a block. Rows further down also use _ for a square outside
// the puzzle and brackets for a square with several letters.
const QString squares = QStringLiteral("CAT/A#O/BOP");
// Number and direction, answer, then clue, sorted by number with across before down. The clue
// lists in the document have another order: Feline, Hop, Taxi, Peak.
const QString words = QStringLiteral("1A CAT Feline|1D CAB Taxi|2D TOP Peak|3A BOP Hop");

} // namespace

class TestJpzReader : public QObject
{
    Q_OBJECT

private slots:
    void reads_data();
    void reads();
    void texts();
};

void TestJpzReader::reads_data()
{
    // Each row then supplies five values in order: the bytes, the expected error, the squares, the
    // words and the extras such as circles and bars.
    addReadColumns();

    const LoadError ok = LoadError::None;
    QTest::newRow("applet") << jpz() << ok << squares << words << "";
    QTest::newRow("compiler, no namespace")
        << replaced(replaced(jpz(smallCells, smallClues, "crossword-compiler"),
                             " xmlns=\"http://crossword.info/xml/crossword-compiler\"", ""),
                    " xmlns=\"http://crossword.info/xml/rectangular-puzzle\"", "")
        << ok << squares << words << "";
    // A void cell and a cell that is not listed both come out as _. Words 2 and 4 still name the
    // missing corner, and their answers just lose that letter: BOP becomes BO and TOP becomes TO.
    QTest::newRow("void and missing cells")
        << replaced(replaced(jpz(), R"(<cell x="2" y="2" type="block"/>)",
                             R"(<cell x="2" y="2" type="void"/>)"),
                    R"(<cell x="3" y="3" solution="P"/>)", "")
        << ok << "CAT/A_O/BO_"
        << "1A CAT Feline|1D CAB Taxi|2D TO Peak|3A BO Hop"
        << "";
    // Squares are numbered from 0 along the rows, (y - 1) * 3 + (x - 1). The pattern hits both A
    // cells, giving 1 and 3, and the grey cell at 3,3 is 8. The solve-state is lower case, the
    // entry read from it is a capital.
    QTest::newRow("styles and fill")
        << replaced(replaced(jpz(), R"(solution="A"/>)",
                             R"(solution="A" background-shape="circle" solve-state="a"/>)"),
                    R"(<cell x="3" y="3" solution="P"/>)",
                    R"(<cell x="3" y="3" solution="P" background-color="#C0C0C0"/>)")
        << ok << squares << words << "c1 e1=A c3 e3=A s8";
    // The numbers go first, from cells and clues alike, or the pattern for the T cell would not
    // match. The bar under square 2 also appears as the top of square 5, and since T can no longer
    // start a down word, number 2 moves to the O below it.
    QTest::newRow("bars, standard numbers")
        << replaced(replaced(replaced(replaced(jpz(), R"( number="1")", ""), R"( number="2")", ""),
                             R"( number="3")", ""),
                    R"(<cell x="3" y="1" solution="T"/>)",
                    R"(<cell x="3" y="1" solution="T" bottom-bar="true"/>)")
               .replace(
                   R"(<word id="4"><cells x="3" y="1"/><cells x="3" y="2"/><cells x="3" y="3"/></word>)",
                   R"(<word id="4" x="3" y="2-3"/>)")
        << ok << squares << "1A CAT Feline|1D CAB Taxi|2D OP Peak|3A BOP Hop"
        << "b2B b5T";
    // The square keeps all of STAR, but answers take its first letter, so CAT turns into SAT and
    // CAB into SAB.
    QTest::newRow("rebus") << replaced(jpz(), R"(solution="C")", R"(solution="STAR")") << ok
                           << "[STAR]AT/A#O/BOP"
                           << "1A SAT Feline|1D SAB Taxi|2D TOP Peak|3A BOP Hop"
                           << "";
    // The format is appended in brackets unless the clue already ends with it, so Hop (3) does not
    // gain a second one. The ampersand is escaped twice and has to be decoded twice.
    QTest::newRow("clue markup and format")
        << replaced(
               replaced(
                   jpz(), R"(<clue word="1" number="1">Feline</clue>)",
                   R"(<clue word="1" number="1" format="3"><i>Feline</i> &amp;amp; co</clue>)"),
               R"(<clue word="2" number="3">Hop</clue>)",
               R"(<clue word="2" number="3" format="3">Hop (3)</clue>)")
        << ok << squares << "1A CAT Feline & co (3)|1D CAB Taxi|2D TOP Peak|3A BOP Hop (3)"
        << "";
    QTest::newRow("zipped") << zipped({{"puzzle.jpz", jpz()}}) << ok << squares << words << "";
    QTest::newRow("zipped, xml entry after another")
        << zipped({{"readme.txt", "not a puzzle"}, {"puzzle.xml", jpz()}}) << ok << squares << words
        << "";

    QTest::newRow("not XML") << QByteArray("<crossword-compiler><rectangular-puzzle>")
                             << LoadError::Malformed << ""
                             << ""
                             << "";
    // The pattern changes the opening and the closing tag together, so the XML stays well formed
    // and the root's name alone causes the error.
    QTest::newRow("no crossword root")
        << replaced(jpz(), "crossword-compiler-applet", "something-else") << LoadError::Malformed
        << ""
        << ""
        << "";
    // Nothing in the body uses these entities; declaring them is enough to be refused.
    QTest::newRow("document type")
        << jpz(smallCells, smallClues, "crossword-compiler-applet",
               R"(<!DOCTYPE x [<!ENTITY a "aaaaaaaaaa"><!ENTITY b "&a;&a;&a;&a;&a;">]>)")
        << LoadError::Declarations << ""
        << ""
        << "";
    // The root, the puzzle and the metadata make three levels, and 62 more nested inside give 65.
    // The tags are balanced, so depth is the sole reason to refuse.
    QTest::newRow("nested 65 deep")
        << replaced(jpz(), "<metadata>",
                    "<metadata>" + QByteArray("<x>").repeated(62) + QByteArray("</x>").repeated(62))
        << LoadError::TooLarge << ""
        << ""
        << "";
    // One byte over 4 MiB. Spaces compress to very little, so the size that counts here is that of
    // the unpacked entry.
    QTest::newRow("zip entry past the limit")
        << zipped({{"big.xml", QByteArray(4 * 1024 * 1024 + 1, ' ')}}) << LoadError::TooLarge << ""
        << ""
        << "";
    // Forty bytes hold the first entry's header and name at most; the directory at the archive's
    // end, which lists the entries, is cut off.
    QTest::newRow("damaged zip") << zipped({{"puzzle.jpz", jpz()}}).left(40) << LoadError::Malformed
                                 << ""
                                 << ""
                                 << "";
    // Grid dimensions have their own error, InvalidSize, whereas TooLarge stands for depth and
    // byte limits. The cells still fit; only the declared width differs.
    QTest::newRow("too large") << jpz(smallCells, smallClues, "crossword-compiler-applet", {},
                                      R"(width="256" height="3")")
                               << LoadError::InvalidSize << ""
                               << ""
                               << "";
    // With a width of 3 and counting from 1, column 4 is the first one outside.
    QTest::newRow("cell outside") << jpz(smallCells + R"(<cell x="4" y="1" solution="A"/>)")
                                  << LoadError::InvalidContent << ""
                                  << ""
                                  << "";
    // The word ids run from 1 to 4, so 9 refers to nothing.
    QTest::newRow("clue for no word")
        << replaced(jpz(), R"(<clue word="2" number="3">)", R"(<clue word="9" number="9">)")
        << LoadError::InvalidContent << ""
        << ""
        << "";
}

void TestJpzReader::reads()
{
    checkRead(readJpz);
}

void TestJpzReader::texts()
{
    Grid grid;
    QCOMPARE(readPuzzle(jpz(), readJpz, grid), LoadError::None);
    QCOMPARE(grid.info, QStringLiteral("Small & neat\nA. Setter\nNobody"));
    QCOMPARE(grid.notes, QStringLiteral("Read\nthis"));
}

QTEST_GUILESS_MAIN(TestJpzReader)
#include "tst_jpzreader.moc"
