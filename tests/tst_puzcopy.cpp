// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/fixtures.h"
#include "puzzle/grid.h"
#include "puzzle/lockedsolution.h"
#include "puzzle/puzcopy.h"
#include "puzzle/puzsections.h"
#include "puzzle/readers.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QtEndian>

namespace {

// Writes solved or half-solved grids as .puz bytes with puzCopy and proves the result in two
// independent ways: readPuz must give back the same puzzle, and wrongChecksum recomputes the
// file's sums from the raw bytes. Where reading back would not show a mistake, a test looks at the
// bytes directly, through sectionData or by offset in the player grid. Grids that the format
// cannot hold must yield a refusal text and no bytes. The last test repeats the round trip on a
// folder of published puzzles and is skipped when that folder is absent.
quint16 at16(const QByteArray &data, int offset)
{
    return qFromLittleEndian<quint16>(data.constData() + offset);
}

// Every checksum of a .puz file, worked out from its bytes as other programs do; the
// empty string when all agree, else the first that does not.
QString wrongChecksum(const QByteArray &data)
{
    // The fixed offsets hold only when data begins with the file checksum, two bytes before the
    // magic. Sizes are read unsigned, so a width of 200 does not turn negative. For a 5 x 4 grid
    // the solution starts at 52, the player grid at 72 and the texts at 92.
    const int width = quint8(data.at(44));
    const int height = quint8(data.at(45));
    const int squares = width * height;
    const int clues = at16(data, 46);
    // A bytewise comparison is enough for versions of this shape: "1.2" sorts below "1.3" and
    // "2.0" above it.
    const bool notesCounted = data.mid(24, 3) >= QByteArray("1.3");
    const QByteArray solution = data.mid(52, squares);
    const QByteArray player = data.mid(52 + squares, squares);
    qsizetype pos = 52 + 2 * squares;
    // Each call takes the text up to the next zero byte and moves pos past it, so the calls below
    // must follow the order of the texts in the file.
    auto next = [&] {
        const qsizetype end = data.indexOf('\0', pos);
        const QByteArray text = data.mid(pos, end - pos);
        pos = end + 1;
        return text;
    };
    // A braced list is evaluated from left to right, which keeps these three reads in file order.
    const QByteArray heads[] = {next(), next(), next()};
    QByteArrayList clueTexts;
    for (int i = 0; i < clues; ++i)
        clueTexts << next();
    // If a section already starts at pos there is no notes text, and taking one would swallow the
    // section's header. Either way pos ends up where the sections begin.
    const QByteArray notes = knownSectionAt(data, pos) ? QByteArray() : next();

    // The heads and the notes are summed with their closing zero byte, the clues without it, and
    // an empty head or notes adds nothing at all. A title "Hi" thus feeds three bytes into the
    // sum, a clue "Hi" only two.
    auto textSum = [&](quint16 sum) {
        for (const QByteArray &text : heads) {
            if (!text.isEmpty())
                sum = puzChecksum(text + '\0', sum);
        }
        for (const QByteArray &clue : clueTexts)
            sum = puzChecksum(clue, sum);
        if (notesCounted && !notes.isEmpty())
            sum = puzChecksum(notes + '\0', sum);
        return sum;
    };
    const quint16 cib = puzChecksum(data.mid(44, 8));
    if (at16(data, 14) != cib)
        return QStringLiteral("header");
    // This sum is one chain: the header's sum seeds the solution's, that one the player grid's,
    // and that one the texts'. A change in any of them therefore shows up here.
    if (at16(data, 0) != textSum(puzChecksum(player, puzChecksum(solution, cib))))
        return QStringLiteral("file");
    // Here the parts are summed separately instead of being chained, in the order in which the
    // masked bytes store them.
    const quint16 parts[] = {cib, puzChecksum(solution), puzChecksum(player), textSum(0)};
    const char mask[] = "ICHEATED";
    // Bytes 16 to 19 hold the low halves under the first four mask letters, bytes 20 to 23 the
    // high halves under the last four. A header sum of 0x1234 gives 0x49 ^ 0x34 = 0x7D at byte 16
    // and 0x41 ^ 0x12 = 0x53 at byte 20.
    for (int i = 0; i < 4; ++i) {
        if (quint8(data.at(16 + i)) != (mask[i] ^ (parts[i] & 0xff)) ||
            quint8(data.at(20 + i)) != (mask[4 + i] ^ (parts[i] >> 8)))
            return QStringLiteral("masked %1").arg(i);
    }
    for (const PuzSection &section : readPuzSections(data, pos)) {
        // The section's data is a view into the file's own bytes, so subtracting the pointers
        // gives its offset. Its stored checksum is the two bytes just in front.
        const qsizetype offset = section.data.data() - data.constData();
        if (at16(data, int(offset - 2)) != puzChecksum(section.data))
            return QString::fromLatin1(section.name.toByteArray());
    }
    return {};
}

// Tries each place where the name occurs as the start of the sections and accepts it only if a
// section of that name is parsed there, since a clue may contain the same letters. The result is a
// copy, and empty when there is no such section.
QByteArray sectionData(const QByteArray &file, const char *name)
{
    const int squares = quint8(file.at(44)) * quint8(file.at(45));
    // The sections follow the texts; a section name cannot occur in the grids' letters.
    const qsizetype texts = 52 + 2 * squares;
    for (qsizetype pos = file.indexOf(name, texts); pos >= 0; pos = file.indexOf(name, pos + 1)) {
        for (const PuzSection &section : readPuzSections(file, pos)) {
            if (section.name == QByteArrayView(name))
                return section.data.toByteArray();
        }
    }
    return {};
}

const QStringList rows{QStringLiteral("CAT.."), QStringLiteral("ARENA"), QStringLiteral("BOXED"),
                       QStringLiteral("..ELK")};

// Entries as "x,y=TEXT" for each square that holds one.
QStringList entriesOf(const Grid &grid)
{
    QStringList entries;
    for (int y = 0; y < grid.height; ++y) {
        for (int x = 0; x < grid.width; ++x) {
            // An entry of spaces counts as none, so an untouched square stays out of the list.
            if (!grid.cell(x, y).entryText().trimmed().isEmpty())
                entries
                    << QStringLiteral("%1,%2=%3").arg(x).arg(y).arg(grid.cell(x, y).entryText());
        }
    }
    return entries;
}

} // namespace

