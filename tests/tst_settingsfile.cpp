// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/board.h"
#include "platform/config.h"
#include "support/fixtures.h"
#include "platform/inifile.h"
#include "app/kvadrel.h"
#include "support/modal.h"
#include "platform/signalquit.h"

#include <QAbstractButton>
#include <QAction>
#include <QMessageBox>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <memory>
#include <sys/resource.h>
#include <unistd.h>

// The settings file as a file: what is written reads back, what cannot be used reads as
// the defaults, and a save that fails leaves the old file and is reported.
class TestSettingsFile : public QObject
{
    Q_OBJECT
private slots:
    // Writing past RLIMIT_FSIZE raises SIGXFSZ, which ends the process by default. With the signal
    // ignored the write fails with an error instead, which is what failedWriteKeepsOldFile()
    // needs.
    void initTestCase() { std::signal(SIGXFSZ, SIG_IGN); }
    void init() { isolateSettings(); }
    void cleanup();
    void valuesReadBackWhole_data();
    void valuesReadBackWhole();
    void handWrittenValues_data();
    void handWrittenValues();
    void unusableFileReadsAsDefaults_data();
    void unusableFileReadsAsDefaults();
    void failedWriteKeepsOldFile_data();
    void failedWriteKeepsOldFile();
    void missingFoldersAreMade_data();
    void missingFoldersAreMade();
    void failedSavesAreReported();
    void failedSaveAtCloseAsks_data();
    void failedSaveAtCloseAsks();
};

