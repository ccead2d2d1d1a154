// SPDX-License-Identifier: GPL-3.0-or-later
#include "puzzle/rotation.h"

#include <QTest>

// The letter cycle of a held square and the gaps between its steps.
class TestRotationRule : public QObject
{
    Q_OBJECT
private slots:
    void step_data();
    void step();
    void wholeCycle_data();
    void wholeCycle();
    void schedule_data();
    void schedule();
};

// Whatever lies outside A to Z counts as blank, so lower case, digits and letters beyond Latin-1
// all go to A forward and to Z backward.
void TestRotationRule::step_data()
{
    QTest::addColumn<QChar>("before");
    QTest::addColumn<bool>("forward");
    QTest::addColumn<QChar>("after");

    QTest::newRow("forward from blank") << QChar(u' ') << true << QChar(u'A');
    QTest::newRow("forward from A") << QChar(u'A') << true << QChar(u'B');
    QTest::newRow("forward from Y") << QChar(u'Y') << true << QChar(u'Z');
    QTest::newRow("forward from Z") << QChar(u'Z') << true << QChar(u' ');
    // m goes to A, not to N: the case is not folded before the step.
    QTest::newRow("forward from lower case") << QChar(u'm') << true << QChar(u'A');
    QTest::newRow("forward from a digit") << QChar(u'7') << true << QChar(u'A');
    QTest::newRow("forward from beyond Latin-1") << QChar(0x416) << true << QChar(u'A');
    QTest::newRow("backward from blank") << QChar(u' ') << false << QChar(u'Z');
    QTest::newRow("backward from B") << QChar(u'B') << false << QChar(u'A');
    QTest::newRow("backward from A") << QChar(u'A') << false << QChar(u' ');
    QTest::newRow("backward from Z") << QChar(u'Z') << false << QChar(u'Y');
    QTest::newRow("backward from lower case") << QChar(u'a') << false << QChar(u'Z');
    QTest::newRow("backward from a digit") << QChar(u'0') << false << QChar(u'Z');
    QTest::newRow("backward from beyond Latin-1") << QChar(0x416) << false << QChar(u'Z');
}

void TestRotationRule::step()
{
    QFETCH(QChar, before);
    QFETCH(bool, forward);
    // QTEST compares with the column named "after" in the current row, so that column needs no
    // QFETCH.
    QTEST(rotatedLetter(before, forward), "after");
}

// The blank stands once, at index 0, which makes 27 places. The backward cycle is the alphabet
// reversed behind the same blank.
void TestRotationRule::wholeCycle_data()
{
    QTest::addColumn<bool>("forward");
    QTest::addColumn<QString>("cycle");
    QTest::newRow("forward") << true << QStringLiteral(" ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    QTest::newRow("backward") << false << QStringLiteral(" ZYXWVUTSRQPONMLKJIHGFEDCBA");
}

void TestRotationRule::wholeCycle()
{
    QFETCH(bool, forward);
    QFETCH(QString, cycle);
    // Twice round from every place: each step is the next place, and 27 steps lead back.
    for (qsizetype start = 0; start < cycle.size(); ++start) {
        QChar letter = cycle.at(start);
        for (qsizetype step = 1; step <= 2 * cycle.size(); ++step) {
            // Each result is the input of the next step, so the function has to accept what it
            // returns itself. From Z at index 26 the first step expects (26 + 1) % 27 = 0, the
            // blank.
            letter = rotatedLetter(letter, forward);
            QCOMPARE(letter, cycle.at((start + step) % cycle.size()));
        }
    }
}

void TestRotationRule::schedule_data()
{
    QTest::addColumn<int>("timeout");
    QTest::addColumn<QList<int>>("gaps"); // after the first, second, ... step

    // The lists run on past the last change, to show that the gap then stays at half the timeout.
    // Fractions are cut off, not rounded: 333 * 0.75 = 249.75 gives 249.
    QTest::newRow("333 ms") << 333 << QList<int>{832, 499, 333, 249, 249, 166,
                                                 166, 166, 166, 166, 166, 166};
    QTest::newRow("100 ms") << 100 << QList<int>{250, 150, 100, 75, 75, 50, 50, 50, 50, 50, 50};
    // The round timeout shows the factors plainly: 2.5, 1.5, 1, 0.75 twice, then 0.5.
    QTest::newRow("1000 ms") << 1000 << QList<int>{2500, 1500, 1000, 750, 750, 500, 500};
}

void TestRotationRule::schedule()
{
    QFETCH(int, timeout);
    QFETCH(QList<int>, gaps);
    // One object serves both rounds, since nextGap moves it on with each call. Without the restart
    // the second round would begin at the last gap, for 333 ms at 166 instead of 832.
    RotationRepeat repeat;
    for (int round = 0; round < 2; ++round) {
        // A new press starts slowly again, however far the last one went.
        repeat.restart();
        // The order of the calls is the schedule: the timeout is passed anew each time, and only
        // the position is kept in the object.
        for (qsizetype i = 0; i < gaps.size(); ++i)
            QCOMPARE(repeat.nextGap(timeout), gaps.at(i));
    }
}

QTEST_GUILESS_MAIN(TestRotationRule)
#include "tst_rotationrule.moc"
