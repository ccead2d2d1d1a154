// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/inifile.h"
#include "support/fixtures.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// Two processes on one settings file: neither undoes what the other saved. And a process
// that ends through exit() still leaves its last change in the file.
class TestTwoProcesses : public QObject
{
    Q_OBJECT
private slots:
    void differentPuzzlesAtOnce_data();
    void differentPuzzlesAtOnce();
    void exitSavesWhatIsUnsaved();
};

namespace {

// Qt looks for its settings files under XDG_CONFIG_HOME, so processes started with the same home
// share one Kvadrel.conf, the one settingsIn() reads. The offscreen platform lets them run without
// a display, and the rest of the environment is passed on as it is.
QProcessEnvironment environment(const QTemporaryDir &home)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return env;
}

// A file that is missing or cannot be read gives an empty map, so the comparisons that follow fail
// on their values.
QSettings::SettingsMap settingsIn(const QTemporaryDir &home)
{
    QFile file(home.filePath(QStringLiteral("Kvadrel.conf")));
    return file.open(QIODevice::ReadOnly) ? IniFile::parse(file.readAll())
                                          : QSettings::SettingsMap();
}

} // namespace

void TestTwoProcesses::differentPuzzlesAtOnce_data()
{
    QTest::addColumn<int>("paddingKeys"); // in a group of its own, kept as it is
    QTest::addColumn<int>("saves");       // by each process
    QTest::newRow("small file") << 0 << 300;
    // Each save then takes long enough for the two to overlap all the time.
    QTest::newRow("large file") << 10000 << 40;
}

void TestTwoProcesses::differentPuzzlesAtOnce()
{
    QFETCH(int, paddingKeys);
    QFETCH(int, saves);
    QTemporaryDir home;
    QByteArray padding = "[Padding]\n";
    // A line has 46 to 49 bytes, so 10000 keys make a file of about 489 kB that has to be read and
    // written again at a save.
    for (int i = 0; i < paddingKeys; ++i)
        padding += "Key" + QByteArray::number(i) + '=' + QByteArray(40, 'p') + '\n';
    writeFixture(home, QStringLiteral("Kvadrel.conf"), padding);

    QProcess first;
    QProcess second;
    for (QProcess *process : {&first, &second})
        process->setProcessEnvironment(environment(home));
    // Both are started before either is waited for; waiting in between would run them one after
    // the other and nothing would overlap.
    first.start(QStringLiteral(KVADREL_SETTINGSUSER),
                {QStringLiteral("store"), QStringLiteral("First"), QString::number(saves)});
    second.start(QStringLiteral(KVADREL_SETTINGSUSER),
                 {QStringLiteral("store"), QStringLiteral("Second"), QString::number(saves)});
    for (QProcess *process : {&first, &second}) {
        QVERIFY(process->waitForFinished(240000));
        // The exit status is asked as well, because the exit code means nothing after a crash.
        QVERIFY2(process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0,
                 process->readAllStandardOutput().constData());
    }

    const QSettings::SettingsMap settings = settingsIn(home);
    // What the last save of a process leaves: "300,0" after 300 saves. A smaller number would mean
    // that the other process had written back an older state.
    const QString last = QStringLiteral("%1,0").arg(saves);
    QStringList slotNames;
    for (int i = 0; i < 10; ++i) {
        // Which process gets which slot depends on who saves first, so the slots are searched and
        // the names are sorted before they are compared.
        const QString name = settings.value(QStringLiteral("Settings/Name%1").arg(i)).toString();
        if (name.isEmpty())
            continue;
        slotNames << name;
        QCOMPARE(settings.value(QStringLiteral("Settings/State%1").arg(i)).toString(), last);
    }
    slotNames.sort();
    QCOMPARE(slotNames, QStringList({"First", "Second"}));
    // Two slots with a name and a state each make 4 keys, 10004 with the padding. A key lost or
    // left over by either process changes the sum.
    QCOMPARE(settings.size(), 4 + paddingKeys);
    if (paddingKeys > 0) {
        QCOMPARE(settings.value(QStringLiteral("Padding/Key%1").arg(paddingKeys - 1)).toString(),
                 QString(40, u'p'));
    }
}

void TestTwoProcesses::exitSavesWhatIsUnsaved()
{
    QTemporaryDir home;
    const QString puzzle =
        writeFixture(home, QStringLiteral("gone.puz"), writePuz(puzFromRows({"AB", "CD"})));
    QProcess process;
    process.setProcessEnvironment(environment(home));
    process.start(QStringLiteral(KVADREL_SETTINGSUSER), {QStringLiteral("exit"), puzzle});
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitCode(), 1);

    const QSettings::SettingsMap settings = settingsIn(home);
    QCOMPARE(settings.value(QStringLiteral("Settings/Name0")).toString(), QStringLiteral("gone"));
    // The grid has 2 by 2 squares: an A in the first and three without an entry.
    QCOMPARE(settings.value(QStringLiteral("Settings/State0")).toString(),
             QStringLiteral("A...,0"));
}

// Needs no GUI application here, since the work is done in the processes it starts.
QTEST_GUILESS_MAIN(TestTwoProcesses)
#include "tst_twoprocesses.moc"