namespace {

const QString settingsName = QStringLiteral("Kvadrel");
const QString key = QStringLiteral("State0");

// Each call makes a new Config on the same name, with the group already set, so the key "State0"
// appears in the parsed file as "Settings/State0".
std::unique_ptr<Config> openConfig()
{
    auto cfg = std::make_unique<Config>(settingsName, Config::User);
    cfg->setGroup(QStringLiteral("Settings"));
    return cfg;
}

// Replaces the file behind the program's back.
void writeSettingsFile(const QByteArray &bytes)
{
    // The folder may not exist yet, and QFile does not create it.
    QDir().mkpath(QFileInfo(settingsFilePath()).path());
    QFile file(settingsFilePath());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
    // QFile buffers what it writes, so an error of the disk may show up only here.
    QVERIFY(file.flush());
}

// A missing file, an unreadable one and a folder in its place all give empty bytes, just like an
// empty file. Tests that expect nothing saved rely on this.
QByteArray fileBytes()
{
    QFile file(settingsFilePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray garbage()
{
    // The length is given because the bytes contain a NUL, at which a plain C string would end and
    // lose the last byte.
    QByteArray bytes("\xef\xbb\xbf[[Settings\n=\n==x\n\"\"\"=\\\nLongClickTimeout\n[]\n\x00\xff",
                     48);
    // A fixed seed gives the same bytes in each run, so a failure can be repeated. The unsigned
    // arithmetic wraps around as intended, and the top byte is taken because the low bits of such
    // a generator repeat after a short cycle.
    quint32 seed = 12345;
    for (int i = 0; i < 4096; ++i) {
        seed = seed * 1103515245 + 12345;
        bytes += char(seed >> 24);
    }
    return bytes;
}

} // namespace

// Qt Test calls this after each row, also after a failed or skipped one, so a test that returns
// early does not spoil the next.
void TestSettingsFile::cleanup()
{
    // A test may leave a folder where the file belongs.
    QDir(settingsFilePath()).removeRecursively();
    // A folder left without write permission would refuse new files and the removal of old ones.
    QFile::setPermissions(QFileInfo(settingsFilePath()).path(),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void TestSettingsFile::valuesReadBackWhole_data()
{
    QTest::addColumn<QString>("value");
    QTest::newRow("plain") << "K.T.A.";
    QTest::newRow("comma") << "K.T.A.,3";
    QTest::newRow("comma only") << ",";
    QTest::newRow("blanks at both ends") << "  x  ";
    QTest::newRow("semicolon") << "a;b";
    QTest::newRow("equals") << "a=b";
    // The value holds a backslash followed by x41 as plain characters. If the backslash were
    // written without escaping, it would read back as the letter A.
    QTest::newRow("quotes and backslash") << "\"q\" \\ \\x41";
    // QSettings marks typed values with a leading at sign, so text that begins with one must be
    // written in a form that is not taken for such a value.
    QTest::newRow("leading at sign") << "@Variant(x)";
    QTest::newRow("two at signs") << "@@";
    QTest::newRow("hash and brackets") << "#[Settings]";
    QTest::newRow("non-ASCII") << "ÄÖ ß ✓ 😀";
    QTest::newRow("control characters") << "tab\tnl\nret\rdel\x7f";
    // Hexadecimal escapes have no fixed length. Character 1 written as \x1 and followed by a plain
    // f would read back as the single character 0x1f, so the digit after an escape needs care too.
    QTest::newRow("NUL before a digit") << QString(QChar(0)) + u'1' + QChar(1) + u'f';
    // Half of a surrogate pair has no valid UTF-8 form, so writing the text as plain UTF-8 would
    // lose it.
    QTest::newRow("unpaired surrogate") << QString(QChar(0xd800)) + u'a';
    QTest::newRow("empty") << "";
}

void TestSettingsFile::valuesReadBackWhole()
{
    QFETCH(QString, value);
    {
        // The scope ends the Config before the file is read, so the bytes are what a later start
        // of the program would find.
        auto cfg = openConfig();
        cfg->writeEntry(key, value);
        QVERIFY(cfg->sync());
    }
    const QByteArray bytes = fileBytes();
    QCOMPARE(IniFile::parse(bytes).value(QStringLiteral("Settings/State0")).toString(), value);

    // QSettings' own reader, on a copy it has never seen, gets the same text: so a file
    // written here stays readable by any QSettings-based tool.
    QTemporaryDir dir;
    // QSettings shares what it has read of a path among its objects in one process. A copy under a
    // new name makes it parse the bytes.
    const QString copy = writeFixture(dir, QStringLiteral("copy.conf"), bytes);
    QSettings settings(copy, QSettings::IniFormat);
    QCOMPARE(settings.value(QStringLiteral("Settings/State0")).toString(), value);
}

void TestSettingsFile::handWrittenValues_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("value"); // of Settings/State0; "-" when missing
    QTest::newRow("unquoted comma") << QByteArray("[Settings]\nState0=K.T.A.,3\n") << "K.T.A.,3";
    // QSettings reads unquoted commas as a list of strings. Here the value has to stay one text,
    // with the blanks around the comma intact.
    QTest::newRow("blanks around commas") << QByteArray("[Settings]\nState0=a , b\n") << "a , b";
    QTest::newRow("quoted") << QByteArray("[Settings]\nState0=\"K.T.A.,3\"\n") << "K.T.A.,3";
    QTest::newRow("comment after the value")
        << QByteArray("[Settings]\nState0=abc ; note\n") << "abc";
    QTest::newRow("quoted semicolon") << QByteArray("[Settings]\nState0=\"a;b\"\n") << "a;b";
    // In the file this is a hexadecimal A, a tab, an escaped backslash and an octal A: 0x41 and
    // octal 101 are both 65.
    QTest::newRow("escapes") << QByteArray("[Settings]\nState0=\\x41\\t\\\\\\101\n") << "A\t\\A";
    // The blanks around the key and at both ends of the value go, the three inside the value stay
    // or not as the reader decides; here a single inner blank is kept.
    QTest::newRow("blanks around") << QByteArray("[Settings]\n  State0  =   x y   \n") << "x y";
    QTest::newRow("CRLF lines") << QByteArray("[Settings]\r\nState0=v\r\n") << "v";
    QTest::newRow("byte order mark") << QByteArray("\xef\xbb\xbf[Settings]\nState0=v\n") << "v";
    // Text that looks like a typed value is handed back as written and not decoded. The next row
    // shows the other half of the rule: a doubled at sign stands for one.
    QTest::newRow("typed value stays text")
        << QByteArray("[Settings]\nState0=@Variant(AAAAfwA=)\n") << "@Variant(AAAAfwA=)";
    QTest::newRow("doubled at sign") << QByteArray("[Settings]\nState0=@@x\n") << "@x";
    // If the open quote ran on past its line, it would swallow the State0 line and the key would
    // be missing.
    QTest::newRow("unterminated quote ends with its line")
        << QByteArray("[Settings]\nName0=\"abc\nState0=v\n") << "v";
    QTest::newRow("line without equals skipped")
        << QByteArray("[Settings]\ngarbage\nState0=v\n") << "v";
    QTest::newRow("other group") << QByteArray("[Other]\nState0=x\n") << "-";
    // A key above the first group header belongs to no group, so it must not be found under
    // Settings.
    QTest::newRow("top level") << QByteArray("State0=x\n[Settings]\n") << "-";
    // %61 is the letter a, so the key reads as State0.
    QTest::newRow("percent-encoded key") << QByteArray("[Settings]\nSt%61te0=v\n") << "v";
    QTest::newRow("UTF-8") << QByteArray("[Settings]\nState0=\xc3\x84,1\n") << "Ä,1";
}

void TestSettingsFile::handWrittenValues()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, value);
    writeSettingsFile(file);
    // The default "-" comes back for a missing key, which keeps that case apart from a key with an
    // empty value.
    QCOMPARE(openConfig()->readEntry(key, QStringLiteral("-")), value);
}

void TestSettingsFile::unusableFileReadsAsDefaults_data()
{
    QTest::addColumn<QString>("kind");
    // Whether a save can succeed afterwards. Garbage may be replaced by a new file, while a folder
    // in its place or a file that cannot be read must make the save fail.
    QTest::addColumn<bool>("writable");
    QTest::newRow("missing") << "missing" << true;
    QTest::newRow("empty") << "empty" << true;
    QTest::newRow("garbage") << "garbage" << true;
    QTest::newRow("a folder") << "folder" << false;
    QTest::newRow("no read permission") << "unreadable" << false;
}

void TestSettingsFile::unusableFileReadsAsDefaults()
{
    QFETCH(QString, kind);
    QFETCH(bool, writable);
    if (kind == QStringLiteral("empty")) {
        writeSettingsFile(QByteArray());
    } else if (kind == QStringLiteral("garbage")) {
        writeSettingsFile(garbage());
    } else if (kind == QStringLiteral("folder")) {
        QVERIFY(QDir().mkpath(settingsFilePath()));
    } else if (kind == QStringLiteral("unreadable")) {
        // Root may read a file whatever its permissions say, so the case cannot be set up.
        if (::geteuid() == 0)
            QSKIP("permissions do not hold for root");
        // A valid file with a value that none of the menus below is expected to show.
        writeSettingsFile("[Settings]\nLongClickTimeout=750\n");
        QVERIFY(QFile::setPermissions(settingsFilePath(), {}));
    }

    // The program starts with its defaults and opens a puzzle without restoring anything.
    auto window = std::make_unique<Kvadrel>();
    for (const char *menu : {"input_menu", "click_menu", "hint_menu"}) {
        // Stays 0 if no action is checked, which matches none of the three expected defaults, so a
        // menu without a choice fails too.
        int checked = 0;
        for (const QAction *action : window->findChild<QMenu *>(menu)->actions()) {
            if (action->isChecked())
                checked = action->data().toInt();
        }
        QCOMPARE(checked, QString::fromLatin1(menu) == QStringLiteral("input_menu")   ? 2
                          : QString::fromLatin1(menu) == QStringLiteral("click_menu") ? 250
                                                                                      : 1000);
    }
    // The window ends before boxes are watched for, so seen below tells of the Board alone.
    window.reset();
    QTemporaryDir dir;
    const QString puzzle =
        writeFixture(dir, QStringLiteral("p.puz"), writePuz(puzFromRows({"AB", "CD"})));
    // Set inside the lambda, where a failed QVERIFY leaves just the lambda. It then stays false,
    // which a writable row reports as a failure.
    bool saved = false;
    const SeenModal seen = runAnsweringModal([&] {
        Board board;
        QVERIFY(board.load(DocLnk(puzzle)));
        QCOMPARE(board.getState(), QStringLiteral("....,0"));
        saved = board.writeConfig();
    });
    QCOMPARE(saved, writable);
    // A box appears exactly when the save failed: a silent failure is as wrong here as a box after
    // a good save.
    QCOMPARE(seen.seen, !writable);
    if (writable) {
        QCOMPARE(openConfig()->readEntry(QStringLiteral("Name0")), QStringLiteral("p"));
        QCOMPARE(IniFile::parse(fileBytes()).value(QStringLiteral("Settings/Name0")).toString(),
                 QStringLiteral("p"));
    }
    // cleanup() restores the permissions of the folder but not those of the file.
    if (kind == QStringLiteral("unreadable"))
        QVERIFY(QFile::setPermissions(settingsFilePath(), QFile::ReadOwner | QFile::WriteOwner));
}

void TestSettingsFile::failedWriteKeepsOldFile_data()
{
    QTest::addColumn<QString>("cause");
    QTest::newRow("disk full while writing") << "size limit";
    QTest::newRow("read-only folder") << "read-only folder";
}

void TestSettingsFile::failedWriteKeepsOldFile()
{
    QFETCH(QString, cause);
    {
        // A first, good save gives the old file that the failing one must leave alone.
        auto cfg = openConfig();
        cfg->writeEntry(QStringLiteral("Name0"), QStringLiteral("old"));
        cfg->writeEntry(key, QStringLiteral("AB,0"));
        QVERIFY(cfg->sync());
    }
    const QByteArray before = fileBytes();
    const QString folder = QFileInfo(settingsFilePath()).path();
    // Hidden files are listed too, so a lock or temporary file left behind by the failed save is
    // noticed even if its name starts with a dot.
    const QStringList filesBefore = QDir(folder).entryList(QDir::Files | QDir::Hidden);

    rlimit oldLimit = {};
    QVERIFY(::getrlimit(RLIMIT_FSIZE, &oldLimit) == 0);
    if (cause == QStringLiteral("size limit")) {
        // Room for the lock file and a part of the new file, as on a disk that runs full.
        rlimit limit = oldLimit;
        // Only the soft limit is lowered. A process may raise it again up to the hard limit
        // without special rights, which the restoring call below depends on.
        limit.rlim_cur = 300;
        QVERIFY(::setrlimit(RLIMIT_FSIZE, &limit) == 0);
    } else {
        if (::geteuid() == 0)
            QSKIP("permissions do not hold for root");
        // Without write permission on the folder no file can be created or replaced in it, though
        // the old one can still be read.
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    }
    // The result is kept and checked after the limit and the permissions are restored. A failing
    // QVERIFY returns at once and would leave the limit in force for the tests that follow.
    bool synced = true;
    {
        auto cfg = openConfig();
        cfg->writeEntry(QStringLiteral("Name1"), QStringLiteral("new"));
        // 2002 characters against a limit of 300 bytes, so the new file cannot be written whole.
        cfg->writeEntry(QStringLiteral("State1"), QString(2000, u'X') + QStringLiteral(",0"));
        synced = cfg->sync();
    }
    QVERIFY(::setrlimit(RLIMIT_FSIZE, &oldLimit) == 0);
    QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

    QVERIFY(!synced);
    // Byte for byte the same: neither cut short nor holding the new Name1.
    QCOMPARE(fileBytes(), before);
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), filesBefore);
}

