// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/documentlisting.h"
#include "platform/puzzledocument.h"
#include "platform/threadplacement.h"
#include "support/fixtures.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <future>
#include <thread>

#include <pthread.h>
#include <sched.h>

namespace {

// Threads of this process: work begun ahead has ended once its threads are gone.
qsizetype threadCount()
{
    // Linux lists one directory here for each thread, so the number of entries is the number of
    // threads. Leaving out "." and ".." keeps them from adding two.
    return QDir(QStringLiteral("/proc/self/task"))
        .entryList(QDir::Dirs | QDir::NoDotAndDotDot)
        .size();
}

// Only the first row varies, so two fixtures differ in the first answer, which is what
// firstAnswer() reads back.
QByteArray puzzle(const QString &firstRow)
{
    return writePuz(puzFromRows({firstRow, QStringLiteral("A.O"), QStringLiteral("TOE")}));
}

// A failed load gives a null string, so a comparison with an expected word fails instead of
// reading an answer from an unfilled grid.
QString firstAnswer(const DocLnk &doc)
{
    Grid grid;
    return readDocument(doc, readPuz, grid) == LoadError::None ? grid.answer(0) : QString();
}

QStringList names(const QList<DocLnk> &documents)
{
    QStringList found;
    for (const DocLnk &doc : documents)
        found << doc.name();
    return found;
}

cpu_set_t processorsOf(pthread_t thread)
{
    cpu_set_t set;
    // Cleared first, so that a failed query gives an empty set and not whatever was on the stack.
    CPU_ZERO(&set);
    pthread_getaffinity_np(thread, sizeof set, &set);
    return set;
}

// Where the reader of a read ahead ran, once told that the read ahead has been made.
std::shared_future<void> readAheadMade;
// Both are written by readWhere() on the thread that reads, and compared only after the ReadAhead
// has left its scope.
int readOn = -1;
cpu_set_t readOnAnyOf;

LoadError readWhere(const QByteArray &, Grid &)
{
    // Holds the read until the starter has noted its processor a second time. The promise is set
    // only after the ReadAhead has been constructed, so a read run inside the constructor would
    // wait here for good.
    readAheadMade.wait();
    readOn = sched_getcpu();
    readOnAnyOf = processorsOf(pthread_self());
    return LoadError::None;
}

const QStringList puzzleTypes{QStringLiteral("puz"), QStringLiteral("tpz")};

} // namespace

// The tests share one method: start the work ahead, wait for its thread to end, change the files,
// then ask. Disk and the result made ahead now differ, so the answer tells which of them was used.
// A result made ahead may serve the first matching request and no later one.
class TestAhead : public QObject
{
    Q_OBJECT
private slots:
    void firstLoadTakesIt_data();
    void firstLoadTakesIt();
    void otherLoadsReadTheFile_data();
    void otherLoadsReadTheFile();
    void droppedUntaken();
    void firstListingTakesIt();
    void otherListingsWalk_data();
    void otherListingsWalk();
    void startsOffTheStartingProcessor_data();
    void startsOffTheStartingProcessor();
};

void TestAhead::firstLoadTakesIt_data()
{
    QTest::addColumn<bool>("thereAtFirst");

    QTest::newRow("a puzzle, changed after") << true;
    QTest::newRow("no file until after") << false;
}

void TestAhead::firstLoadTakesIt()
{
    QFETCH(bool, thereAtFirst);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("early.puz"));
    if (thereAtFirst)
        writeFixture(dir, QStringLiteral("early.puz"), puzzle("CAT"));
    // Counted before the ReadAhead exists, so falling back to this number means that its read is
    // over. Changing the file any sooner would race with that read.
    const qsizetype before = threadCount();
    ReadAhead ahead(DocLnk(path), readPuz);
    QTRY_COMPARE(threadCount(), before);
    // In the row without a file this creates it, so a fresh read would now succeed. The Unreadable
    // expected below can only come from the attempt made ahead.
    writeFixture(dir, QStringLiteral("early.puz"), puzzle("COT"));

    // What the file held when it was read ahead, whole, or that it could not be read.
    Grid taken;
    const LoadError error = readDocument(DocLnk(path), readPuz, taken);
    if (thereAtFirst) {
        QCOMPARE(error, LoadError::None);
        QCOMPARE(taken.answer(0), QStringLiteral("CAT"));
        QCOMPARE(taken.clue(0), QStringLiteral("Clue 1"));
        // Compared with a grid built straight from the same rows, to show that the result is
        // complete and not just right in its first word.
        QCOMPARE(taken.numWords, gridFromRows({"CAT", "A.O", "TOE"}).numWords);
    } else {
        QCOMPARE(error, LoadError::Unreadable);
        QCOMPARE(taken.width, 0);
    }
    // Then the file as it is.
    QCOMPARE(firstAnswer(DocLnk(path)), QStringLiteral("COT"));
}

