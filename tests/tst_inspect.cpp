// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/fixtures.h"
#include "tools/puzwriter.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Run
{
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Runs the tool as a person would from a shell without any display.
Run inspect(const QStringList &args)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        env.remove(QString::fromLatin1(name));
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(KVADREL_INSPECT), args);
    Run run;
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

// What the tool prints beyond what the published files' expectations name.
const QStringList addedKeys{"circled", "diagramless", "fill", "locked", "notes", "rebus"};

QJsonObject readJson(const QByteArray &bytes)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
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
    void arrowWordNumbers();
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
    keys.sort();
    QCOMPARE(actual.keys(), keys);
    for (const QString &key : expected.keys()) {
        if (key != QLatin1String("words"))
            QVERIFY2(actual.value(key) == expected.value(key), qPrintable(key));
    }
    const QJsonArray words = actual.value(QStringLiteral("words")).toArray();
    const QJsonArray expectedWords = expected.value(QStringLiteral("words")).toArray();
    QCOMPARE(words.size(), expectedWords.size());
    for (qsizetype i = 0; i < words.size(); ++i) {
        QJsonObject word = words.at(i).toObject();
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

    QTest::newRow("circles") << "nyt_rebus_with_notes_and_shape"
                             << "circled" << QJsonValue(QJsonArray{7, 47, 56, 168, 177});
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
    QVERIFY2(notes.startsWith(QStringLiteral("TEEN PUZZLEMAKER WEEK\r\nAll the daily")),
             qPrintable(notes));
    QVERIFY(notes.endsWith(QStringLiteral("his fourth puzzle for The Times.\r\n")));
}

void TestInspect::fixtureKeys()
{
    PuzSource source = puzFromRows({"CAT", "O:E", "WET"});
    source.puzzleType = 0x0401;
    source.notes = QStringLiteral("See the notepad");
    source.circled = {0, 8};
    // "3" stands for the word its square's letter begins.
    source.rebusMap = {{2, 0}, {6, 1}};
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
    QCOMPARE(json.value(QStringLiteral("fill")).toArray(), (QJsonArray{"C-T", "- -", "--X"}));
    QCOMPARE(json.value(QStringLiteral("solution")).toArray(), (QJsonArray{"CAT", "O E", "WET"}));
    const QJsonObject last = json.value(QStringLiteral("words")).toArray().last().toObject();
    QCOMPARE(last.value(QStringLiteral("number")).toInt(), 3);
    QCOMPARE(last.value(QStringLiteral("label")).toString(), QStringLiteral("3 Across"));
}

void TestInspect::arrowWordNumbers()
{
    QTemporaryDir dir;
    const Run run = inspect({writeFixture(dir, QStringLiteral("arrows.tpz"),
                                          "3,3\n0,0/ES/RAT=Rodent\n0,0/SE/BAD=Not good\n")});
    QCOMPARE(run.exitCode, 0);
    const QJsonArray words = readJson(run.out).value(QStringLiteral("words")).toArray();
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
    QTest::newRow("not four digits")
        << 1066 << "01066" << 1 << QByteArray("This key does not unlock the solution of\nlocked\n");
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
    QCOMPARE(readJson(plain.out).value(QStringLiteral("locked")).toBool(), lockKey >= 0);

    const Run run = inspect({QStringLiteral("--key"), key, path});
    QCOMPARE(run.exitCode, exitCode);
    QCOMPARE(run.err, message);
    if (exitCode != 0)
        return;
    const QJsonObject json = readJson(run.out);
    QCOMPARE(json.value(QStringLiteral("locked")).toBool(), false);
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
    wrongMagic[13] = 'X';
    QTest::newRow("short header") << "short.puz" << puz.left(45)
                                  << QByteArray("Puzzle short\nhas invalid header\n");
    QTest::newRow("wrong magic") << "Caf\u00e9 \u00a9.puz" << wrongMagic
                                 << QByteArray(
                                        "Puzzle Caf\u00e9 \u00a9\nhas invalid header or type\n");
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
    QCOMPARE(run.err, message);
    QCOMPARE(run.out, QByteArray());
}

void TestInspect::notRead_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::newRow("text file") << "puzzle.txt";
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
    QCOMPARE(run.err, QByteArray());
}

void TestInspect::usage_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::newRow("no file") << QStringList();
    QTest::newRow("two files") << QStringList{"a.puz", "b.puz"};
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

QTEST_GUILESS_MAIN(TestInspect)
#include "tst_inspect.moc"
