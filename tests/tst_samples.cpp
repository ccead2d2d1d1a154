// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/fixtures.h"
#include "puzzle/grid.h"
#include "puzzle/lockedsolution.h"
#include "puzzle/readers.h"
#include "puzzle/puzwriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

namespace {

// The macro is joined to the text after it at compile time, so it has to expand to a string
// literal. The tests thus read the source tree, whatever directory they are run from.
const QString sourceDir = QStringLiteral(KVADREL_SOURCE_DIR "/puzzles/src");
const QString sampleDir = QStringLiteral(KVADREL_SOURCE_DIR "/puzzles");

// The code stays at -1 when the tool did not start, crashed or ran out of time, which keeps those
// cases apart from both success (0) and a refusal (1).
struct Run
{
    int exitCode = -1;
    QByteArray err;
};

// Runs the tool and waits for it, so the output file can be read as soon as this returns.
// Arguments go as a list and not through a shell, so spaces in a path need no quoting.
Run mkpuz(const QString &source, const QString &output)
{
    QProcess process;
    process.start(QStringLiteral(KVADREL_MKPUZ), {source, output});
    Run run;
    // waitForFinished() is also false when the program could not be started. The exit code means
    // nothing after a crash, hence the check of the exit status before it is read.
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = process.exitCode();
    run.err = process.readAllStandardError();
    return run;
}

QByteArray readFile(const QString &path)
{
    // A file that cannot be opened gives the same empty array as an empty file, so a caller that
    // compares contents has to rule out emptiness itself.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The parts of a published file that writePuz takes, cut from its bytes.
PuzSource sourceOf(const QByteArray &data)
{
    PuzSource source;
    // A plain char may be signed, so without the cast to quint8 a size above 127 would turn
    // negative. The fixed offsets need a file at least as long as its header, 52 bytes.
    const int width = quint8(data.at(44));
    const int height = quint8(data.at(45));
    const int clues = qFromLittleEndian<quint16>(data.constData() + 46);
    for (int y = 0; y < height; ++y) {
        // The solution rows come first and the player's rows follow as a block of the same size.
        // In a 3 by 3 puzzle, row 1 of the solution starts at 52 + 3 = 55 and row 1 of the
        // player's grid at 52 + 4 * 3 = 64.
        source.rows << QString::fromLatin1(data.mid(52 + y * width, width));
        source.playerRows << QString::fromLatin1(data.mid(52 + (height + y) * width, width));
    }
    // The strings start after both grids: at 52 + 18 = 70 for a 3 by 3 puzzle.
    qsizetype pos = 52 + 2 * width * height;
    // Takes the text up to the next zero byte and moves pos just past it. The strings carry no
    // labels, so the calls below must follow the order in the file: title, author, notice, clues,
    // notes.
    auto next = [&] {
        const qsizetype end = data.indexOf('\0', pos);
        const QString text = QString::fromLatin1(data.mid(pos, end - pos));
        pos = end + 1;
        return text;
    };
    source.title = next();
    source.author = next();
    source.notice = next();
    for (int k = 0; k < clues; ++k)
        source.clues << next();
    source.notes = next();
    // What follows the notes is carried over byte for byte, sections included, and is not parsed.
    source.trailer = data.mid(pos);
    return source;
}

} // namespace

// Three groups of tests: the samples in the source tree are up to date and well formed, the mkpuz
// tool turns text into the right puzzle or refuses it, and writePuz reproduces the checksums of
// published files. The tool is run as a separate process, so its exit code and error output are
// tested along with the file it writes.
class TestSamples : public QObject
{
    Q_OBJECT

private slots:
    void regenerate_data();
    void regenerate();
    void sample_data();
    void sample();
    void mkpuzWritesSource();
    void mkpuzWritesSections();
    void mkpuzRefuses_data();
    void mkpuzRefuses();
    void publishedChecksums_data();
    void publishedChecksums();
};

void TestSamples::regenerate_data()
{
    QTest::addColumn<QString>("name");
    const QStringList sources = QDir(sourceDir).entryList({QStringLiteral("*.txt")}, QDir::Files);
    // Without this check a wrong folder would leave regenerate() with no rows, and no sample would
    // be compared.
    QVERIFY2(!sources.isEmpty(), qPrintable(sourceDir));
    // completeBaseName() takes off just the last suffix, so a source named a.b.txt would belong to
    // a.b.puz.
    for (const QString &source : sources)
        QTest::newRow(qPrintable(source)) << QFileInfo(source).completeBaseName();
}

// Builds the sample afresh in a temporary folder and compares it byte for byte with the one in the
// source tree. A change to a source text or to what the tool writes therefore fails here until the
// samples are built again.
void TestSamples::regenerate()
{
    QFETCH(QString, name);

    QTemporaryDir dir;
    const QString output = dir.filePath(name + QStringLiteral(".puz"));
    const Run run = mkpuz(sourceDir + u'/' + name + QStringLiteral(".txt"), output);
    QVERIFY2(run.exitCode == 0, run.err.constData());
    const QByteArray committed = readFile(sampleDir + u'/' + name + QStringLiteral(".puz"));
    // Checked before the comparison, because two unreadable files would both be empty and count as
    // equal.
    QVERIFY2(!committed.isEmpty(), qPrintable(name));
    QVERIFY2(readFile(output) == committed, "the sample differs from its source: regenerate it");
}

void TestSamples::sample_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");

