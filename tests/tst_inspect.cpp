// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/fixtures.h"
#include "puzzle/grid.h"
#include "puzzle/puzwriter.h"
#include "puzzle/readers.h"
#include "tools/formatwriters.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Runs the kvadrel-inspect program as a separate process and checks its exit code, its error text
// and the JSON it prints. Exit code 0 goes with a printed puzzle, 1 with a puzzle or key that is
// refused, 2 with a wrong call or a file name it does not read. Puzzles are built by the writers
// and put into a temporary folder, or taken from a folder of published files, whose tests are
// skipped when it is absent. To compare formats, one grid is written in several of them and the
// outputs are matched.
struct Run
{
    // Stays -1 if the tool did not start, took too long or crashed. The tests compare with 0, 1
    // and 2, so such a run cannot be mistaken for an answer of the tool.
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Runs the tool as a person would from a shell without any display.
Run inspect(const QStringList &args)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // A test run may itself set QT_QPA_PLATFORM; left in place, it could hide that the tool had
    // come to need a window system.
    for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        env.remove(QString::fromLatin1(name));
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(KVADREL_INSPECT), args);
    Run run;
    // waitForFinished() also gives false when the program could not be started. A process still
    // running after 30 seconds is killed when the QProcess is destroyed.
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

// What the tool prints beyond what the published files' expectations name.
const QStringList addedKeys{"bars",  "circled", "diagramless", "fill", "locked",
                            "marks", "notes",   "rebus",       "time"};

QJsonObject readJson(const QByteArray &bytes)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    // Bytes that are not JSON end in an empty object and a warning, not in a failure. A missing
    // key then reads as false, 0 or an empty text, so callers that expect such values need another
    // check, such as the exit code.
    if (error.error != QJsonParseError::NoError)
        qWarning("not JSON: %s", qPrintable(error.errorString()));
    return document.object();
}

} // namespace

class TestInspect : public QObject
{
    Q_OBJECT

private slots:
    void conformance_data();
    void conformance();
    void publishedExtras_data();
    void publishedExtras();
    void notesOfAPublishedFile();
    void fixtureKeys();
    void sameInEveryFormat_data();
    void sameInEveryFormat();
    void barsInEveryFormatWithBars();
    void arrowWordNumbers();
    void marksAndTime();
    void unlockKey_data();
    void unlockKey();
    void refused_data();
    void refused();
    void notRead_data();
    void notRead();
    void usage_data();
    void usage();
};

void TestInspect::conformance_data()
{
    QTest::addColumn<QString>("path");
    const QDir folder(publishedPuzzlesFolder());
    // QSKIP in a data function skips the whole test. A folder that exists but has no .puz is
    // treated as an error instead, so that a wrong folder does not go unnoticed.
    if (!folder.exists())
        QSKIP(qPrintable(publishedPuzzlesMissing()));
    const QStringList files = folder.entryList({QStringLiteral("*.puz")}, QDir::Files, QDir::Name);
    QVERIFY2(!files.isEmpty(), qPrintable(folder.path()));
    for (const QString &file : files)
        QTest::newRow(qPrintable(file)) << folder.filePath(file);
}

void TestInspect::conformance()
{
    QFETCH(QString, path);

    // Dropping the four characters of ".puz" leads from av110622.puz to av110622.expected.json
    // beside it.
    QFile expectedFile(path.chopped(4) + QStringLiteral(".expected.json"));
    QVERIFY2(expectedFile.open(QIODevice::ReadOnly), qPrintable(expectedFile.fileName()));
    const QJsonObject expected = readJson(expectedFile.readAll());
    QVERIFY(!expected.isEmpty());

    const Run run = inspect({path});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QByteArray());
    const QJsonObject actual = readJson(run.out);
    // The keys of the published files' expectations keep their meaning; the printed
    // numbers and the extra sections come on top.
    QStringList keys = expected.keys() + addedKeys;
    // QJsonObject::keys() is sorted, so the joined list must be too. The comparison is exact: a
    // key the tool adds has to go into addedKeys, and one that is in both lists would count twice
    // and fail.
    keys.sort();
    QCOMPARE(actual.keys(), keys);
    for (const QString &key : expected.keys()) {
        // The words carry two more members than the expectations, so they are compared one by one
        // below.
        if (key != QLatin1String("words"))
            QVERIFY2(actual.value(key) == expected.value(key), qPrintable(key));
    }
    const QJsonArray words = actual.value(QStringLiteral("words")).toArray();
    const QJsonArray expectedWords = expected.value(QStringLiteral("words")).toArray();
    QCOMPARE(words.size(), expectedWords.size());
    for (qsizetype i = 0; i < words.size(); ++i) {
        QJsonObject word = words.at(i).toObject();
        // take() removes the member as it reads it. Once number and label are gone, the rest of
        // the word must equal the expected object exactly, with nothing added.
        const int number = word.take(QStringLiteral("number")).toInt();
        const QString label = word.take(QStringLiteral("label")).toString();
        QCOMPARE(word, expectedWords.at(i).toObject());
        QCOMPARE(label, QStringLiteral("%1 %2").arg(number).arg(
                            word.value(QStringLiteral("across")).toBool() ? "Across" : "Down"));
    }
}

