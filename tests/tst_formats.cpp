// SPDX-License-Identifier: GPL-3.0-or-later
#include "puzzle/formats.h"

#include <QTest>

// Checks how a puzzle's format is chosen from the ending of its path, and that the lookups by path
// agree with one another. The data rows go through formatFor(), isPuzzlePath() and readerFor(); a
// separate test compares the lists derived from the format table with fixed values.
class TestFormats : public QObject
{
    Q_OBJECT

private slots:
    void chosenByEnding_data();
    void chosenByEnding();
    void everyPlaceReadsTheTable();
};

void TestFormats::chosenByEnding_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("ending"); // empty: no format

    QTest::newRow("puz") << "/a/b.puz"
                         << "puz";
    QTest::newRow("tpz") << "b.tpz"
                         << "tpz";
    QTest::newRow("ipuz") << "/a/b.ipuz"
                          << "ipuz";
    QTest::newRow("jpz") << "b.jpz"
                         << "jpz";
    // The dot in the folder name must not count, only the last one in the file name.
    QTest::newRow("xd") << "/a/b.c/d.xd"
                        << "xd";
    QTest::newRow("ipuz is not puz") << "b.xpuz"
                                     << "";
    QTest::newRow("no dot") << "bxd"
                            << "";
    QTest::newRow("upper case") << "B.IPUZ"
                                << "";
    QTest::newRow("ending in a folder") << "/a.xd/b"
                                        << "";
    QTest::newRow("dot only") << "b.xd."
                              << "";
}

void TestFormats::chosenByEnding()
{
    QFETCH(QString, path);
    QFETCH(QString, ending);
    const PuzzleFormat *format = formatFor(path);
    QCOMPARE(format ? QString::fromLatin1(format->ending) : QString(), ending);
    QCOMPARE(isPuzzlePath(path.toUtf8()), !ending.isEmpty());
    // The reader has to come from the same table entry, and be null where no format matches.
    QVERIFY(readerFor(path) == (format ? format->reader : nullptr));
}

void TestFormats::everyPlaceReadsTheTable()
{
    // The order matters as well, so adding a format means extending both expected values.
    QCOMPARE(puzzleEndings(), QStringList({"puz", "tpz", "ipuz", "jpz", "xd"}));
    QCOMPARE(puzzlePatterns(), QStringLiteral("*.puz *.tpz *.ipuz *.jpz *.xd"));
    for (const PuzzleFormat &format : puzzleFormats()) {
        QVERIFY(format.reader);
        QVERIFY(QByteArray(format.mimeType).startsWith("application/x-"));
    }
}

QTEST_GUILESS_MAIN(TestFormats)
#include "tst_formats.moc"
