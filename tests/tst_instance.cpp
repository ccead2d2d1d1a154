// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/documentrequests.h"
#include "app/kvadrel.h"
#include "board/board.h"
#include "platform/config.h"
#include "platform/instancechannel.h"
#include "puzzle/settingsfile.h"
#include "support/fixtures.h"

#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <atomic>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A later launch, from another thread: its blocking waits must not stop this thread's
// event loop, which serves the running side.
InstanceChannel::Start handOver(const QByteArray &path)
{
    std::atomic<bool> done{false};
    InstanceChannel::Start result = InstanceChannel::Start::Unavailable;
    std::thread later([&] {
        InstanceChannel channel;
        result = channel.start(path, 3000);
        done = true;
    });
    while (!done)
        QTest::qWait(5);
    later.join();
    return result;
}

QByteArray request(const QByteArray &magic, quint32 size, const QByteArray &path)
{
    QByteArray bytes = magic;
    bytes.resize(8);
    qToBigEndian<quint32>(size, bytes.data() + 4);
    return bytes + path;
}

QMap<QString, QString> savedStates()
{
    Config cfg(settingsFileName, Config::User);
    cfg.setGroup(settingsGroup);
    QMap<QString, QString> states;
    for (int i = 0; i < 10; ++i) {
        const QString name = cfg.readEntry(QStringLiteral("Name%1").arg(i));
        if (!name.isEmpty())
            states.insert(name, cfg.readEntry(QStringLiteral("State%1").arg(i)));
    }
    return states;
}

QString lastSavedName()
{
    Config cfg(settingsFileName, Config::User);
    cfg.setGroup(settingsGroup);
    QString last;
    for (int i = 0; i < 10; ++i) {
        const QString name = cfg.readEntry(QStringLiteral("Name%1").arg(i));
        if (!name.isEmpty())
            last = name;
    }
    return last;
}

} // namespace

class TestInstance : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void handsOverPath_data();
    void handsOverPath();
    void refusesMalformedRequests_data();
    void refusesMalformedRequests();
    void replacesLeftoverSocket();
    void waitsForAStartInProgress();
    void neverListensInAnOpenFolder();
    void waitsForOpenDialog();
    void raisesWithoutDocument();
    void secondProgramHandsOverItsFile();

private:
    QString puzzlePath(const QString &name);
    QTemporaryDir runtime;
    QTemporaryDir dir;
};

void TestInstance::init()
{
    isolateSettings();
    QVERIFY(runtime.isValid());
    QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
}

QString TestInstance::puzzlePath(const QString &name)
{
    return writeFixture(dir, name + QStringLiteral(".puz"),
                        writePuz(puzFromRows({"CAT", "A.O", "BOP"})));
}

void TestInstance::handsOverPath_data()
{
    QTest::addColumn<QByteArray>("sent");
    QTest::addColumn<QByteArray>("received");
    const QByteArray absolute("/home/a/x.puz");
    QTest::newRow("absolute") << absolute << absolute;
    QTest::newRow("nothing: raise") << QByteArray() << QByteArray();
    const QByteArray utf8 = QStringLiteral("/tmp/R\u00e4tsel \u2013 1.tpz").toUtf8();
    QTest::newRow("UTF-8") << utf8 << utf8;
    // A name that is not valid text keeps its bytes.
    const QByteArray latin1("/tmp/R\xe4tsel.puz");
    QTest::newRow("not UTF-8") << latin1 << latin1;
    // Against the running program's folder, a relative path would name another file.
    QTest::newRow("relative: raise only") << QByteArray("x.puz") << QByteArray();
}

void TestInstance::handsOverPath()
{
    QFETCH(QByteArray, sent);
    QFETCH(QByteArray, received);
    InstanceChannel first;
    QCOMPARE(first.start(QByteArray()), InstanceChannel::Start::Listening);
    QVERIFY(QFileInfo(InstanceChannel::socketPath()).path() == runtime.path());
    QSignalSpy activated(&first, &InstanceChannel::activated);
    QCOMPARE(handOver(sent), InstanceChannel::Start::HandedOver);
    QTRY_COMPARE(activated.count(), 1);
    QCOMPARE(activated.at(0).at(0).toByteArray(), received);
}

void TestInstance::refusesMalformedRequests_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("wrong magic") << request("HTTP", 5, "/a.pz");
    QTest::newRow("too long") << request("KVD1", InstanceChannel::maxPathBytes + 1, "/a");
    QTest::newRow("cut short") << request("KVD1", 100, "/a.puz");
    QTest::newRow("header cut short") << QByteArray("KVD1\0", 5);
    QTest::newRow("NUL inside") << request("KVD1", 7, QByteArray("/a\0.puz", 7));
}

void TestInstance::refusesMalformedRequests()
{
    QFETCH(QByteArray, bytes);
    InstanceChannel first;
    QCOMPARE(first.start(QByteArray()), InstanceChannel::Start::Listening);
    QSignalSpy activated(&first, &InstanceChannel::activated);

    QLocalSocket peer;
    peer.connectToServer(InstanceChannel::socketPath());
    QVERIFY(peer.waitForConnected(2000));
    peer.write(bytes);
    peer.flush();
    QTest::qWait(100);
    peer.disconnectFromServer();
    QTest::qWait(50);
    // Nothing is opened; at most a plain raise for a path that could not be used.
    for (const QList<QVariant> &call : activated)
        QVERIFY(call.at(0).toByteArray().isEmpty());

    // The channel still serves the next request.
    activated.clear();
    QCOMPARE(handOver("/b.puz"), InstanceChannel::Start::HandedOver);
    QTRY_COMPARE(activated.count(), 1);
    QCOMPARE(activated.at(0).at(0).toByteArray(), QByteArray("/b.puz"));
}