void TestInspect::publishedExtras_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QJsonValue>("value");

    // Squares are counted from 0, row by row: in a grid three wide, square 4 is the middle one and
    // 7 lies below it.
    QTest::newRow("circles") << "nyt_rebus_with_notes_and_shape"
                             << "circled" << QJsonValue(QJsonArray{7, 47, 56, 168, 177});
    // The square numbers are strings here, because they are the keys of a JSON object.
    QTest::newRow("rebus") << "nyt_rebus_with_notes_and_shape"
                           << "rebus"
                           << QJsonValue(
                                  QJsonObject{{"22", "STAR"}, {"112", "STAR"}, {"202", "STAR"}});
    QTest::newRow("no circles") << "nyt_locked"
                                << "circled" << QJsonValue(QJsonArray());
    QTest::newRow("locked") << "nyt_locked"
                            << "locked" << QJsonValue(true);
    QTest::newRow("not locked") << "nyt_partlyfilled"
                                << "locked" << QJsonValue(false);
    QTest::newRow("no notes") << "nyt_locked"
                              << "notes" << QJsonValue(QString());
    // A letter is the player's entry, '-' an empty square and a space a block. The first two rows
    // thus have blocks in columns 4 and 9, counted from 0.
    QTest::newRow("partly filled")
        << "nyt_partlyfilled"
        << "fill"
        << QJsonValue(QJsonArray{"FLAG ---- -----", "EARL ---- -----", "S--------------"});
    QTest::newRow("not diagramless") << "av110622"
                                     << "diagramless" << QJsonValue(false);
}

void TestInspect::publishedExtras()
{
    QFETCH(QString, file);
    QFETCH(QString, key);
    QFETCH(QJsonValue, value);

    const QString path = publishedPuzzle(file + QStringLiteral(".puz"));
    // Checked for each row, so one absent file skips only the rows that use it.
    if (!QFile::exists(path))
        QSKIP(qPrintable(publishedPuzzlesMissing()));
    const Run run = inspect({path});
    QCOMPARE(run.exitCode, 0);
    QJsonValue actual = readJson(run.out).value(key);
    // Of a fill, the first rows say enough.
    if (key == QLatin1String("fill"))
        actual = QJsonArray::fromVariantList(actual.toArray().toVariantList().mid(0, 3));
    QCOMPARE(actual, value);
}

void TestInspect::notesOfAPublishedFile()
{
    const QString path = publishedPuzzle(QStringLiteral("nyt_rebus_with_notes_and_shape.puz"));
    if (!QFile::exists(path))
        QSKIP(qPrintable(publishedPuzzlesMissing()));
    const QString notes = readJson(inspect({path}).out).value(QStringLiteral("notes")).toString();
    // The line ends are compared as well: the printed notes must have CR LF.
    QVERIFY2(notes.startsWith(QStringLiteral("TEEN PUZZLEMAKER WEEK\r\nAll the daily")),
             qPrintable(notes));
    QVERIFY(notes.endsWith(QStringLiteral("his fourth puzzle for The Times.\r\n")));
}

