// SPDX-License-Identifier: GPL-3.0-or-later
#include "entrysupport.h"

namespace {

// Both cycles start with the blank and have 27 places, so a letter's index plus the number of
// steps, modulo 27, gives the expected letter.
const QString forwardCycle = QStringLiteral(" ABCDEFGHIJKLMNOPQRSTUVWXYZ");
const QString backwardCycle = QStringLiteral(" ZYXWVUTSRQPONMLKJIHGFEDCBA");

} // namespace

// The steps are driven by hand: through requestRotateEntry, or by a press followed by direct calls
// of timeout(). The tests check the interval the timer was given instead of waiting for it.
class TestRotation : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls init() before every data row, not just once for each test function, so the
    // settings are isolated anew for each row.
    void init() { isolateSettings(); }

    void step_data();
    void step();
    void direction_data();
    void direction();
    void wholeCycle_data();
    void wholeCycle();
    void blockedSquareNeverRotates();
    void completingGridShowsNoMessage();
};

void TestRotation::step_data()
{
    QTest::addColumn<QChar>("before");
    QTest::addColumn<int>("delta");
    QTest::addColumn<QChar>("after");

    // The letter cycle itself is the rule's (tst_rotationrule); here the sign of the delta
    // picks its direction and only the square named changes.
    QTest::newRow("forward from blank") << QChar(u' ') << 0 << QChar(u'A');
    // The size of the delta does not count: 3 moves one letter on, and -9 below moves one letter
    // back. Zero counts as forward.
    QTest::newRow("forward from A") << QChar(u'A') << 3 << QChar(u'B');
    QTest::newRow("forward from Z") << QChar(u'Z') << 0 << QChar(u' ');
    QTest::newRow("backward from blank") << QChar(u' ') << -1 << QChar(u'Z');
    QTest::newRow("backward from A") << QChar(u'A') << -9 << QChar(u' ');
    // Lower case is not folded to upper case. Taken as A, the step back would give the blank; a
    // letter outside the cycle counts as blank and gives Z.
    QTest::newRow("backward from lower case") << QChar(u'a') << -1 << QChar(u'Z');
}

void TestRotation::step()
{
    QFETCH(QChar, before);
    QFETCH(int, delta);
    QFETCH(QChar, after);

    PlayBoard b;
    QVERIFY(b.load({"CATS"}));
    b.setEntry(1, 0, before);
    // Made after setEntry, so that a paint during that call is not counted as the rotation's.
    PaintCounter paints(b.area());
    b.board.requestRotateEntry(1, 0, delta);
    QCOMPARE(b.entry(1, 0), after);
    // Taking out column 1 leaves the other three squares of the row, which must still be blank.
    QCOMPARE(b.board.grid().getText(0).remove(1, 1), QStringLiteral("   "));
    // The square is painted again, at least.
    QVERIFY(paints.count > 0);
    QVERIFY(paints.painted.contains(b.board.squareRect(1, 0)));
}

void TestRotation::direction_data()
{
    QTest::addColumn<int>("dy"); // press point below the square's centre, in pixels
    QTest::addColumn<QChar>("after");

    QTest::newRow("lower half") << 5 << QChar(u'A');
    // The centre line belongs to the lower half, so a press exactly on it goes forward; one pixel
    // higher goes backward.
    QTest::newRow("on the centre line") << 0 << QChar(u'A');
    QTest::newRow("just above the centre") << -1 << QChar(u'Z');
    QTest::newRow("top row of the square") << -1000 << QChar(u'Z');
}

void TestRotation::direction()
{
    QFETCH(int, dy);
    QFETCH(QChar, after);

    PlayBoard b;
    QVERIFY(b.load({"CATS"}));
    b.board.setInputMethod(2);
    const int half = BoardProbe::cellSize(b.board) / 2;
    // The offset is held to half a square upwards, so -1000 becomes the top edge at whatever size
    // the board has. With squares of 24 pixels it would be -12.
    const QPoint point = b.at(1, 0, 0, qMax(dy, -half));

    ModalDriver driver;
    // Released between the first and the second step.
    b.longClick(point, point);
    QCOMPARE(b.entry(1, 0), after);
    QVERIFY(!b.timer()->isActive());
    QVERIFY(!BoardProbe::longClicked(b.board));
    // Pending events run first, so that a dialog queued by the release would have its chance to
    // appear before the check.
    QCoreApplication::processEvents();
    QVERIFY(driver.unexpected.isEmpty());
}

