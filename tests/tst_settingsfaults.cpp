// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/inifile.h"
#include "support/fixtures.h"
#include "support/program.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

// The program over settings files that are not what they should be, ended by a polite
// signal each time: it never hangs, never writes over what is not a regular file, and
// says what it could not save.
class TestSettingsFaults : public QObject
{
    Q_OBJECT
private slots:
    void programEndsAndReports_data();
    void programEndsAndReports();
    void undecodableNameOpensFromCommandLine();
};

namespace {

// One occupied slot and one unrelated setting. A successful save must keep both and put the new
// puzzle in slot 1.
const QByteArray oldSettings = "[Settings]\nHintTimeout=5000\nName0=old\nState0=AB,0\n";

// What is at the path, enough to see any change: its kind, and a link's target or a
// file's contents.
QString describe(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat st = {};
    // lstat() looks at the link itself, where stat() would report what it points to and hide a
    // link that was replaced by a file.
    if (::lstat(native.constData(), &st) != 0)
        return QStringLiteral("nothing");
    if (S_ISLNK(st.st_mode))
        return QStringLiteral("link to ") + QFile::symLinkTarget(path);
    if (S_ISFIFO(st.st_mode))
        return QStringLiteral("FIFO");
    if (S_ISSOCK(st.st_mode))
        return QStringLiteral("socket");
    if (S_ISDIR(st.st_mode))
        return QStringLiteral("folder");
    // Reached only after the FIFO case has returned. Opening a FIFO for reading would wait for a
    // writer and hang the test.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("unreadable file");
    // A hash keeps the line short when a comparison fails, even for the padded file of more than
    // 20000 bytes.
    return QStringLiteral("file ") +
           QString::fromLatin1(
               QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1).toHex());
}

// Makes a socket file by binding to the path. Returns false if the path does not fit the address
// or the bind fails.
bool makeSocket(const QString &path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    // Zeroed first, so that the copied path is followed by a NUL.
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    const QByteArray native = QFile::encodeName(path);
    // A path of exactly the size of sun_path is refused too, as it would leave no room for that
    // NUL.
    if (fd < 0 || size_t(native.size()) >= sizeof address.sun_path)
        return false;
    std::copy(native.begin(), native.end(), address.sun_path);
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
    ::close(fd); // the socket file stays
    return bound;
}

} // namespace

// "saved" tells whether the program can store its settings despite the fault. If not, both
// failures must be reported and the files left untouched.
void TestSettingsFaults::programEndsAndReports_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<bool>("saved");
    QTest::newRow("settings file is a FIFO") << "fifo" << false;
    QTest::newRow("link to a FIFO") << "link to fifo" << false;
    QTest::newRow("link to a socket") << "link to socket" << false;
    // A folder cannot be opened for writing as a lock file can, so the lock is never obtained.
    QTest::newRow("folder where the lock goes") << "lock folder" << false;
    QTest::newRow("lock held by a program that does not let go") << "lock held" << false;
    QTest::newRow("file-size limit below the file's size") << "size limit" << false;
    // The lock file exists but nobody holds a lock on it. Its mere presence must not stop the
    // save.
    QTest::newRow("lock file left by a crash") << "stale lock" << true;
    QTest::newRow("link to a regular file") << "link to file" << true;
}

