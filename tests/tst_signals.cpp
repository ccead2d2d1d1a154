// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/fixtures.h"
#include "support/program.h"
#include "platform/inifile.h"
#include "platform/signalquit.h"

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <csignal>

// A polite request to end the program (SIGTERM, SIGINT, SIGHUP) ends it as Close does.
class TestSignals : public QObject
{
    Q_OBJECT
private slots:
    void programSavesOnSignal_data();
    void programSavesOnSignal();
    void failedSavesAtTheEndGoToStandardError();
    void openDialogIsClosedFirst();
};

namespace {

// The program, started on a small puzzle in the folder.
struct ProgramOnFixture : Program
{
    explicit ProgramOnFixture(const QTemporaryDir &home)
        : Program(home.path(), writeFixture(home, QStringLiteral("fixture.puz"),
                                            writePuz(puzFromRows({"AB", "CD"}))))
    {}
};

} // namespace

void TestSignals::programSavesOnSignal_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGINT") << int(SIGINT);
    QTest::newRow("SIGHUP") << int(SIGHUP);
}

void TestSignals::programSavesOnSignal()
{
    QFETCH(int, signal);
    QTemporaryDir home;
    const QString settings = home.filePath(QStringLiteral("Kvadrel.conf"));
    // Slot 0 is restored at the opening; slot 1 does not fit the grid, and the save at the
    // end folds both into slot 0. The stored timeout is written back mapped onto the menu.
    writeFixture(home, QStringLiteral("Kvadrel.conf"),
                 "[Settings]\nLongClickTimeout=300\nName0=fixture\nState0=AB.D,2\n"
                 "Name1=fixture\nState1=bad\n");

    ProgramOnFixture program(home);
    QVERIFY(program.endWith(signal));
    QVERIFY(!program.process.readAllStandardError().contains("could not be saved"));

    QFile file(settings);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QSettings::SettingsMap written = IniFile::parse(file.readAll());
    const QSettings::SettingsMap expected{{"Settings/HintTimeout", "1000"},
                                          {"Settings/LongClickAction", "2"},
                                          {"Settings/LongClickTimeout", "333"},
                                          {"Settings/Name0", "fixture"},
                                          {"Settings/State0", "AB.D,2"}};
    QCOMPARE(written, expected);
}

void TestSignals::failedSavesAtTheEndGoToStandardError()
{
    QTemporaryDir home;
    // A folder where the file should be: nothing can be saved, even as root.
    QVERIFY(QDir(home.path()).mkdir(QStringLiteral("Kvadrel.conf")));

    ProgramOnFixture program(home);
    QVERIFY(program.endWith(SIGTERM));
    const QString errors = QString::fromLocal8Bit(program.process.readAllStandardError());
    QVERIFY2(errors.contains(QStringLiteral("The progress of fixture could not be saved")),
             qPrintable(errors));
    QVERIFY2(errors.contains(QStringLiteral("The settings could not be saved")),
             qPrintable(errors));
}

void TestSignals::openDialogIsClosedFirst()
{
    SignalQuit quit;
    QWidget window;
    connect(&quit, &SignalQuit::requested, &window, &QWidget::close);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QMessageBox box(QMessageBox::Information, QStringLiteral("Open"), QStringLiteral("Text"),
                    QMessageBox::Ok, &window);
    QTimer::singleShot(0, [] { ::raise(SIGTERM); });
    // A safety net only: if the request did not close the box, this does, and the checks
    // below fail.
    bool closedBySafetyNet = false;
    QTimer::singleShot(20000, &box, [&] {
        closedBySafetyNet = true;
        box.accept();
    });
    box.exec();
    QVERIFY(!closedBySafetyNet);
    QVERIFY(!box.isVisible());
    QVERIFY(!window.isVisible());
}

QTEST_MAIN(TestSignals)
#include "tst_signals.moc"