void TestSettingsFile::missingFoldersAreMade_data()
{
    QTest::addColumn<QString>("home");     // the configuration home, below a new folder
    QTest::addColumn<bool>("removeLater"); // the folder goes while the settings are open
    QTest::addColumn<bool>("saved");
    QTest::newRow("home not made yet") << "new/config" << false << true;
    QTest::newRow("deep home not made yet") << "a/b/c/d" << false << true;
    QTest::newRow("home removed while open") << "config" << true << true;
    QTest::newRow("a file where a folder belongs") << "file/config" << false << false;
}

void TestSettingsFile::missingFoldersAreMade()
{
    QFETCH(QString, home);
    QFETCH(bool, removeLater);
    QFETCH(bool, saved);
    QTemporaryDir top;
    // Made for all rows, but used by the one whose home is "file/config", where a folder would
    // have to be made below a regular file.
    writeFixture(top, QStringLiteral("file"), "not a folder");
    const QString homePath = top.filePath(home);
    // Set before the path is asked for and the settings are opened, so that both look below
    // homePath.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(homePath));
    const QString folder = QFileInfo(settingsFilePath()).path();
    if (removeLater)
        QVERIFY(QDir().mkpath(folder));

    auto cfg = openConfig();
    cfg->writeEntry(key, QStringLiteral("AB,0"));
    // Taken away between the change and the sync, so folders made or found when the settings were
    // opened are of no help: the sync has to make them again.
    if (removeLater)
        QVERIFY(QDir(homePath).removeRecursively());
    QCOMPARE(cfg->sync(), saved);
    QCOMPARE(IniFile::parse(fileBytes()).value(QStringLiteral("Settings/State0")).toString(),
             saved ? QStringLiteral("AB,0") : QString());
    // A row that saved nothing has no new folders to look at. For "a/b/c/d" the loop below checks
    // d, c, b and a, and stops at the temporary folder itself.
    if (!saved)
        return;
    // Each folder made here is its owner's alone.
    for (QString made = homePath; made != top.path(); made = QFileInfo(made).path())
        QCOMPARE(QFile::permissions(made), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                               QFile::ReadUser | QFile::WriteUser | QFile::ExeUser);
}