void TestAhead::otherLoadsReadTheFile_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("otherReader");

    QTest::newRow("another document") << QStringLiteral("other.puz") << false;
    QTest::newRow("the same with another reader") << QStringLiteral("early.puz") << true;
}

void TestAhead::otherLoadsReadTheFile()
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
    // readTpz gets the bytes of a .puz file here, so an error is a possible outcome. The test
    // fixes no particular result, only that this load and the next one agree.
    const LoadError error = readDocument(other, otherReader ? readTpz : readPuz, grid);
    Grid expected;
    // The reference is a second load of the same document, made when the first load has already
    // gone by.
    QCOMPARE(error, readDocument(other, otherReader ? readTpz : readPuz, expected));
    QCOMPARE(grid.width, expected.width);
    QCOMPARE(grid.progressString(0), expected.progressString(0));
    QCOMPARE(grid.numWords, expected.numWords);
    // numWords was found equal just above, and a failed QCOMPARE leaves the function, so the index
    // fits both grids.
    for (int word = 0; word < grid.numWords; ++word)
        QCOMPARE(grid.answer(word), expected.answer(word));
    // The first load was another one's: the read ahead is not kept for a later one.
    QCOMPARE(firstAnswer(DocLnk(path)), QStringLiteral("COT"));
}

void TestAhead::droppedUntaken()
{
    QTemporaryDir dir;
    const QString path = writeFixture(dir, QStringLiteral("early.puz"), puzzle("CAT"));
    {
        // Nothing waits for the thread here: the object may go while the read is still running or
        // after it has ended, and neither may leave CAT behind for the load below.
        const ReadAhead ahead(DocLnk(path), readPuz);
    }
    writeFixture(dir, QStringLiteral("early.puz"), puzzle("COT"));
    QCOMPARE(firstAnswer(DocLnk(path)), QStringLiteral("COT"));
}

