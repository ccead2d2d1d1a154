// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/fixtures.h"

#include <QDirIterator>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

// What `cmake --install` puts on a system, checked with the desktop's own tools.
class TestDesktopFiles : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this once before the other functions, which all work on the one tree it
    // installs. If it fails, none of them runs.
    void initTestCase();
    void installedFiles();
    void validators_data();
    void validators();
    void desktopEntry();
    void pngIcons_data();
    void pngIcons();
    void fileTypes_data();
    void fileTypes();

private:
    // Builds the path only; whether the file exists is left to the caller.
    QString installed(const QString &relative) const { return prefix.filePath(relative); }
    // Root of the installed tree. Like the two directories below, it is removed along with the
    // test object.
    QTemporaryDir prefix;
    // Stays empty and serves as XDG_DATA_HOME, so that MIME types of the user running the test
    // play no part.
    QTemporaryDir dataHome;
    QTemporaryDir files;
};

namespace {

// The macro has to expand to a string literal, because QStringLiteral accepts nothing else.
const QString appId = QStringLiteral(KVADREL_APP_ID);

// Returns the exit code, or -1 if the program cannot be started, takes longer than two minutes or
// crashes. In the first two cases output is left as it was.
int run(const QString &program, const QStringList &arguments, QString *output = nullptr)
{
    QProcess process;
    // Puts both streams into one text, so a failing check can print a tool's messages whichever
    // stream they were written to.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(120000))
        return -1;
    if (output)
        *output = QString::fromUtf8(process.readAll());
    // The exit code means something only after a normal exit; a crash must not pass for 0.
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

} // namespace

void TestDesktopFiles::initTestCase()
{
    QString log;
    // The prefix redirects the installation into the temporary directory, so the test needs no
    // special rights and leaves the system as it is.
    QVERIFY2(run(QStringLiteral(KVADREL_CMAKE),
                 {QStringLiteral("--install"), QStringLiteral(KVADREL_BINARY_DIR),
                  QStringLiteral("--prefix"), prefix.path()},
                 &log) == 0,
             qPrintable(log));
    // The installed types only: this process's MIME database is read at its first use.
    const QString mime = installed(QStringLiteral("share/mime"));
    // Compiles the installed XML package into the files that QMimeDatabase reads; without this
    // step the new types would be unknown to fileTypes().
    QVERIFY2(run(QStringLiteral("update-mime-database"), {mime}, &log) == 0, qPrintable(log));
    // Has to happen before the first lookup. The search path is the empty data home, then the
    // installed tree, then /usr/share for the common types such as text/plain.
    qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome.path()));
    qputenv("XDG_DATA_DIRS", QFile::encodeName(installed(QStringLiteral("share"))) + ":/usr/share");
}