void TestSettingsFile::failedSavesAreReported()
{
    QTemporaryDir dir;
    const QString puzzle =
        writeFixture(dir, QStringLiteral("mine.puz"), writePuz(puzFromRows({"AB", "CD"})));
    // A folder where the file belongs makes the saves of this test fail, for root as well, where
    // permissions would not.
    QVERIFY(QDir().mkpath(settingsFilePath()));

    auto window = std::make_unique<Kvadrel>();
    Board *board = window->findChild<Board *>();
    QVERIFY(board->load(DocLnk(puzzle)));

    // Solving saves at once as an action of the user, so its failure is told in a box. The timed
    // save in the background shows a line under the grid instead.
    SeenModal seen = runAnsweringModal([&] { board->solve(); });
    QVERIFY(seen.seen);
    QCOMPARE(seen.title, QStringLiteral("Kvadrel"));
    QVERIFY2(seen.text.startsWith(QStringLiteral("The progress of mine could not be saved")),
             qPrintable(seen.text));
    QCOMPARE(seen.format, Qt::PlainText);
    QCOMPARE(seen.buttons.size(), 1);

    // Choosing another entry of the menu saves the settings themselves, which gives a message of
    // its own and does not mention the puzzle.
    QAction *choice = window->findChild<QMenu *>(QStringLiteral("hint_menu"))->actions().at(2);
    seen = runAnsweringModal([&] { choice->trigger(); });
    QVERIFY(seen.seen);
    QCOMPARE(seen.title, QStringLiteral("Kvadrel"));
    QVERIFY2(seen.text.startsWith(QStringLiteral("The settings could not be saved")),
             qPrintable(seen.text));
    QCOMPARE(seen.format, Qt::PlainText);
    QCOMPARE(seen.buttons.size(), 1);

    // At the end no box can be answered: the failures go to standard error instead.
    seen = runAnsweringModal([&] { window.reset(); });
    QVERIFY(!seen.seen);
}