class TestPuzCopy : public QObject
{
    Q_OBJECT
private slots:
    void keepsTheSolversWork_data();
    void keepsTheSolversWork();
    void writesMarksAndTime();
    void keepsALockedSolutionLocked();
    void refusesWhatAPuzCannotHold_data();
    void refusesWhatAPuzCannotHold();
    void copiesPublishedPuzzles();
};

void TestPuzCopy::keepsTheSolversWork_data()
{
    QTest::addColumn<PuzSource>("source");
    QTest::addColumn<QStringList>("entries"); // "x,y=TEXT", typed after loading
    QTest::addColumn<QByteArray>("version");

    const PuzSource plain = puzFromRows(rows);
    QTest::newRow("letters") << plain
                             << QStringList{QStringLiteral("0,0=C"), QStringLiteral("4,1=A"),
                                            QStringLiteral("2,3=E")}
                             << QByteArray("1.3");
    QTest::newRow("no entries") << plain << QStringList() << QByteArray("1.3");

    PuzSource rebus = puzFromRows(rows);
    // The first number is the square's index, row by row in a grid five wide: 5 is (0,1), 8 is
    // (3,1) and 12 is (2,2). The second picks the text from the table, so squares 5 and 8 share
    // "ART".
    rebus.rebusMap = {{5, 0}, {12, 1}, {8, 0}};
    rebus.rebusTable = {{0, QStringLiteral("ART")}, {1, QStringLiteral("XED")}};
    // The entries cover a right one of several letters, a single letter where the solution has
    // several, and a wrong one of several letters.
    QTest::newRow("several letters")
        << rebus
        << QStringList{QStringLiteral("0,1=ART"), QStringLiteral("2,2=X"),
                       QStringLiteral("3,1=NAB")}
        << QByteArray("1.3");

    PuzSource accents = puzFromRows(rows);
    accents.title = QStringLiteral("Café crème");
    accents.clues[0] = QStringLiteral("Pet, © someone");
    QTest::newRow("Latin-1 texts")
        << accents << QStringList{QStringLiteral("1,1=É")} << QByteArray("1.3");
    PuzSource beyondLatin1 = puzFromRows(rows);
    beyondLatin1.utf8Text = true;
    beyondLatin1.version = "2.0";
    beyondLatin1.clues[1] = QStringLiteral("“Quoted” – €5");
    beyondLatin1.notes = QStringLiteral("Notes ✓");
    // The omega has no Latin-1 byte, so the player grid check in the test passes over this square,
    // while reading back must still return it.
    QTest::newRow("UTF-8 texts") << beyondLatin1 << QStringList{QStringLiteral("2,1=Ω")}
                                 << QByteArray("2.0");

    PuzSource diagramless = puzFromRows(rows);
    diagramless.puzzleType = 0x0401;
    QTest::newRow("diagramless") << diagramless << QStringList{QStringLiteral("1,0=A")}
                                 << QByteArray("1.3");
}