void TestAhead::firstListingTakesIt()
{
    QTemporaryDir dir;
    writeFixture(dir, QStringLiteral("b.puz"), puzzle("CAT"));
    // Empty, yet it must be listed. Written after b.puz, it also shows that the names come back
    // sorted.
    writeFixture(dir, QStringLiteral("a.tpz"), "");
    const QStringList folders{dir.path()};
    const qsizetype before = threadCount();
    ListingAhead ahead(folders, puzzleTypes);
    QTRY_COMPARE(threadCount(), before);
    writeFixture(dir, QStringLiteral("c.puz"), puzzle("COT"));

    // c.puz was written after the listing ahead ended, so its absence here and its presence in the
    // second listing tell the two sources apart.
    const QList<DocLnk> taken = listDocuments(folders, puzzleTypes);
    QCOMPARE(names(taken), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    QCOMPARE(taken.constFirst().file(), dir.filePath(QStringLiteral("a.tpz")));
    QCOMPARE(names(listDocuments(folders, puzzleTypes)),
             (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
}

void TestAhead::otherListingsWalk_data()
{
    QTest::addColumn<bool>("otherFolder");
    QTest::addColumn<QStringList>("extensions");

    QTest::newRow("another folder") << true << puzzleTypes;
    QTest::newRow("other extensions") << false << QStringList{QStringLiteral("puz")};
}

void TestAhead::otherListingsWalk()
{
    QFETCH(bool, otherFolder);
    QFETCH(QStringList, extensions);
    QTemporaryDir dir;
    QTemporaryDir other;
    writeFixture(dir, QStringLiteral("b.puz"), puzzle("CAT"));
    writeFixture(other, QStringLiteral("d.puz"), puzzle("DOG"));
    const QStringList folders{dir.path()};
    const qsizetype before = threadCount();
    ListingAhead ahead(folders, puzzleTypes);
    QTRY_COMPARE(threadCount(), before);
    writeFixture(dir, QStringLiteral("c.puz"), puzzle("COT"));
    writeFixture(other, QStringLiteral("e.puz"), puzzle("EEL"));

    // The first row asks for the other folder and expects d and e; the second asks for the same
    // folder with "puz" alone and expects b and c. Both c and e came after the listing ahead, so
    // finding them proves a new walk.
    const QStringList asked = otherFolder ? QStringList{other.path()} : folders;
    const QStringList expected = otherFolder
                                     ? QStringList{QStringLiteral("d"), QStringLiteral("e")}
                                     : QStringList{QStringLiteral("b"), QStringLiteral("c")};
    QCOMPARE(names(listDocuments(asked, extensions)), expected);
    // The first listing was another one: the listing ahead is not kept for a later one.
    QCOMPARE(names(listDocuments(folders, puzzleTypes)),
             (QStringList{QStringLiteral("b"), QStringLiteral("c")}));
}

void TestAhead::startsOffTheStartingProcessor_data()
{
    QTest::addColumn<int>("processors");
    QTest::newRow("one processor: stays") << 1;
    QTest::newRow("two processors: the other") << 2;
}

// The thread that starts the read ahead is held to `processors` of those the test may use;
// the read gets the others, or all of them when there are no others.
void TestAhead::startsOffTheStartingProcessor()
{
    QFETCH(int, processors);
    QTemporaryDir dir;
    const DocLnk doc(writeFixture(dir, QStringLiteral("where.puz"), puzzle("CAT")));
    const cpu_set_t original = processorsOf(pthread_self());
    cpu_set_t held;
    CPU_ZERO(&held);
    // Takes the lowest-numbered processors the test may use: from {2, 3, 5} with two wanted, held
    // becomes {2, 3}.
    for (int cpu = 0; cpu < CPU_SETSIZE && CPU_COUNT(&held) < processors; ++cpu) {
        if (CPU_ISSET(cpu, &original))
            CPU_SET(cpu, &held);
    }
    if (CPU_COUNT(&held) < processors)
        QSKIP("the test may not use that many processors");
    QCOMPARE(pthread_setaffinity_np(pthread_self(), sizeof held, &held), 0);

    int starter = -1;
    // With two processors the scheduler may move this thread between the two samples, and then it
    // is unknown which one the read should avoid. Only an attempt with equal samples counts.
    for (int attempt = 0; attempt < 100 && starter < 0; ++attempt) {
        // A promise can be set only once, so each attempt needs its own. Its future must be in
        // place before the ReadAhead is made, because the reading thread waits on it.
        std::promise<void> made;
        readAheadMade = made.get_future().share();
        const int before = sched_getcpu();
        {
            const ReadAhead ahead(doc, readWhere);
            const int after = sched_getcpu();
            // Set before the scope ends, so the reader is not still waiting when the ReadAhead is
            // destroyed.
            made.set_value();
            if (before == after) // else it moved while the read was started: try again
                starter = before;
        }
    }
    // Restored before the checks, since a failing one returns at once and would leave this thread
    // bound for whatever runs next.
    pthread_setaffinity_np(pthread_self(), sizeof original, &original);
    QVERIFY(starter >= 0);

    // With held {2, 3} and starter 2 the read must be allowed on {3} alone; with held {2} it keeps
    // {2}, as removing the starter would leave nothing.
    cpu_set_t expected = held;
    if (processors > 1)
        CPU_CLR(starter, &expected);
    QVERIFY(CPU_EQUAL(&readOnAnyOf, &expected));
    QVERIFY(CPU_ISSET(readOn, &expected));
}

QTEST_GUILESS_MAIN(TestAhead)
#include "tst_ahead.moc"