// Compares complete lists, so an unexpected file fails as surely as a missing one. A newly
// installed file has to be added to the expected list.
void TestDesktopFiles::installedFiles()
{
    QStringList found;
    QDirIterator it(prefix.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        found << QDir(prefix.path()).relativeFilePath(it.next());
    // Drops what update-mime-database generated during initTestCase(). Only the file below
    // packages/ comes from the installation itself.
    found.removeIf([](const QString &f) {
        return f.startsWith(QLatin1String("share/mime/")) &&
               !f.startsWith(QLatin1String("share/mime/packages/"));
    });
    found.sort();
    QStringList expected{
        QStringLiteral("bin/kvadrel"),
        QStringLiteral("share/applications/%1.desktop").arg(appId),
        QStringLiteral("share/icons/hicolor/scalable/apps/%1.svg").arg(appId),
        QStringLiteral("share/metainfo/%1.metainfo.xml").arg(appId),
        QStringLiteral("share/mime/packages/%1.xml").arg(appId),
    };
    // The first arg() fills both places marked %1, the second fills %2: size 16 gives a file in
    // "16x16/apps". pngIcons_data() repeats the same sizes, so a new one belongs in both lists.
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        expected << QStringLiteral("share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(appId);
    // The print dialog's module, where the installed program looks for it.
    expected << QDir::cleanPath(QStringLiteral("bin/" KVADREL_MODULES_FROM_PROGRAM
                                               "/libkvadrel-printdialog.so"));
    // QDirIterator promises no particular order, so both lists are sorted before they are
    // compared.
    expected.sort();
    QCOMPARE(found, expected);
    QVERIFY(QFileInfo(installed(QStringLiteral("bin/kvadrel"))).isExecutable());
}

void TestDesktopFiles::validators_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("desktop entry")
        << "desktop-file-validate"
        << QStringList{installed(QStringLiteral("share/applications/%1.desktop").arg(appId))};
    // With --no-net the validator does not check the links in the metadata, so the result does not
    // depend on a connection.
    QTest::newRow("AppStream metadata")
        << "appstreamcli"
        << QStringList{"validate", "--no-net",
                       installed(QStringLiteral("share/metainfo/%1.metainfo.xml").arg(appId))};
}

void TestDesktopFiles::validators()
{
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    // A missing tool is a failure and not a skip. Checking first gives a helpful message, where
    // run() would return -1 with no output.
    QVERIFY2(!QStandardPaths::findExecutable(program).isEmpty(),
             qPrintable(program + QStringLiteral(" is missing: run script/bootstrap")));
    QString output;
    QVERIFY2(run(program, arguments, &output) == 0, qPrintable(output));
}

void TestDesktopFiles::desktopEntry()
{
    QFile entry(installed(QStringLiteral("share/applications/%1.desktop").arg(appId)));
    QVERIFY(entry.open(QIODevice::ReadOnly | QIODevice::Text));
    QMap<QString, QString> keys;
    // Splits at the first equals sign, so a value may contain more of them. Comments, lines
    // without the sign, such as group headings, and lines with nothing before it are dropped.
    for (const QByteArray &line : entry.readAll().split('\n')) {
        const int eq = line.indexOf('=');
        if (eq > 0 && !line.startsWith('#'))
            keys.insert(QString::fromUtf8(line.left(eq)), QString::fromUtf8(line.mid(eq + 1)));
    }
    QCOMPARE(keys.value(QStringLiteral("Exec")), QStringLiteral("kvadrel %f"));
    QCOMPARE(keys.value(QStringLiteral("Icon")), appId);
    QCOMPARE(keys.value(QStringLiteral("Categories")), QStringLiteral("Game;LogicGame;"));
    // The value is compared as a whole, so the order of the types and the closing semicolon count
    // too.
    QCOMPARE(keys.value(QStringLiteral("MimeType")),
             QStringLiteral("application/x-crossword;application/x-kvadrel-arrowword;"
                            "application/x-ipuz;application/x-jpz;application/x-xd;"));

    QFile metainfo(installed(QStringLiteral("share/metainfo/%1.metainfo.xml").arg(appId)));
    QVERIFY(metainfo.open(QIODevice::ReadOnly));
    const QByteArray xml = metainfo.readAll();
    // The version comes from the build, so raising it also requires a release entry in the
    // metadata, with version as its first attribute.
    QVERIFY(xml.contains("<release version=\"" KVADREL_VERSION "\""));
    QVERIFY(xml.contains("<launchable type=\"desktop-id\">" + appId.toUtf8() + ".desktop<"));
}

void TestDesktopFiles::pngIcons_data()
{
    QTest::addColumn<int>("size");
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        QTest::addRow("%d", size) << size;
}

void TestDesktopFiles::pngIcons()
{
    QFETCH(int, size);
    QFile png(
        installed(QStringLiteral("share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(appId)));
    QVERIFY(png.open(QIODevice::ReadOnly));
    // 24 bytes reach just far enough: 8 of signature, 4 of chunk length, 4 of chunk name, then
    // width at offset 16 and height at offset 20.
    const QByteArray header = png.read(24);
    QVERIFY(header.startsWith("\x89PNG\r\n\x1a\n"));
    // PNG stores numbers with the high byte first, whatever the machine uses. A width of 48 is the
    // bytes 00 00 00 30 in hexadecimal.
    QCOMPARE(qFromBigEndian<quint32>(header.constData() + 16), quint32(size));
    QCOMPARE(qFromBigEndian<quint32>(header.constData() + 20), quint32(size));
}

void TestDesktopFiles::fileTypes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("isType"); // false: anything but `type`

    // A published file where there is one (the rows skip without it) and one written here.
    QFile real(publishedPuzzle(QStringLiteral("av110622.puz")));
    // Leaves the bytes empty if the file cannot be opened, which is what fileTypes() takes as the
    // sign to skip.
    const QByteArray puz = real.open(QIODevice::ReadOnly) ? real.readAll() : QByteArray();
    const QByteArray written = writePuz(puzFromRows({"CAT", "ORE", "WET"}));
    const QByteArray text("Across: a list of words\nDown: more of them\n");
    const QByteArray tpz("# A tiny arrow word\n3,1\n0,0/EE/AB=Clue\n");
    const QString crossword = QStringLiteral("application/x-crossword");
    const QString arrowWord = QStringLiteral("application/x-kvadrel-arrowword");
    // Kept as int to suit the "mode" column; fileTypes() casts it back to a MatchMode.
    const int byDefault = QMimeDatabase::MatchDefault;
    const int byContent = QMimeDatabase::MatchContent;
    const int byName = QMimeDatabase::MatchExtension;

    QTest::newRow("real .puz") << "real.puz" << puz << byDefault << crossword << true;
    QTest::newRow("real .puz, by content") << "real.puz" << puz << byContent << crossword << true;
    // The name offers no ending to go by, so the type can only come from the content.
    QTest::newRow("puzzle without ending") << "puzzle" << puz << byDefault << crossword << true;
    QTest::newRow("written .puz") << "mine.puz" << written << byDefault << crossword << true;
    QTest::newRow("written .puz, by content")
        << "mine.puz" << written << byContent << crossword << true;
    QTest::newRow("written puzzle without ending")
        << "mine" << written << byDefault << crossword << true;
    // This row and the next share name and bytes and differ only in the mode: by content the text
    // is no crossword, by name it is one.
    QTest::newRow("text named x.puz, by content")
        << "x.puz" << text << byContent << crossword << false;
    QTest::newRow("text named x.puz, by name") << "x.puz" << text << byName << crossword << true;
    QTest::newRow(".tpz") << "arrows.tpz" << tpz << byDefault << arrowWord << true;
    // The same file as in the row above, now tested against a parent type: an arrow word must also
    // count as plain text.
    QTest::newRow(".tpz is text") << "arrows.tpz" << tpz << byDefault << "text/plain" << true;
    // The program reads only the lower-case endings.
    QTest::newRow(".PUZ by name") << "LOUD.PUZ" << text << byName << crossword << false;
    // From here on only the name decides. The bytes still must not be empty, or the row would be
    // skipped.
    QTest::newRow(".ipuz") << "small.ipuz" << QByteArray("{\"kind\": []}") << byName
                           << "application/x-ipuz" << true;
    QTest::newRow(".jpz") << "small.jpz" << QByteArray("PK\x03\x04") << byName
                          << "application/x-jpz" << true;
    QTest::newRow(".xd") << "small.xd" << QByteArray("Title: T\n\n\nAB\n") << byName
                         << "application/x-xd" << true;
}

void TestDesktopFiles::fileTypes()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(int, mode);
    QFETCH(QString, type);
    QFETCH(bool, isType);
    if (bytes.isEmpty())
        QSKIP(qPrintable(publishedPuzzlesMissing()));
    const QString path = writeFixture(files, name, bytes);
    const QMimeType found = QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchMode(mode));
    // inherits() holds for the type itself as well as for its ancestors. Comparing with isType
    // lets rows with false demand that the type is not matched.
    QVERIFY2(found.inherits(type) == isType, qPrintable(found.name()));
}

// Nothing here needs a window, so the test runs without a display.
QTEST_GUILESS_MAIN(TestDesktopFiles)
#include "tst_desktopfiles.moc"