void TestInspect::fixtureKeys()
{
    PuzSource source = puzFromRows({"CAT", "O:E", "WET"});
    // This type marks a diagramless puzzle, in which ':' stands for a block where other puzzles
    // have '.'. The tool prints a space for it in both the fill and the solution.
    source.puzzleType = 0x0401;
    source.notes = QStringLiteral("See the notepad");
    source.circled = {0, 8};
    // "3" stands for the word its square's letter begins.
    source.rebusMap = {{2, 0}, {6, 1}};
    // The map gives a square its key, the table gives the key its text. Square 2 has key 0 and so
    // TEA; square 6 has key 1 and so "3", which the tool must print as it stands and not replace
    // by WET, the word numbered 3 there.
    source.rebusTable = {{0, QStringLiteral("TEA")}, {1, QStringLiteral("3")}};
    source.playerRows = QStringList{"C-T", "-:-", "--X"};
    QTemporaryDir dir;
    const Run run = inspect({writeFixture(dir, QStringLiteral("extras.puz"), writePuz(source))});
    QCOMPARE(run.exitCode, 0);
    const QJsonObject json = readJson(run.out);
    QCOMPARE(json.value(QStringLiteral("notes")).toString(), QStringLiteral("See the notepad"));
    QCOMPARE(json.value(QStringLiteral("circled")).toArray(), (QJsonArray{0, 8}));
    QCOMPARE(json.value(QStringLiteral("rebus")).toObject(),
             (QJsonObject{{"2", "TEA"}, {"6", "3"}}));
    QCOMPARE(json.value(QStringLiteral("locked")).toBool(), false);
    QCOMPARE(json.value(QStringLiteral("diagramless")).toBool(), true);
    // A .puz has no bars: the key is there, empty.
    QVERIFY(json.contains(QStringLiteral("bars")));
    QCOMPARE(json.value(QStringLiteral("bars")).toObject(), QJsonObject());
    QCOMPARE(json.value(QStringLiteral("fill")).toArray(), (QJsonArray{"C-T", "- -", "--X"}));
    QCOMPARE(json.value(QStringLiteral("solution")).toArray(), (QJsonArray{"CAT", "O E", "WET"}));
    // The words come by number, across before down: 1 Across CAT, 1 Down COW, 2 Down TET, 3 Across
    // WET. The last one therefore proves the numbering of the whole grid.
    const QJsonObject last = json.value(QStringLiteral("words")).toArray().last().toObject();
    QCOMPARE(last.value(QStringLiteral("number")).toInt(), 3);
    QCOMPARE(last.value(QStringLiteral("label")).toString(), QStringLiteral("3 Across"));
}

void TestInspect::marksAndTime()
{
    PuzSource plain = puzFromRows({"CAT", "O.E", "WET"});
    PuzSource marked = plain;
    marked.playerRows = QStringList{"CXT", "-.-", "W--"};
    // Circled and once wrong; wrong; revealed over wrong; a block's bits are no mark.
    marked.marks = {{0, 0x90}, {1, 0x20}, {6, 0x70}, {4, 0x40}};
    // Before the comma stand the seconds played: 754, or 12 minutes and 34 seconds. Only that
    // number is printed.
    marked.timer = "754,1";
    QTemporaryDir dir;
    const QJsonObject none =
        readJson(inspect({writeFixture(dir, QStringLiteral("plain.puz"), writePuz(plain))}).out);
    // Without marks or a timer the two keys are still printed, as an empty object and 0.
    QCOMPARE(none.value(QStringLiteral("marks")).toObject(), QJsonObject());
    QCOMPARE(none.value(QStringLiteral("time")), QJsonValue(0));

    const Run run = inspect({writeFixture(dir, QStringLiteral("marked.puz"), writePuz(marked))});
    QCOMPARE(run.exitCode, 0);
    const QJsonObject json = readJson(run.out);
    // 0x90 is the circle, 0x80, with 0x10 for once wrong. 0x70 holds revealed, 0x40, over wrong,
    // 0x20, and once wrong, 0x10; a square gets one name, and revealed wins. Square 4 is the block
    // and must not appear.
    QCOMPARE(json.value(QStringLiteral("marks")).toObject(),
             (QJsonObject{{"0", "was-wrong"}, {"1", "wrong"}, {"6", "revealed"}}));
    QCOMPARE(json.value(QStringLiteral("time")), QJsonValue(754));
    QCOMPARE(json.value(QStringLiteral("circled")).toArray(), (QJsonArray{0}));
}

