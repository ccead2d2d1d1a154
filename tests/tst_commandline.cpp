// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/startup.h"
#include "support/fixtures.h"

#include <QProcess>
#include <QTest>

// What each command line opens: the exact "-f PATH" form of old, a FILE alone, and the
// options every desktop program has.
class TestCommandLine : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs each slot once for every row that its partner with the _data suffix adds, so
    // the two names must stay in step.
    void whatOpens_data();
    void whatOpens();
    void printRequests_data();
    void printRequests();
    void programEndsAfterPrinting_data();
    void programEndsAfterPrinting();
};

void TestCommandLine::whatOpens_data()
{
    QTest::addColumn<QByteArrayList>("arguments");
    QTest::addColumn<bool>("run");
    QTest::addColumn<QByteArray>("document"); // empty: the document list
    QTest::addColumn<bool>("warns");

    using Args = QByteArrayList;
    const QByteArray none;
    const QByteArray a("a.puz");
    // Latin-1 bytes, not valid UTF-8: the file's name as the system has it.
    const QByteArray latin1("R\xe4tsel.puz");
    QTest::newRow("nothing") << Args{"kvadrel"} << true << none << false;
    QTest::newRow("FILE") << Args{"kvadrel", a} << true << a << false;
    QTest::newRow("-f FILE") << Args{"kvadrel", "-f", a} << true << a << false;
    QTest::newRow("FILE not UTF-8") << Args{"kvadrel", latin1} << true << latin1 << false;
    QTest::newRow("-f FILE not UTF-8") << Args{"kvadrel", "-f", latin1} << true << latin1 << false;
    QTest::newRow("-- FILE") << Args{"kvadrel", "--", "-a.puz"} << true << QByteArray("-a.puz")
                             << false;
    // "-f PATH" is taken as it stands, even when PATH looks like an option.
    QTest::newRow("-f --help") << Args{"kvadrel", "-f", "--help"} << true << QByteArray("--help")
                               << false;
    // The exact form holds only when -f PATH is all there is. One more argument before or after
    // it, or a path glued to -f, gives the document list without a warning, whereas a lone -f, an
    // unknown option or two files do warn.
    QTest::newRow("-f a b") << Args{"kvadrel", "-f", a, "b.puz"} << true << none << false;
    QTest::newRow("FILE -f a") << Args{"kvadrel", "b.puz", "-f", a} << true << none << false;
    QTest::newRow("-f glued") << Args{"kvadrel", "-fa.puz", "x"} << true << none << false;
    QTest::newRow("-f alone") << Args{"kvadrel", "-f"} << true << none << true;
    QTest::newRow("-F a") << Args{"kvadrel", "-F", a} << true << none << true;
    QTest::newRow("two files") << Args{"kvadrel", a, "b.puz"} << true << none << true;
    QTest::newRow("--help") << Args{"kvadrel", "--help"} << false << none << false;
    QTest::newRow("-h") << Args{"kvadrel", "-h"} << false << none << false;
    QTest::newRow("--version") << Args{"kvadrel", "--version"} << false << none << false;
    // Asking for the version wins over a FILE on the same line: nothing is opened and the document
    // stays empty.
    QTest::newRow("FILE --version") << Args{"kvadrel", a, "--version"} << false << none << false;
}

void TestCommandLine::whatOpens()
{
    QFETCH(QByteArrayList, arguments);
    QFETCH(bool, run);
    QFETCH(QByteArray, document);
    QFETCH(bool, warns);
    const StartRequest request = parseCommandLine(arguments);
    QCOMPARE(request.run, run);
    // An absent document and an empty one compare alike here, so a row with none accepts either.
    QCOMPARE(request.document.value_or(QByteArray()), document);
    QCOMPARE(!request.warning.isEmpty(), warns);
    // Text to print and running exclude each other: the row --help has run false and needs some
    // output, while the row FILE has run true and needs none.
    QCOMPARE(request.output.isEmpty(), run);
    if (!run)
        QCOMPARE(request.exitCode, 0);
}