// Sets up one fault in a fresh home folder, runs the program on a puzzle until SIGTERM, then
// compares its messages and the files with what the row expects.
void TestSettingsFaults::programEndsAndReports()
{
    QFETCH(QString, fault);
    QFETCH(bool, saved);
    QTemporaryDir home;
    const QString settings = home.filePath(QStringLiteral("Kvadrel.conf"));
    const QString lock = settings + QStringLiteral(".lock");
    const QString node = home.filePath(QStringLiteral("node"));
    const QString puzzle =
        writeFixture(home, QStringLiteral("fixture.puz"), writePuz(puzFromRows({"AB", "CD"})));
    // Where the settings end up when they are saved.
    QString written = settings;
    // Stays -1 unless this process holds the lock itself.
    int heldLock = -1;
    // Left empty except in the size-limit row, where it lowers the limit for the program.
    std::function<void()> inChild;

    if (fault == QStringLiteral("fifo")) {
        QCOMPARE(::mkfifo(QFile::encodeName(settings).constData(), 0600), 0);
    } else if (fault.startsWith(QStringLiteral("link to "))) {
        if (fault.endsWith(QStringLiteral("fifo")))
            QCOMPARE(::mkfifo(QFile::encodeName(node).constData(), 0600), 0);
        else if (fault.endsWith(QStringLiteral("socket")))
            QVERIFY(makeSocket(node));
        else
            writeFixture(home, QStringLiteral("node"), oldSettings);
        // The settings path becomes a link to the node, so the file that really gets written is
        // the node.
        QVERIFY(QFile::link(node, settings));
        written = node;
    } else {
        QByteArray bytes = oldSettings;
        if (fault == QStringLiteral("size limit")) {
            // Larger than the limit, so that any new file is cut short.
            bytes += "[Padding]\nText=" + QByteArray(20000, 'p') + '\n';
            inChild = [] {
                // Soft and hard limit are both 8192 bytes, while the padded settings take more
                // than 20000, so a complete new copy cannot be written.
                const rlimit limit = {8192, 8192};
                ::setrlimit(RLIMIT_FSIZE, &limit);
            };
        }
        writeFixture(home, QStringLiteral("Kvadrel.conf"), bytes);
        if (fault == QStringLiteral("lock folder"))
            QVERIFY(QDir(home.path()).mkdir(QStringLiteral("Kvadrel.conf.lock")));
        if (fault == QStringLiteral("stale lock"))
            writeFixture(home, QStringLiteral("Kvadrel.conf.lock"), QByteArray());
        if (fault == QStringLiteral("lock held")) {
            // flock() belongs to the open file, so a program that opens the same path for itself
            // has to wait for this descriptor or give up.
            heldLock = ::open(QFile::encodeName(lock).constData(), O_RDWR | O_CREAT, 0600);
            QVERIFY(heldLock >= 0 && ::flock(heldLock, LOCK_EX) == 0);
        }
    }
    // Both are taken before the program starts. Without a link they describe the same file; with
    // one, the link and its target are watched separately.
    const QString before = describe(settings);
    const QString writtenBefore = describe(written);

    Program program(home.path(), puzzle, inChild);
    const bool ended = program.endWith(SIGTERM);
    // Let go only after the program has ended, so the lock was held for its whole run.
    if (heldLock >= 0)
        ::close(heldLock);
    // Read before the first check, so that a program that hangs still shows what it had printed.
    const QString errors = QString::fromLocal8Bit(program.process.readAllStandardError());
    QVERIFY2(ended, qPrintable(errors));

    if (!saved) {
        // Progress and settings are saved separately, so each has its own message.
        QVERIFY2(errors.contains(QStringLiteral("The progress of fixture could not be saved")),
                 qPrintable(errors));
        QVERIFY2(errors.contains(QStringLiteral("The settings could not be saved")),
                 qPrintable(errors));
        QCOMPARE(describe(settings), before);
        QCOMPARE(describe(written), writtenBefore);
        return;
    }
    QVERIFY2(!errors.contains(QStringLiteral("could not be saved")), qPrintable(errors));
    if (written != settings)
        QCOMPARE(describe(settings), before); // the link stays a link
    QFile file(written);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QSettings::SettingsMap values = IniFile::parse(file.readAll());
    // The old slot and the unrelated setting are still there, and the opened puzzle follows in
    // slot 1.
    QCOMPARE(values.value(QStringLiteral("Settings/Name0")).toString(), QStringLiteral("old"));
    QCOMPARE(values.value(QStringLiteral("Settings/Name1")).toString(), QStringLiteral("fixture"));
    QCOMPARE(values.value(QStringLiteral("Settings/HintTimeout")).toString(),
             QStringLiteral("5000"));
}

// A file name need not be valid text. This one is passed on the command line as raw bytes and must
// still open and be saved.
void TestSettingsFaults::undecodableNameOpensFromCommandLine()
{
    QTemporaryDir home;
    // In UTF-8 the byte e9 must be followed by two more, so here it cannot be decoded. The shell
    // command writes the same byte in octal: 3*64 + 5*8 + 1 = 233 = 0xe9.
    const QByteArray name = "caf\xe9";
    // Put together as bytes, because a trip through QString would replace the last byte and name a
    // different file.
    const QByteArray path = QFile::encodeName(home.path()) + '/' + name + ".puz";
    {
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        QVERIFY(fd >= 0);
        const QByteArray puz = writePuz(puzFromRows({"AB", "CD"}));
        QCOMPARE(::write(fd, puz.constData(), size_t(puz.size())), ssize_t(puz.size()));
        ::close(fd);
    }
    // The shell passes the name's bytes on as they are, which QProcess cannot.
    Program program(home.path(), QStringLiteral("/bin/sh"),
                    {QStringLiteral("-c"),
                     QStringLiteral("exec \"$0\" -f \"$1/$(printf 'caf\\351').puz\""),
                     QStringLiteral(KVADREL_PROGRAM), home.path()});
    // The shell starts the program with exec, which keeps the process, so the signal reaches the
    // program and not a shell waiting for it.
    QVERIFY(program.endWith(SIGTERM));

    // Opened and saved under its name as shown, with a replacement character.
    QFile settings(home.filePath(QStringLiteral("Kvadrel.conf")));
    QVERIFY(settings.open(QIODevice::ReadOnly));
    const QSettings::SettingsMap values = IniFile::parse(settings.readAll());
    QCOMPARE(values.value(QStringLiteral("Settings/Name0")).toString(),
             QStringLiteral("caf") + QChar(QChar::ReplacementCharacter));
}

QTEST_MAIN(TestSettingsFaults)
#include "tst_settingsfaults.moc"