void TestRotation::wholeCycle_data()
{
    QTest::addColumn<int>("timeout");
    QTest::addColumn<bool>("forward");
    QTest::addColumn<QChar>("start");
    QTest::addColumn<QList<int>>("gaps"); // before the second, third, ... step

    // The gaps are the timeout times 2.5, 1.5, 1, 0.75, 0.75 and then 0.5, cut to whole
    // milliseconds: 333 * 2.5 = 832.5 gives 832, and 333 * 0.5 = 166.5 gives 166.
    const QList<int> gaps333{832, 499, 333, 249, 249, 166, 166, 166, 166, 166};
    const QList<int> gaps100{250, 150, 100, 75, 75, 50, 50, 50, 50, 50};
    QTest::newRow("333 ms, forward from blank") << 333 << true << QChar(u' ') << gaps333;
    QTest::newRow("333 ms, backward from K") << 333 << false << QChar(u'K') << gaps333;
    QTest::newRow("100 ms, forward from Z") << 100 << true << QChar(u'Z') << gaps100;
    QTest::newRow("100 ms, backward from blank") << 100 << false << QChar(u' ') << gaps100;
}

void TestRotation::wholeCycle()
{
    QFETCH(int, timeout);
    QFETCH(bool, forward);
    QFETCH(QChar, start);
    QFETCH(QList<int>, gaps);

    PlayBoard b;
    QVERIFY(b.load({"CATS"}));
    b.board.setInputMethod(2);
    b.board.setLongClickTimeout(timeout);
    b.setEntry(3, 0, start);
    const QString cycle = forward ? forwardCycle : backwardCycle;
    // The place of the start letter in the cycle for this direction. K is at 16 going backward, so
    // step 1 expects place 17, J, and step 11 expects place 27 % 27 = 0, the blank.
    const int first = int(cycle.indexOf(start));

    // One pixel below or above the centre picks the direction. The first wait is the plain
    // timeout; the gaps apply only from the first step on.
    b.press(b.at(3, 0, 0, forward ? 1 : -1));
    QCOMPARE(b.timer()->interval(), timeout);
    // Thirty steps go once round the 27 places and three further, past the point where the cycle
    // closes.
    for (int step = 1; step <= 30; ++step) {
        b.board.timeout();
        QCOMPARE(b.entry(3, 0), cycle.at((first + step) % 27));
        QVERIFY(b.timer()->isActive());
        // Step 1 leads to gaps[0]. From step 10 on the index stays at 9, as the gap no longer
        // shrinks.
        QCOMPARE(b.timer()->interval(), gaps.at(qMin(step, 10) - 1));
        if (step == 27)
            QCOMPARE(b.entry(3, 0), start);
    }
    b.release(b.at(3, 0));
    QVERIFY(!b.timer()->isActive());
    // The release itself must not turn the letter: the entry is still that of step 30, which is C
    // for the forward row starting from blank.
    QCOMPARE(b.entry(3, 0), cycle.at((first + 30) % 27));

    // The next press starts the schedule again.
    b.press(b.at(3, 0));
    b.board.timeout();
    // The long first gap is back. Without a restart this would be the short last one, 166 instead
    // of 832 with a timeout of 333.
    QCOMPARE(b.timer()->interval(), gaps.at(0));
}

void TestRotation::blockedSquareNeverRotates()
{
    PlayBoard b;
    QVERIFY(b.load({"CAT", "A.O", "BOX"}));
    b.board.setInputMethod(2);
    b.press(b.at(1, 1));
    // Called directly, so the block is put to the test even if the press started no timer.
    b.board.timeout();
    QVERIFY(!b.timer()->isActive());
    QCOMPARE(b.entry(1, 1), QChar(u' '));
    b.release(b.at(1, 1));
    // Nine dots for the nine squares: neither the block nor a neighbour has taken a letter.
    QCOMPARE(b.board.grid().progressString(0), QStringLiteral(".........,0"));
}

void TestRotation::completingGridShowsNoMessage()
{
    PlayBoard b;
    QVERIFY(b.load({"AB"}));
    b.board.setInputMethod(2);
    b.setEntry(0, 0, u'A');
    // In place before the press, so that it also covers the moment the grid becomes complete.
    ModalDriver driver;
    b.press(b.at(1, 0));
    b.board.timeout();
    // From blank the first step gives A and the second B, which solves the grid while the square
    // is still held. No message may come then, nor after the release.
    b.board.timeout();
    QVERIFY(b.board.grid().solvedPuzzle());
    b.release(b.at(1, 0));
    QCoreApplication::processEvents();
    QVERIFY(driver.unexpected.isEmpty());
}

QTEST_MAIN(TestRotation)
#include "tst_rotation.moc"