void TestCommandLine::printRequests_data()
{
    QTest::addColumn<QByteArrayList>("arguments");
    // The last two fields are the flags as 0 or 1, so "o.pdf a.puz 0 1" means without letters but
    // with the solution.
    QTest::addColumn<QString>("pdf");  // "OUT FILE letters solution", empty: no pages
    QTest::addColumn<int>("exitCode"); // -1: the program goes on
    QTest::addColumn<bool>("warns");

    using Args = QByteArrayList;
    QTest::newRow("OUT FILE") << Args{"kvadrel", "--print-pdf", "o.pdf", "a.puz"}
                              << QStringLiteral("o.pdf a.puz 0 0") << -1 << false;
    QTest::newRow("both options, FILE first")
        << Args{"kvadrel", "a.puz", "--print-pdf", "o.pdf", "--with-letters", "--with-solution"}
        << QStringLiteral("o.pdf a.puz 1 1") << -1 << false;
    QTest::newRow("--print-pdf=OUT")
        << Args{"kvadrel", "--print-pdf=o.pdf", "a.puz", "--with-solution"}
        << QStringLiteral("o.pdf a.puz 0 1") << -1 << false;
    // A print request needs exactly one FILE. With none or two there are no pages, and the program
    // ends with code 1 and a warning.
    QTest::newRow("no FILE") << Args{"kvadrel", "--print-pdf", "o.pdf"} << QString() << 1 << true;
    QTest::newRow("two FILEs") << Args{"kvadrel", "--print-pdf", "o.pdf", "a.puz", "b.puz"}
                               << QString() << 1 << true;
    // Without --print-pdf the letters option is no error: it only warns, and the program goes on.
    QTest::newRow("options without --print-pdf")
        << Args{"kvadrel", "--with-letters", "a.puz"} << QString() << -1 << true;
}

void TestCommandLine::printRequests()
{
    QFETCH(QByteArrayList, arguments);
    QFETCH(QString, pdf);
    QFETCH(int, exitCode);
    QFETCH(bool, warns);
    const StartRequest request = parseCommandLine(arguments);
    // Stays empty when there is no print request, which matches the rows whose pdf column is
    // empty.
    QString seen;
    if (request.pdf) {
        // The first call fills both names in one pass, so a percent sign in the output name can't
        // catch the document. The flags then take the lowest markers left: "o.pdf a.puz %3 %4"
        // becomes "o.pdf a.puz 1 %4", then "o.pdf a.puz 1 1".
        seen = QStringLiteral("%1 %2 %3 %4")
                   .arg(request.pdf->output, QString::fromLocal8Bit(request.pdf->document))
                   .arg(int(request.pdf->withLetters))
                   .arg(int(request.pdf->withSolution));
    }
    QCOMPARE(seen, pdf);
    // The column doubles as the run flag: -1 expects run to be true and skips the exit code check,
    // while 1 expects run to be false and that very code.
    QCOMPARE(request.run, exitCode < 0);
    if (exitCode >= 0)
        QCOMPARE(request.exitCode, exitCode);
    QCOMPARE(!request.warning.isEmpty(), warns);
}

// The real program: help and version go to standard output and no window opens, also
// where there is no display at all.
void TestCommandLine::programEndsAfterPrinting_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("expected");
    // The macro must expand to a string literal, since it is joined with its neighbours at compile
    // time.
    QTest::newRow("--version") << "--version" << QStringLiteral("Kvadrel " KVADREL_VERSION "\n");
    QTest::newRow("--help") << "--help"
                            << "Usage: ";
    QTest::newRow("--help-all") << "--help-all"
                                << "Usage: ";
}

void TestCommandLine::programEndsAfterPrinting()
{
    QFETCH(QString, option);
    QFETCH(QString, expected);
    QProcess program;
    // Starts from the inherited environment, so that whatever else the program needs to load and
    // run is kept.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Help and version need no display; the toolkit's own options come with the one it uses.
    if (option != QLatin1String("--help-all")) {
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    }
    // The expected texts are English, so the language is fixed whatever the tester's locale.
    // LC_ALL overrides the other locale variables, and its UTF-8 matches the decoding of the
    // output below.
    env.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en"));
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    // Must come before start, as a running process keeps the environment it was given.
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(KVADREL_PROGRAM), {option});
    // Also false when the program could not be started, or is still running after 20 seconds, as
    // it would be if it opened a window and waited.
    QVERIFY(program.waitForFinished(20000));
    // Checked before the exit code, which means nothing after a crash.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    const QString out = QString::fromUtf8(program.readAllStandardOutput());
    QVERIFY2(out.startsWith(expected), qPrintable(out));
    // The prefix matches both --help and --help-all, so both must list the -f form.
    if (option.startsWith(QLatin1String("--help")))
        QVERIFY2(out.contains(QLatin1String("-f <FILE>")), qPrintable(out));
    if (option == QLatin1String("--help-all"))
        QVERIFY2(out.contains(QLatin1String("--platform")), qPrintable(out));
}

// The test itself runs without a GUI application and so needs no display; only the program it
// starts may use one.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
