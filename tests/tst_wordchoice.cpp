// SPDX-License-Identifier: GPL-3.0-or-later
#include "puzzle/grid.h"
#include "puzzle/wordchoice.h"

#include <QTest>

// Which word a tap and a long press make current.
class TestWordChoice : public QObject
{
    Q_OBJECT
private slots:
    void choice_data();
    void choice();
    void runsThrough_data();
    void runsThrough();
};

namespace {

// The solution is the same for every square, the blocked one included, so the two word indexes are
// all that tells the cases apart. An index of -1 means no word in that direction.
Cell square(int across, int down)
{
    Cell c;
    c.acrossIndex = across;
    c.downIndex = down;
    c.solution = u'A';
    return c;
}

} // namespace

void TestWordChoice::choice_data()
{
    QTest::addColumn<int>("across"); // the square's words
    QTest::addColumn<int>("down");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("tap");       // the word a tap makes current
    QTest::addColumn<int>("longPress"); // -1: the current word stays

    QTest::newRow("crossing, neither current") << 3 << 2 << 0 << 3 << 3;
    // With word 3 current a tap turns to the other word, 2, while a long press leaves 3 as it is
    // and reports that with -1.
    QTest::newRow("crossing, across current") << 3 << 2 << 3 << 2 << -1;
    QTest::newRow("crossing, down current") << 3 << 2 << 2 << 3 << -1;
    QTest::newRow("crossing, no current word") << 3 << 2 << -1 << 3 << 3;
    // 0 is a valid word and must not be taken for "none", which is -1.
    QTest::newRow("crossing at word 0, down current") << 0 << 1 << 1 << 0 << -1;
    QTest::newRow("across only, other current") << 4 << -1 << 2 << 4 << 4;
    // With one word there is nothing to turn to, so a tap and a long press both give that word,
    // even when it is current already.
    QTest::newRow("across only, itself current") << 4 << -1 << 4 << 4 << 4;
    QTest::newRow("down only") << -1 << 5 << 5 << 5 << 5;
    QTest::newRow("blocked square") << -1 << -1 << 2 << -1 << -1;
}

void TestWordChoice::choice()
{
    QFETCH(int, across);
    QFETCH(int, down);
    QFETCH(int, current);
    const Cell c = square(across, down);
    QTEST(toggledWord(c, current), "tap");
    QTEST(selectedWord(c, current), "longPress");
}

void TestWordChoice::runsThrough_data()
{
    QTest::addColumn<int>("across");
    QTest::addColumn<int>("down");
    QTest::addColumn<int>("word");
    QTest::addColumn<int>("numWords");
    QTest::addColumn<bool>("through");

    QTest::newRow("its across word") << 1 << 2 << 1 << 4 << true;
    QTest::newRow("its down word") << 1 << 2 << 2 << 4 << true;
    QTest::newRow("another word") << 1 << 2 << 3 << 4 << false;
    // The -1 of "no current word" equals the -1 of the missing down word, and that must not count
    // as a match.
    QTest::newRow("no current word on a square without a down word") << 1 << -1 << -1 << 4 << false;
    QTest::newRow("last word") << -1 << 3 << 3 << 4 << true;
    // With 4 words the valid indexes are 0 to 3, so 4 is refused although the square carries it.
    QTest::newRow("index past the words") << -1 << 4 << 4 << 4 << false;
    QTest::newRow("no words at all") << 0 << -1 << 0 << 0 << false;
}

void TestWordChoice::runsThrough()
{
    QFETCH(int, across);
    QFETCH(int, down);
    QFETCH(int, word);
    QFETCH(int, numWords);
    // The test function of the same name hides the free function inside the class, so the :: is
    // needed to reach that one.
    QTEST(::runsThrough(square(across, down), word, numWords), "through");
}

QTEST_GUILESS_MAIN(TestWordChoice)
#include "tst_wordchoice.moc"