    QTest::newRow("starter") << sampleDir + QStringLiteral("/starter.puz") << 5 << 5;
    QTest::newRow("classic") << sampleDir + QStringLiteral("/classic.puz") << 15 << 15;
}

// Each built-in sample is a proper American crossword: symmetric blocks, every open
// square in an across and a down word of three letters or more, every word clued.
void TestSamples::sample()
{
    QFETCH(QString, path);
    QFETCH(int, width);
    QFETCH(int, height);

    const QByteArray data = readFile(path);
    Grid grid;
    QCOMPARE(readPuz(data, grid), LoadError::None);
    QCOMPARE(grid.width, width);
    QCOMPARE(grid.height, height);
    // Bytes 46 and 47 hold the file's clue count, so this also catches spare or missing clue
    // strings that the grid alone would not show.
    QCOMPARE(grid.numWords, int(qFromLittleEndian<quint16>(data.constData() + 46)));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Cell &cell = grid.cell(x, y);
            const bool blocked = cell.solution == u' ';
            // The partner is the square after half a turn: in a 5 by 5 grid, column 1 of row 0
            // pairs with column 3 of row 4.
            QCOMPARE(grid.cell(width - 1 - x, height - 1 - y).solution == u' ', blocked);
            if (blocked)
                continue;
            // A negative index means that no word runs through the square in that direction.
            QVERIFY2(cell.acrossIndex >= 0 && cell.downIndex >= 0,
                     qPrintable(QStringLiteral("square %1, %2").arg(x).arg(y)));
        }
    }
    for (int w = 0; w < grid.numWords; ++w) {
        QVERIFY2(grid.answer(w).size() >= 3, qPrintable(grid.answer(w)));
        QVERIFY2(!grid.clue(w).trimmed().isEmpty(), qPrintable(grid.answer(w)));
    }
    QVERIFY(solvableWordByWord(grid));
}