void TestInspect::arrowWordNumbers()
{
    QTemporaryDir dir;
    const Run run = inspect({writeFixture(dir, QStringLiteral("arrows.tpz"),
                                          "3,3\n0,0/ES/RAT=Rodent\n0,0/SE/BAD=Not good\n")});
    QCOMPARE(run.exitCode, 0);
    const QJsonArray words = readJson(run.out).value(QStringLiteral("words")).toArray();
    // Both words begin at 0,0, yet the second has a number of its own. Arrow words are not called
    // Across or Down, so the label is the number alone.
    QCOMPARE(words.at(1).toObject().value(QStringLiteral("number")).toInt(), 2);
    QCOMPARE(words.at(1).toObject().value(QStringLiteral("label")).toString(), QStringLiteral("2"));
}

void TestInspect::unlockKey_data()
{
    QTest::addColumn<int>("lockKey"); // -1: a puzzle that is not locked
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("message");

    QTest::newRow("right key") << 1066 << "1066" << 0 << QByteArray();
    QTest::newRow("wrong key") << 1066 << "1067" << 1
                               << QByteArray("This key does not unlock the solution of\nlocked\n");
    // Read as a number this would be 1066 and fit; the key is refused because it has five
    // characters.
    QTest::newRow("not four digits")
        << 1066 << "01066" << 1 << QByteArray("This key does not unlock the solution of\nlocked\n");
    // A key for a puzzle that needs none is an error as well, with a message of its own.
    QTest::newRow("not locked") << -1 << "1066" << 1
                                << QByteArray("Puzzle locked\nis not locked\n");
}

void TestInspect::unlockKey()
{
    QFETCH(int, lockKey);
    QFETCH(QString, key);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, message);

    PuzSource source = puzFromRows({"CAT", "ORE", "WET"});
    source.lockKey = lockKey;
    QTemporaryDir dir;
    const QString path = writeFixture(dir, QStringLiteral("locked.puz"), writePuz(source));
    const Run plain = inspect({path});
    // Without a key the puzzle is still printed, and says whether it is locked.
    QCOMPARE(readJson(plain.out).value(QStringLiteral("locked")).toBool(), lockKey >= 0);

    const Run run = inspect({QStringLiteral("--key"), key, path});
    QCOMPARE(run.exitCode, exitCode);
    QCOMPARE(run.err, message);
    if (exitCode != 0)
        return;
    const QJsonObject json = readJson(run.out);
    QCOMPARE(json.value(QStringLiteral("locked")).toBool(), false);
    // A locked .puz stores its solution scrambled, so finding the plain letters shows that the key
    // was applied and not just that the flag was cleared.
    QCOMPARE(json.value(QStringLiteral("solution")).toArray(), (QJsonArray{"CAT", "ORE", "WET"}));
    QCOMPARE(json.value(QStringLiteral("words"))
                 .toArray()
                 .first()
                 .toObject()
                 .value(QStringLiteral("answer")),
             QJsonValue(QStringLiteral("CAT")));
}

void TestInspect::refused_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("message");

    const QByteArray puz = writePuz(puzFromRows({"ABC", "DEF", "GHI"}));
    QByteArray wrongMagic = puz;
    // The signature ACROSS&DOWN starts at byte 2 and ends with a zero at byte 13, which is the
    // byte overwritten here. The length stays right, so this gets past the check that the short
    // file fails.
    wrongMagic[13] = 'X';
    // The header of a .puz takes 52 bytes, so 45 end inside it.
    QTest::newRow("short header") << "short.puz" << puz.left(45)
                                  << QByteArray("Puzzle short\nhas invalid header\n");
    // The name is not ASCII, so this row also checks that the message comes out in UTF-8.
    QTest::newRow("wrong magic") << "Caf\u00e9 \u00a9.puz" << wrongMagic
                                 << QByteArray(
                                        "Puzzle Caf\u00e9 \u00a9\nhas invalid header or type\n");
    // Empty bytes tell refused() to write no file and pass only the path.
    QTest::newRow("missing file") << "missing.puz" << QByteArray()
                                  << QByteArray("Could not load puzzle\nmissing\n");
}

void TestInspect::refused()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, message);

    QTemporaryDir dir;
    const QString path =
        bytes.isEmpty() ? dir.filePath(fileName) : writeFixture(dir, fileName, bytes);
    const Run run = inspect({path});
    QCOMPARE(run.exitCode, 1);
    // The message names the puzzle by its file name without the extension, so short.puz is
    // "short".
    QCOMPARE(run.err, message);
    QCOMPARE(run.out, QByteArray());
}