void TestInstance::replacesLeftoverSocket()
{
    // What a program that was killed leaves behind: the file, and nobody listening.
    QFile leftover(InstanceChannel::socketPath());
    QVERIFY(leftover.open(QIODevice::WriteOnly));
    leftover.close();
    {
        InstanceChannel first;
        QCOMPARE(first.start(QByteArray()), InstanceChannel::Start::Listening);
    }
    QVERIFY(!QFile::exists(InstanceChannel::socketPath())); // removed at the normal end
    InstanceChannel again;
    QCOMPARE(again.start(QByteArray()), InstanceChannel::Start::Listening);
}

void TestInstance::waitsForAStartInProgress()
{
    // Another program is between looking for a running one and listening itself.
    const QByteArray lockFile = QFile::encodeName(InstanceChannel::socketPath()) + ".start";
    const int starting = ::open(lockFile.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    QVERIFY(starting >= 0);
    QCOMPARE(::flock(starting, LOCK_EX), 0);
    {
        InstanceChannel channel;
        QCOMPARE(channel.start(QByteArray(), 200), InstanceChannel::Start::Failed);
    }
    // Once it is done, whether it ended or listens, the next start goes on.
    ::close(starting);
    InstanceChannel channel;
    QCOMPARE(channel.start(QByteArray(), 200), InstanceChannel::Start::Listening);
}

void TestInstance::neverListensInAnOpenFolder()
{
    QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                              QFile::ReadOther | QFile::ExeOther |
                                              QFile::ReadGroup | QFile::ExeGroup);
    InstanceChannel channel;
    const InstanceChannel::Start start = channel.start(QByteArray());
    struct stat st;
    const QString path = InstanceChannel::socketPath();
    if (start == InstanceChannel::Start::Listening) {
        // Only where the toolkit chose a private folder of its own instead.
        QVERIFY(!path.startsWith(runtime.path() + u'/'));
        QCOMPARE(::lstat(QFile::encodeName(QFileInfo(path).path()).constData(), &st), 0);
        QCOMPARE(st.st_mode & 077, 0u);
    } else {
        QCOMPARE(start, InstanceChannel::Start::Unavailable);
    }
    QVERIFY(!QFile::exists(runtime.filePath(QStringLiteral("kvadrel-instance"))));
}

void TestInstance::waitsForOpenDialog()
{
    Kvadrel window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    DocumentRequests requests(&window);
    QDialog dialog(&window);
    dialog.setModal(true);
    dialog.show();
    requests.open(QFile::encodeName(puzzlePath(QStringLiteral("Waiting"))));
    QTest::qWait(600);
    // The board must not change under a dialog that may still write into it.
    QCOMPARE(window.windowTitle(), QStringLiteral("Kvadrel"));
    dialog.close();
    QTRY_COMPARE(window.windowTitle(), QStringLiteral("Kvadrel: Waiting"));
}

void TestInstance::raisesWithoutDocument()
{
    Kvadrel window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.showMinimized();
    DocumentRequests requests(&window);
    requests.open(QByteArray());
    QVERIFY(!(window.windowState() & Qt::WindowMinimized));
    QTest::qWait(300);
    QCOMPARE(window.windowTitle(), QStringLiteral("Kvadrel"));
}

// Two real programs on one settings file and one runtime folder.
void TestInstance::secondProgramHandsOverItsFile()
{
    const QString first = puzzlePath(QStringLiteral("First"));
    const QString second = puzzlePath(QStringLiteral("Second"));
    // Progress of both, saved by an earlier session, the second puzzle last.
    QMap<QString, QString> before;
    for (const QString &path : {first, second}) {
        Board board;
        QVERIFY(board.load(DocLnk(path)));
        board.setState(path == first ? QStringLiteral("C.......X,1")
                                     : QStringLiteral("CA......P,2"));
        QVERIFY(board.writeConfig());
        before.insert(DocLnk(path).name(), board.getState());
    }
    QCOMPARE(savedStates(), before);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess running;
    running.setProcessEnvironment(env);
    running.start(QStringLiteral(KVADREL_PROGRAM), {QStringLiteral("-f"), first});
    QVERIFY(running.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(InstanceChannel::socketPath()), 20000);

    QProcess later;
    later.setProcessEnvironment(env);
    later.setWorkingDirectory(dir.path());
    // A relative name, as typed in a terminal in the puzzle's folder.
    later.start(QStringLiteral(KVADREL_PROGRAM), {QStringLiteral("Second.puz")});
    QVERIFY(later.waitForFinished(20000));
    QCOMPARE(later.exitStatus(), QProcess::NormalExit);
    QCOMPARE(later.exitCode(), 0);
    QVERIFY(running.state() == QProcess::Running);

    // Opening the handed file saves the progress of the one shown before; at its end the
    // running program saves the handed one. Neither puzzle loses its progress.
    QTRY_COMPARE_WITH_TIMEOUT(lastSavedName(), QStringLiteral("First"), 20000);
    running.terminate();
    QVERIFY(running.waitForFinished(20000));
    QCOMPARE(running.exitCode(), 0);
    QCOMPARE(lastSavedName(), QStringLiteral("Second"));
    QCOMPARE(savedStates(), before);
    QVERIFY(!QFile::exists(InstanceChannel::socketPath()));
}

QTEST_MAIN(TestInstance)
#include "tst_instance.moc"