void TestSettingsFile::failedSaveAtCloseAsks_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("saved");
    QTest::newRow("retry once the cause is gone") << "Retry" << true << true;
    QTest::newRow("close anyway") << "Close anyway" << true << false;
    QTest::newRow("cancel") << "Cancel" << false << false;
    // The open box is closed and the window ends without asking again.
    QTest::newRow("stop by signal meanwhile") << "signal" << true << false;
}

void TestSettingsFile::failedSaveAtCloseAsks()
{
    QFETCH(QString, answer);
    QFETCH(bool, closed);
    QFETCH(bool, saved);
    QTemporaryDir dir;
    const QString puzzle =
        writeFixture(dir, QStringLiteral("mine.puz"), writePuz(puzFromRows({"AB", "CD"})));
    Kvadrel window;
    SignalQuit quitRequest;
    // Lets a termination signal reach the window as an ordinary call while the box runs its event
    // loop.
    connect(&quitRequest, &SignalQuit::requested, &window, &Kvadrel::endOnRequest);
    QVERIFY(window.findChild<Board *>()->load(DocLnk(puzzle)));
    window.show();
    // Blocked after the puzzle is loaded and before the window closes, so closing is the step that
    // meets the failure.
    QVERIFY(QDir().mkpath(settingsFilePath()));

    const SeenModal seen = runAnsweringModal(
        [&] { window.close(); },
        [&](QWidget *modal) {
            // The cause has to go before the button is clicked, since the click starts the next
            // attempt.
            if (answer == QStringLiteral("Retry"))
                QDir(settingsFilePath()).removeRecursively();
            // No button is called "signal", so the loop below clicks nothing in this row. The box
            // has to go away through the quit request alone.
            if (answer == QStringLiteral("signal"))
                ::raise(SIGTERM);
            for (QAbstractButton *button : static_cast<QMessageBox *>(modal)->buttons()) {
                if (button->text() == answer)
                    button->click();
            }
        });
    QVERIFY(seen.seen);
    QCOMPARE(seen.title, QStringLiteral("Kvadrel"));
    QVERIFY2(seen.text.startsWith(QStringLiteral("The progress of mine could not be saved")),
             qPrintable(seen.text));
    // Progress and settings both failed, and one box tells of both, so the user is asked once.
    QVERIFY2(seen.text.contains(QStringLiteral("The settings could not be saved")),
             qPrintable(seen.text));
    QCOMPARE(seen.format, Qt::PlainText);
    // The order of the buttons depends on the platform's style, so they are sorted before the
    // comparison.
    QStringList buttons = seen.buttons;
    buttons.sort();
    QCOMPARE(buttons, QStringList({"Cancel", "Close anyway", "Retry"}));
    QCOMPARE(!window.isVisible(), closed);
    // Unless the retry removed the folder, fileBytes() finds no file to open and the name comes
    // out empty.
    QCOMPARE(IniFile::parse(fileBytes()).value(QStringLiteral("Settings/Name0")).toString(),
             saved ? QStringLiteral("mine") : QString());
    // Runs while the window still exists, so the path is free again by the time it is destroyed at
    // the end of the function.
    QDir(settingsFilePath()).removeRecursively();
}

QTEST_MAIN(TestSettingsFile)
#include "tst_settingsfile.moc"