void TestSamples::mkpuzWritesSource()
{
    QTemporaryDir dir;
    const QByteArray text = "# comment\r\n"
                            "title: Caf\xc3\xa9 Mini\r\n"
                            "author:  Ann\n"
                            "notice: \xc2\xa9 Ann\n"
                            "notes: Just for fun\n"
                            "\n"
                            "grid:\n"
                            "  # the grid\n"
                            "AB.\n"
                            "CDE\n"
                            ".FG\n"
                            "clues:\n"
                            "1A: First: letters\n"
                            "1D: Down one\n"
                            "2D: Down two\n"
                            "3A: Middle  \n"
                            "4D: Down three\n"
                            "5A: Last\n";
    const QString source = writeFixture(dir, QStringLiteral("mini.txt"), text);
    const QString output = dir.filePath(QStringLiteral("mini.puz"));
    const Run run = mkpuz(source, output);
    QVERIFY2(run.exitCode == 0, run.err.constData());

    const QByteArray data = readFile(output);
    // The notes are looked for in the raw bytes; the fields compared below come through the
    // reader.
    QVERIFY(data.contains("Just for fun"));
    Grid grid;
    QCOMPARE(readPuz(data, grid), LoadError::None);
    QCOMPARE(grid.info, QStringLiteral("Caf\u00e9 Mini\nAnn\n\u00a9 Ann"));
    QStringList clues;
    QString solution;
    for (int w = 0; w < grid.numWords; ++w)
        clues << grid.clue(w);
    for (const Cell &cell : std::as_const(grid.cells))
        solution += cell.solution;
    // Squares are joined row by row with a space for a block, so the two spaces are the blocks at
    // the end of row 0 and the start of row 2, not gaps between words.
    QCOMPARE(solution, QStringLiteral("AB CDE FG"));
    // Clues run by number, across before down. The parentheses keep the commas in the braces from
    // splitting the macro's arguments.
    QCOMPARE(clues, (QStringList{"First: letters", "Down one", "Down two", "Middle", "Down three",
                                 "Last"}));
}

void TestSamples::mkpuzWritesSections()
{
    QTemporaryDir dir;
    // Positions are column,row. In this grid of three columns 2,0 is square 2, 1,1 is square 4,
    // 0,2 is square 6 and 2,2 is square 8, the indexes checked below. RUM and TEA start with their
    // square's letter; the digit 3 is accepted on a W.
    const QByteArray text = "lock: 0429\n"
                            "circles: 0,0 2,2\n"
                            "rebus: 1,1=RUM 2,0=TEA 0,2=3\n"
                            "grid:\nCAT\nORE\nWET\n"
                            "clues:\n1A: a\n1D: b\n2D: c\n3D: d\n4A: e\n5A: f\n";
    const QString output = dir.filePath(QStringLiteral("extras.puz"));
    const Run run = mkpuz(writeFixture(dir, QStringLiteral("extras.txt"), text), output);
    QVERIFY2(run.exitCode == 0, run.err.constData());

    Grid grid;
    QCOMPARE(readPuz(readFile(output), grid), LoadError::None);
    QVERIFY(grid.locked);
    QVERIFY(grid.cells.at(0).circled && grid.cells.at(8).circled);
    QCOMPARE(grid.cells.at(4).solutionRebus(), QStringLiteral("RUM"));
    QCOMPARE(grid.cells.at(2).solutionRebus(), QStringLiteral("TEA"));
    QCOMPARE(grid.cells.at(6).solutionRebus(), QStringLiteral("3"));
    // The key is written with four digits in the source but passed as a number here, so 0429
    // becomes 429.
    QVERIFY(unlockSolution(grid, 429));
    QCOMPARE(grid.answer(0), QStringLiteral("CAT"));
}