void TestPuzCopy::keepsTheSolversWork()
{
    QFETCH(PuzSource, source);
    QFETCH(QStringList, entries);
    QFETCH(QByteArray, version);

    Grid grid = gridFromSource(source);
    for (const QString &entry : entries) {
        const QStringList parts = entry.split(u'=');
        const QStringList xy = parts.at(0).split(u',');
        grid.cell(xy.at(0).toInt(), xy.at(1).toInt()).setEntry(parts.at(1));
    }
    const PuzCopy copy = puzCopy(grid);
    // The refusal is checked first so that a failure prints its reason; the checks below need the
    // bytes.
    QVERIFY2(copy.refusal.isEmpty(), qPrintable(copy.refusal));
    QCOMPARE(wrongChecksum(copy.bytes), QString());
    QCOMPARE(copy.bytes.mid(24, 3), version);

    Grid back;
    QCOMPARE(readPuz(copy.bytes, back), LoadError::None);
    QCOMPARE(entriesOf(back), entriesOf(grid));
    QCOMPARE(back.info, grid.info);
    QCOMPARE(back.notes, grid.notes);
    QCOMPARE(back.diagramless, grid.diagramless);
    // The counts must agree before the loop, which uses the same word index in both grids.
    QCOMPARE(back.numWords, grid.numWords);
    for (int word = 0; word < grid.numWords; ++word) {
        QCOMPARE(back.clue(word), grid.clue(word));
        QCOMPARE(back.answer(word), grid.answer(word));
    }
    for (int i = 0; i < grid.cells.size(); ++i)
        QCOMPARE(back.cells.at(i).solutionText(), grid.cells.at(i).solutionText());
    // A square of several letters shows its first in the player grid, for other programs.
    const int width = grid.width;
    for (int i = 0; i < grid.cells.size(); ++i) {
        const Cell &square = grid.cells.at(i);
        if (square.solution == u' ')
            continue;
        // An empty open square is stored as '-'. With "ART" typed at (0,1), square 5, the byte at
        // 52 + 20 + 5 = 77 must be 'A'.
        const char expected = square.entry == u' ' ? '-' : char(square.entry.toLatin1());
        if (square.entry.unicode() <= 0xff)
            QCOMPARE(copy.bytes.at(52 + width * grid.height + i), expected);
    }
}

void TestPuzCopy::writesMarksAndTime()
{
    PuzSource source = puzFromRows(rows);
    source.circled = {1, 6};
    Grid grid = gridFromSource(source);
    grid.marks = QByteArray(grid.cells.size(), '\0');
    // Square 1 is also circled, so circle and mark must end up combined in one byte, with the
    // pencil bit left out. Square 9 has pencil alone and must come out as zero.
    grid.marks[1] = MarkWasWrong | MarkPencil; // pencil is ours alone
    grid.marks[2] = MarkWrong | MarkRevealed;
    grid.marks[9] = MarkPencil;
    grid.elapsedSeconds = 754;

    const PuzCopy copy = puzCopy(grid);
    QCOMPARE(wrongChecksum(copy.bytes), QString());
    QByteArray expected(grid.cells.size(), '\0');
    expected[1] = char(0x80 | 0x10);
    expected[2] = 0x60;
    expected[6] = char(0x80);
    QCOMPARE(sectionData(copy.bytes, "GEXT"), expected);
    QCOMPARE(sectionData(copy.bytes, "LTIM"), QByteArray("754,0"));
    QByteArray changed = copy.bytes;
    // The header's sum covers only bytes 44 to 51 and still agrees, so "file" is the first sum to
    // differ. This also shows that wrongChecksum does notice a changed byte.
    changed[52 + 2 * grid.cells.size() + 1] = 'x'; // in the title
    QCOMPARE(wrongChecksum(changed), QStringLiteral("file"));

    // Without marks or time: the circles only, and no timer.
    grid.marks.clear();
    grid.elapsedSeconds = 0;
    const PuzCopy plain = puzCopy(grid);
    expected[1] = char(0x80);
    expected[2] = 0;
    QCOMPARE(sectionData(plain.bytes, "GEXT"), expected);
    QCOMPARE(sectionData(plain.bytes, "LTIM"), QByteArray());
    Grid back;
    QCOMPARE(readPuz(plain.bytes, back), LoadError::None);
    QVERIFY(back.cells.at(1).circled && back.cells.at(6).circled && !back.cells.at(2).circled);
}