void TestInspect::notRead_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::newRow("text file") << "puzzle.txt";
    // Extensions are matched by case: .PUZ is not .puz.
    QTest::newRow("upper-case extension") << "PUZZLE.PUZ";
    QTest::newRow("no extension") << "puz";
}

void TestInspect::notRead()
{
    QFETCH(QString, fileName);

    // A readable puzzle under a name the program does not open.
    QTemporaryDir dir;
    const QString path = writeFixture(dir, fileName, writePuz(puzFromRows({"AB", "CD"})));
    const Run run = inspect({path});
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.out, QByteArray());
    // A wrong call gives 2 as well but prints the usage line. A name that is not read gives 2 and
    // no message, so callers can tell the two apart.
    QCOMPARE(run.err, QByteArray());
}

void TestInspect::usage_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::newRow("no file") << QStringList();
    // These files need not exist. The arguments are judged before a file is opened, or a missing
    // one would give 1.
    QTest::newRow("two files") << QStringList{"a.puz", "b.puz"};
    // The option takes 1234 as its key, which leaves no file.
    QTest::newRow("key without a file") << QStringList{"--key", "1234"};
    QTest::newRow("other option") << QStringList{"--lock", "1234", "a.puz"};
}

void TestInspect::usage()
{
    QFETCH(QStringList, args);

    const Run run = inspect(args);
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(run.err, QByteArray("usage: kvadrel-inspect [--key NNNN] FILE\n"));
}

// A .puz with what the built-in samples lack: circles, a rebus, notes and the player's fill.
QByteArray richPuz()
{
    PuzSource source;
    source.rows = QStringList{"CAT", "A.O", "BOP"};
    source.playerRows = QStringList{"C--", "-.-", "--P"};
    // The & and < are special characters in XML, so they show whether the .jpz writer escapes them
    // and the reader restores them.
    source.title = QStringLiteral("Rich & <full>");
    source.author = QStringLiteral("Kvadrel");
    source.notice = QStringLiteral("Free");
    // In the order of the words: 1 Across CAT, 1 Down CAB, 2 Down TOP, 3 Across BOP.
    source.clues = QStringList{"Feline", "Taxi", "Peak", "Hop & skip"};
    source.notes = QStringLiteral("See the notepad");
    source.circled = {0, 8};
    source.rebusMap = {{2, 0}};
    source.rebusTable = {{0, QStringLiteral("TEA")}};
    return writePuz(source);
}

// A barred, shaded grid with a place without a square reads the same, bars too, from the
// formats that have bars.
void TestInspect::barsInEveryFormatWithBars()
{
    const QByteArray ipuz =
        R"({"kind": ["http://ipuz.org/crossword#1"], "dimensions": {"width": 3, "height": 3},)"
        R"("puzzle": [[{"cell": 1, "style": {"barred": "R"}}, 2, 3],)"
        R"([4, {"cell": 0, "style": {"barred": "B"}}, {"cell": 0, "style": {"highlight": true}}],)"
        R"([5, 0, null]], "solution": [["C", "A", "T"], ["O", "R", "E"], ["W", "E", null]],)"
        R"("clues": {"Across": [[2, "At"], [4, "Ore"], [5, "We"]], "Down": [[1, "Cow"]]}})";
    QTemporaryDir dir;
    Grid grid;
    QCOMPARE(readPuzzle(ipuz, readIpuz, grid), LoadError::None);
    const Run original = inspect({writeFixture(dir, QStringLiteral("bars.ipuz"), ipuz)});
    QCOMPARE(original.exitCode, 0);
    QJsonObject want = readJson(original.out);
    // The file names each bar once, but the tool lists it for both squares it separates: R of
    // square 0 is also L of square 1, and B of square 4 is also T of square 7.
    QCOMPARE(want.value(QStringLiteral("bars")).toObject(),
             (QJsonObject{{"0", "R"}, {"1", "L"}, {"4", "B"}, {"7", "T"}}));
    // The name comes from the file name, which differs from one format to the next.
    want.remove(QStringLiteral("name"));
    // The .jpz is tried both as plain XML and inside a zip. The two names end alike, so the reader
    // has to tell them apart by their content.
    const QList<std::pair<QString, QByteArray>> others{
        {QStringLiteral("again.ipuz"), writeIpuz(grid)},
        {QStringLiteral("bars.jpz"), writeJpz(grid)},
        {QStringLiteral("zipped.jpz"), zipSingle("bars.xml", writeJpz(grid))}};
    for (const auto &[name, bytes] : others) {
        const Run run = inspect({writeFixture(dir, name, bytes)});
        QCOMPARE(run.exitCode, 0);
        QJsonObject got = readJson(run.out);
        got.remove(QStringLiteral("name"));
        QVERIFY2(got == want, qPrintable(name));
    }
}