// The messages are fragments looked for in the tool's error output. Those starting with a colon
// and a number include the line of the text where the fault lies, so adding a line to a fixture
// changes the number expected.
void TestSamples::mkpuzRefuses_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("message");

    const QByteArray head = "title: T\ngrid:\nAB\nCD\nclues:\n";
    QTest::newRow("too few clues") << head + "1A: a\n1D: b\n2D: c\n"
                                   << QByteArray("3 clues for a grid of 4 words");
    QTest::newRow("too many clues") << head + "1A: a\n1D: b\n2D: c\n3A: d\n3A: e\n"
                                    << QByteArray("5 clues for a grid of 4 words");
    QTest::newRow("clue on the wrong word") << head + "1A: a\n1D: b\n3A: d\n2D: c\n"
                                            << QByteArray(":8: clue 3A found where 2D belongs");
    QTest::newRow("empty clue") << head + "1A:\n" << QByteArray(":6: expected a clue");
    QTest::newRow("rows of two lengths")
        << QByteArray("grid:\nABC\nDE\nclues:\n") << QByteArray(":3: grid rows differ in length");
    QTest::newRow("outside Latin-1") << QByteArray("title: \xe2\x82\xac\ngrid:\nAB\nCD\nclues:\n")
                                     << QByteArray(":1: character outside printable Latin-1");
    QTest::newRow("no clues section")
        << QByteArray("grid:\nAB\nCD\n") << QByteArray("no grid: and clues: sections");
    const QByteArray body = "grid:\nAB\nCD\nclues:\n1A: a\n1D: b\n2D: c\n3A: d\n";
    QTest::newRow("short lock key")
        << "lock: 123\n" + body << QByteArray(":1: a lock key has four");
    // Columns count from 0, so 2 is already outside a grid two squares wide.
    QTest::newRow("circle off the grid")
        << "circles: 0,0 2,0\n" + body << QByteArray(":1: 2,0 is not an open square");
    // Square 0,0 holds A, and XY does not start with it.
    QTest::newRow("rebus of another letter")
        << "rebus: 0,0=XY\n" + body << QByteArray(":1: 0,0=XY: a rebus text starts");
    QTest::newRow("rebus without text")
        << "rebus: 0,0\n" + body << QByteArray(":1: expected column,row=TEXT");
    QTest::newRow("rebus with an empty text")
        << "rebus: 0,0=\n" + body << QByteArray(":1: 0,0=: a rebus text starts");
}

void TestSamples::mkpuzRefuses()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, message);

    QTemporaryDir dir;
    const QString source = writeFixture(dir, QStringLiteral("bad.txt"), text);
    const QString output = dir.filePath(QStringLiteral("bad.puz"));
    const Run run = mkpuz(source, output);
    // Compared with exactly 1: a crash or a timeout leaves -1 in the Run and must not pass for a
    // refusal.
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains(message), run.err.constData());
    // A refused source must not leave a partial puzzle behind.
    QVERIFY(!QFile::exists(output));
}

void TestSamples::publishedChecksums_data()
{
    QTest::addColumn<QString>("path");
    const QDir folder(publishedPuzzlesFolder());
    // The published puzzles are optional: without their folder the test is skipped, not failed.
    if (!folder.exists())
        QSKIP(qPrintable(publishedPuzzlesMissing()));
    for (const QString &file : folder.entryList({QStringLiteral("*.puz")}, QDir::Files)) {
        // The writer makes plain puzzles only, not scrambled ones.
        const QByteArray data = readFile(folder.filePath(file));
        // The size is given because the literal holds zero bytes; without it the array would end
        // after the first byte and match nothing. A file that cannot be read gives empty data and
        // gets no row.
        if (data.mid(48, 4) == QByteArray("\x01\0\0\0", 4))
            QTest::newRow(qPrintable(file)) << folder.filePath(file);
    }
}

// The samples carry the checksums Across Lite checks: writing a published puzzle's
// content again gives its checksums and its layout from the size fields on.
void TestSamples::publishedChecksums()
{
    QFETCH(QString, path);

    const QByteArray published = readFile(path);
    const QByteArray written = writePuz(sourceOf(published));
    // Bytes 0 and 1 and bytes 14 to 23 hold the checksums. The other bytes before offset 44 are
    // not compared, so they may differ from the published file. Hex makes a mismatch readable in
    // the test log.
    QCOMPARE(written.mid(0, 2).toHex(), published.mid(0, 2).toHex());
    QCOMPARE(written.mid(14, 10).toHex(), published.mid(14, 10).toHex());
    QCOMPARE(written.mid(44), published.mid(44));
}

QTEST_GUILESS_MAIN(TestSamples)
#include "tst_samples.moc"