void TestPuzCopy::keepsALockedSolutionLocked()
{
    PuzSource source = puzFromRows(rows);
    source.lockKey = 4321;
    Grid grid = gridFromSource(source);
    QVERIFY(grid.locked);
    grid.cell(0, 0).setEntry(u'C');

    const PuzCopy copy = puzCopy(grid);
    QCOMPARE(wrongChecksum(copy.bytes), QString());
    Grid back;
    QCOMPARE(readPuz(copy.bytes, back), LoadError::None);
    QVERIFY(back.locked);
    QCOMPARE(back.scrambledChecksum, grid.scrambledChecksum);
    // Unlocking with the original key gives "CAT" only if the copy kept the scrambled letters as
    // they were; the typed C must survive both the reading and the unlocking.
    QVERIFY(unlockSolution(back, 4321));
    QCOMPARE(back.answer(0), QStringLiteral("CAT"));
    QCOMPARE(back.cell(0, 0).entry, u'C');

    // Unlocked by the solver: the copy holds the real solution, unlocked.
    QVERIFY(unlockSolution(grid, 4321));
    QVERIFY(readPuz(puzCopy(grid).bytes, back) == LoadError::None);
    QVERIFY(!back.locked);
    QCOMPARE(back.answer(0), QStringLiteral("CAT"));
}

void TestPuzCopy::refusesWhatAPuzCannotHold_data()
{
    QTest::addColumn<QString>("ending");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("why");
    QTest::newRow("arrow-word") << "tpz"
                                << QByteArray("# Arrows\n3,2\n0,0/EE/AB=Two\n0,1/EE/CD=More\n")
                                << "numbered";
    // The bar to the right of the first square splits the top row into two single squares, which
    // is why the only across clue belongs to 3.
    QTest::newRow("barred")
        << "ipuz"
        << QByteArray(R"({"version":"http://ipuz.org/v2","kind":["http://ipuz.org/crossword#1"],
            "dimensions":{"width":2,"height":2},
            "puzzle":[[{"cell":1,"style":{"barred":"R"}},2],[3,0]],
            "solution":[["A","B"],["C","D"]],
            "clues":{"Across":[[3,"Cd"]],"Down":[[1,"Ac"],[2,"Bd"]]}})")
        << "bars";
}

void TestPuzCopy::refusesWhatAPuzCannotHold()
{
    QFETCH(QString, ending);
    QFETCH(QByteArray, file);
    QFETCH(QString, why);
    Grid grid;
    // The puzzle must load without error first, so that the refusal below comes from puzCopy and
    // not from a failed read.
    QCOMPARE(readerFor(QStringLiteral("puzzle.") + ending)(file, grid), LoadError::None);
    const PuzCopy copy = puzCopy(grid);
    QVERIFY(copy.bytes.isEmpty());
    QVERIFY2(copy.refusal.contains(why), qPrintable(copy.refusal));
}

void TestPuzCopy::copiesPublishedPuzzles()
{
    const QDir folder(QStringLiteral(KVADREL_SHARED_PUZZLES));
    if (!folder.exists())
        QSKIP("the published puzzles (../shared/puzzles/real) are not beside the project");
    const QStringList files = folder.entryList({QStringLiteral("*.puz")});
    // A folder that exists but holds no puzzles is a failure; otherwise the loop would run zero
    // times and the test would pass without checking anything.
    QVERIFY(!files.isEmpty());
    for (const QString &name : files) {
        QFile file(folder.filePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray original = file.readAll();
        // A published file may carry bytes before its header, so the data is cut two bytes ahead
        // of the magic, where the offsets in wrongChecksum start.
        QCOMPARE(wrongChecksum(original.mid(original.indexOf("ACROSS&DOWN") - 2)), QString());
        Grid grid;
        QCOMPARE(readPuz(original, grid), LoadError::None);
        const PuzCopy copy = puzCopy(grid);
        QCOMPARE(wrongChecksum(copy.bytes), QString());
        Grid back;
        QCOMPARE(readPuz(copy.bytes, back), LoadError::None);
        QCOMPARE(back.info, grid.info);
        QCOMPARE(back.locked, grid.locked);
        QCOMPARE(entriesOf(back), entriesOf(grid));
        for (int i = 0; i < grid.cells.size(); ++i) {
            QCOMPARE(back.cells.at(i).solutionText(), grid.cells.at(i).solutionText());
            QCOMPARE(back.cells.at(i).circled, grid.cells.at(i).circled);
        }
        for (int word = 0; word < grid.numWords; ++word)
            QCOMPARE(back.clue(word), grid.clue(word));
    }
}

QTEST_GUILESS_MAIN(TestPuzCopy)
#include "tst_puzcopy.moc"
