// SPDX-License-Identifier: GPL-3.0-or-later
// Files that are too large, are not files, or once broke the program (the fuzzers'
// findings, kept as fixtures in tests/data/hostile/).
#include "board/board.h"
#include "support/boardfixture.h"
#include "platform/filemanager.h"
#include "support/fixtures.h"
#include "support/modal.h"

#include <QComboBox>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

class TestHostile : public QObject
{
    Q_OBJECT
private slots:
    void init() { isolateSettings(); }
    void fileSizeCap_data();
    void fileSizeCap();
    void refusedByBoard_data();
    void refusedByBoard();
    void oversizedRefusedByInspect();
    void commaInGridKeepsProgress();

private:
    QString makeFile(const QString &kind, const QString &fileName);
    QTemporaryDir dir;
};

namespace {

QString hostileFixture(const QString &fileName)
{
    return QStringLiteral(KVADREL_SOURCE_DIR "/tests/data/hostile/") + fileName;
}

} // namespace

// "sparse:N" is a file of N bytes that takes no room on disk; "zero" a link to /dev/zero,
// which reports size 0 and never ends; "fifo" a FIFO that no one writes to, which would
// block whoever opens it; "link to fifo" a link to one; "folder" a directory; "missing"
// nothing at all.
QString TestHostile::makeFile(const QString &kind, const QString &fileName)
{
    const QString path = dir.filePath(fileName);
    QFile::remove(path);
    if (kind.startsWith(QLatin1String("sparse:"))) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || !file.resize(kind.mid(7).toLongLong()))
            qFatal("cannot make %s", qPrintable(path));
    } else if (kind == QLatin1String("zero")) {
        if (!QFile::link(QStringLiteral("/dev/zero"), path))
            qFatal("cannot link %s", qPrintable(path));
    } else if (kind == QLatin1String("fifo") || kind == QLatin1String("link to fifo")) {
        const QString fifo = kind == QLatin1String("fifo") ? path : path + QStringLiteral(".fifo");
        QFile::remove(fifo);
        if (::mkfifo(QFile::encodeName(fifo).constData(), 0600) != 0 ||
            (fifo != path && !QFile::link(fifo, path)))
            qFatal("cannot make %s", qPrintable(path));
    } else if (kind == QLatin1String("folder")) {
        if (!QDir().mkpath(path))
            qFatal("cannot make %s", qPrintable(path));
    }
    return path;
}

void TestHostile::fileSizeCap_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("read");
    const QString cap = QString::number(FileManager::maxFileSize);
    QTest::newRow("at the cap") << QStringLiteral("sparse:") + cap << true;
    QTest::newRow("one byte over")
        << QStringLiteral("sparse:%1").arg(FileManager::maxFileSize + 1) << false;
    QTest::newRow("5 MiB") << QStringLiteral("sparse:5242880") << false;
    QTest::newRow("endless device") << QStringLiteral("zero") << false;
    QTest::newRow("FIFO") << QStringLiteral("fifo") << false;
    QTest::newRow("link to a FIFO") << QStringLiteral("link to fifo") << false;
    QTest::newRow("folder") << QStringLiteral("folder") << false;
    QTest::newRow("missing") << QStringLiteral("missing") << false;
}

void TestHostile::fileSizeCap()
{
    QFETCH(QString, kind);
    QFETCH(bool, read);
    QByteArray data("untouched");
    QCOMPARE(FileManager::loadFile(DocLnk(makeFile(kind, QStringLiteral("f.puz"))), data), read);
    QCOMPARE(data.size(), read ? FileManager::maxFileSize : 9);
}

void TestHostile::refusedByBoard_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("fileName");
    QTest::newRow("5 MiB .puz") << QStringLiteral("sparse:5242880") << QStringLiteral("big.puz");
    QTest::newRow("5 MiB .tpz") << QStringLiteral("sparse:5242880") << QStringLiteral("big.tpz");
    QTest::newRow("endless device") << QStringLiteral("zero") << QStringLiteral("big.puz");
    QTest::newRow("FIFO") << QStringLiteral("fifo") << QStringLiteral("big.tpz");
    QTest::newRow("folder") << QStringLiteral("folder") << QStringLiteral("big.tpz");
}

void TestHostile::refusedByBoard()
{
    QFETCH(QString, kind);
    QFETCH(QString, fileName);
    const QString path = makeFile(kind, fileName);
    Board board;
    bool loaded = true;
    const SeenModal seen = runAnsweringModal([&] { loaded = board.load(DocLnk(path)); });
    QVERIFY(!loaded);
    QCOMPARE(seen.text, QStringLiteral("Could not load puzzle\nbig"));
    QVERIFY(!board.isLoaded());
    QCOMPARE(board.grid().width, 0);
}

void TestHostile::oversizedRefusedByInspect()
{
    QProcess inspect;
    inspect.start(QStringLiteral(KVADREL_INSPECT),
                  {makeFile(QStringLiteral("sparse:5242880"), QStringLiteral("big.puz"))});
    QVERIFY(inspect.waitForFinished(60000));
    QCOMPARE(inspect.exitStatus(), QProcess::NormalExit);
    QCOMPARE(inspect.exitCode(), 1);
    QCOMPARE(inspect.readAllStandardError(), QByteArray("Could not load puzzle\nbig\n"));
    QVERIFY(inspect.readAllStandardOutput().isEmpty());
}

// The saved progress of a grid with ',' as a letter used to be dropped on reopening: the
// first comma of the progress string was taken for the one after the squares.
void TestHostile::commaInGridKeepsProgress()
{
    const DocLnk link(hostileFixture(QStringLiteral("comma-in-grid.puz")));
    {
        Board board;
        QVERIFY(board.load(link));
        QCOMPARE(board.grid().cell(1, 0).solution, QChar(u','));
        boardWordList(board)->setCurrentIndex(2);
        board.solve();
    }
    Board board;
    QVERIFY(board.load(link));
    QVERIFY(board.grid().solvedPuzzle());
    QCOMPARE(boardWordList(board)->currentIndex(), 2);
    QCOMPARE(board.getState(), QStringLiteral("A,BC.D,2"));
}

QTEST_MAIN(TestHostile)
#include "tst_hostile.moc"
