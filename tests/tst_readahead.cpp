// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/puzzledocument.h"
#include "support/fixtures.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Threads of this process: a read ahead has ended once its thread is gone.
qsizetype threadCount()
{
    // Linux keeps one directory here for each thread of the process. The dot entries are filtered
    // out, since they would add two to the count.
    return QDir(QStringLiteral("/proc/self/task"))
        .entryList(QDir::Dirs | QDir::NoDotAndDotDot)
        .size();
}

QByteArray puzzle(const QString &firstRow)
{
    // Only the first row varies, so the first answer tells which version of a file was read. It
    // needs three letters to match the two rows below it.
    return writePuz(puzFromRows({firstRow, QStringLiteral("A.O"), QStringLiteral("TOE")}));
}

QString firstAnswer(const DocLnk &doc)
{
    Grid grid;
    // A failed load gives a null string, which compares unequal to the answers the tests expect,
    // so a load error shows up as a wrong answer.
    return readDocument(doc, readPuz, grid) == LoadError::None ? grid.answer(0) : QString();
}

} // namespace

// The tests change the file on disk once the read ahead has started. What a load returns then
// tells its source: CAT can only come from the early read, COT only from the file as it is now.
class TestReadAhead : public QObject
{
    Q_OBJECT
private slots:
    void firstLoadTakesIt();
    void failureTakenAsItWas();
    void otherLoadsReadTheFile_data();
    void otherLoadsReadTheFile();
    void droppedUntaken();
};

void TestReadAhead::firstLoadTakesIt()
{
    QTemporaryDir dir;
    const QString path = writeFixture(dir, QStringLiteral("early.puz"), puzzle("CAT"));
    // Taken before the read ahead exists, as the count to wait for: the early read must be over
    // before the file is rewritten, or it could pick up the new content.
    const qsizetype before = threadCount();
    ReadAhead ahead(DocLnk(path), readPuz);
    QTRY_COMPARE(threadCount(), before);
    // Same path, new content: a load that went to the disk would now answer COT.
    writeFixture(dir, QStringLiteral("early.puz"), puzzle("COT"));

    // What the file held when it was read ahead, whole.
    Grid taken;
    QCOMPARE(readDocument(DocLnk(path), readPuz, taken), LoadError::None);
    QCOMPARE(taken.answer(0), QStringLiteral("CAT"));
    QCOMPARE(taken.clue(0), QStringLiteral("Clue 1"));
    QCOMPARE(taken.numWords, gridFromRows({"CAT", "A.O", "TOE"}).numWords);
    // Then the file as it is.
    QCOMPARE(firstAnswer(DocLnk(path)), QStringLiteral("COT"));
}

void TestReadAhead::failureTakenAsItWas()
{
    QTemporaryDir dir;
    // Only the path is made here. The file does not exist while the read ahead runs, so that read
    // must fail.
    const QString path = dir.filePath(QStringLiteral("later.puz"));
    const qsizetype before = threadCount();
    ReadAhead ahead(DocLnk(path), readPuz);
    QTRY_COMPARE(threadCount(), before);
    writeFixture(dir, QStringLiteral("later.puz"), puzzle("CAT"));

    Grid grid;
    // The file is there by now, yet the load reports the earlier failure and leaves the grid
    // empty. The failure is used up by this load, so the next one reads CAT from the disk.
    QCOMPARE(readDocument(DocLnk(path), readPuz, grid), LoadError::Unreadable);
    QCOMPARE(grid.width, 0);
    QCOMPARE(firstAnswer(DocLnk(path)), QStringLiteral("CAT"));
}

void TestReadAhead::otherLoadsReadTheFile_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("otherReader");

    // Each row changes one half of the match: the path with the same reader, or the reader with
    // the same path.
    QTest::newRow("another document") << QStringLiteral("other.puz") << false;
    QTest::newRow("the same with another reader") << QStringLiteral("early.puz") << true;
}

void TestReadAhead::otherLoadsReadTheFile()
{
    QFETCH(QString, fileName);
    QFETCH(bool, otherReader);
    QTemporaryDir dir;
    const QString path = writeFixture(dir, QStringLiteral("early.puz"), puzzle("CAT"));
    writeFixture(dir, QStringLiteral("other.puz"), puzzle("DOG"));
    const qsizetype before = threadCount();
    ReadAhead ahead(DocLnk(path), readPuz);
    QTRY_COMPARE(threadCount(), before);
    writeFixture(dir, QStringLiteral("early.puz"), puzzle("COT"));

    const DocLnk other(dir.filePath(fileName));
    Grid grid;
    const LoadError error = readDocument(other, otherReader ? readTpz : readPuz, grid);
    Grid expected;
    // The same load again, with the read ahead already gone, gives the expected result. So the
    // test need not know what readTpz makes of a .puz file: error, width and progress only have to
    // agree between the two loads.
    QCOMPARE(error, readDocument(other, otherReader ? readTpz : readPuz, expected));
    QCOMPARE(grid.width, expected.width);
    QCOMPARE(grid.progressString(0), expected.progressString(0));
    // The first load was another one's: the read ahead is not kept for a later one.
    QCOMPARE(firstAnswer(DocLnk(path)), QStringLiteral("COT"));
}

void TestReadAhead::droppedUntaken()
{
    QTemporaryDir dir;
    const QString path = writeFixture(dir, QStringLiteral("early.puz"), puzzle("CAT"));
    {
        // Destroyed at the closing brace with no load in between and no wait for its thread. Had
        // the result outlived the object, the load below would answer CAT.
        const ReadAhead ahead(DocLnk(path), readPuz);
    }
    writeFixture(dir, QStringLiteral("early.puz"), puzzle("COT"));
    QCOMPARE(firstAnswer(DocLnk(path)), QStringLiteral("COT"));
}

QTEST_GUILESS_MAIN(TestReadAhead)
#include "tst_readahead.moc"