void TestInspect::sameInEveryFormat_data()
{
    QTest::addColumn<QByteArray>("puz");
    QTest::addColumn<QString>("ending");

    QFile classic(QStringLiteral(KVADREL_SOURCE_DIR "/puzzles/classic.puz"));
    QFile starter(QStringLiteral(KVADREL_SOURCE_DIR "/puzzles/starter.puz"));
    // A failure here returns before a row is added, so no test runs on an empty puzzle.
    QVERIFY(classic.open(QIODevice::ReadOnly) && starter.open(QIODevice::ReadOnly));
    const QList<std::pair<const char *, QByteArray>> puzzles{
        {"classic", classic.readAll()}, {"starter", starter.readAll()}, {"rich", richPuz()}};
    for (const auto &[name, bytes] : puzzles) {
        // Each ending selects a writer in sameInEveryFormat(). "zipped.jpz" equals none of the
        // names compared there and falls through to the last branch, which zips the .jpz.
        for (const char *ending : {"ipuz", "jpz", "zipped.jpz", "xd"})
            QTest::addRow("%s as %s", name, ending) << bytes << QString::fromLatin1(ending);
    }
}

void TestInspect::sameInEveryFormat()
{
    QFETCH(QByteArray, puz);
    QFETCH(QString, ending);
    QTemporaryDir dir;
    Grid grid;
    // The grid to be written is read directly with readPuz, while the expected output comes from
    // running the tool on the same bytes.
    QCOMPARE(readPuzzle(puz, readPuz, grid), LoadError::None);
    QByteArray written;
    if (ending == QLatin1String("ipuz"))
        written = writeIpuz(grid);
    else if (ending == QLatin1String("jpz"))
        written = writeJpz(grid);
    else if (ending == QLatin1String("xd"))
        written = writeXd(grid);
    else
        written = zipSingle("puzzle.jpz", writeJpz(grid));
    QVERIFY(!written.isEmpty());
    const QString original = writeFixture(dir, QStringLiteral("same.puz"), puz);
    const QString other = writeFixture(dir, QStringLiteral("same.") + ending, written);

    const Run expected = inspect({original});
    const Run actual = inspect({other});
    // Compared before the exit code, so that a refused file fails with the tool's message in the
    // log.
    QCOMPARE(actual.err, QByteArray());
    QCOMPARE(actual.exitCode, 0);
    QJsonObject want = readJson(expected.out);
    QJsonObject got = readJson(actual.out);
    // Two runs that printed nothing would otherwise be equal and pass.
    QVERIFY(!want.isEmpty());
    // The name follows the file's; bars only the formats without .puz have.
    for (const char *key : {"name", "bars"}) {
        want.remove(QLatin1String(key));
        got.remove(QLatin1String(key));
    }
    // An .xd file has no place for the player's fill: its squares come back empty.
    if (ending == QLatin1String("xd")) {
        // The expected rows are rewritten with '-' for each square, while the spaces of the blocks
        // stay: "C--" becomes "---" and "- -" is unchanged. The shape of the grid is thus still
        // compared.
        QJsonArray empty;
        for (const QJsonValue &row : want.value(QStringLiteral("fill")).toArray()) {
            QString text = row.toString();
            for (QChar &square : text)
                square = square == u' ' ? square : QChar(u'-');
            empty.append(text);
        }
        want.insert(QStringLiteral("fill"), empty);
    }
    QCOMPARE(got, want);
}

// A QCoreApplication is enough, as this program shows no widgets and the tool runs in a process of
// its own.
QTEST_GUILESS_MAIN(TestInspect)
#include "tst_inspect.moc"
