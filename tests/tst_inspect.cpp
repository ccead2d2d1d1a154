#include "support/fixtures.h"
#include "tools/puzwriter.h"

#include <QDir>
#include <QFile>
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
    const QDir folder(QStringLiteral(KVADREL_SHARED_PUZZLES));
    if (!folder.exists())
        QSKIP(qPrintable(QStringLiteral("no published puzzles at %1").arg(folder.path())));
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
    QCOMPARE(actual.keys(), expected.keys());
    for (const QString &key : expected.keys())
        QVERIFY2(actual.value(key) == expected.value(key), qPrintable(key));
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
}

void TestInspect::usage()
{
    QFETCH(QStringList, args);

    const Run run = inspect(args);
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(run.err, QByteArray("usage: kvadrel-inspect FILE\n"));
}

QTEST_GUILESS_MAIN(TestInspect)
#include "tst_inspect.moc"
