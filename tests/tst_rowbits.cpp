// SPDX-License-Identifier: GPL-3.0-or-later
#include "puzzle/rowbits.h"

#include <QTest>

namespace {

// Builds a set from column numbers; the tests stay within 0 to 255, the columns of a row.
RowBits columns(const QList<int> &members)
{
    RowBits bits;
    for (const int x : members)
        bits.add(x);
    return bits;
}

// The members in the order forEach visits them, each checked against has() and inWord().
QList<int> members(const RowBits &bits)
{
    QList<int> found;
    bits.forEach([&](int x, quint64 bit, int word) {
        // A disagreement puts -1 into the list. No expected list holds -1, so the caller's
        // comparison fails. The word must be the column divided by 64: column 130 belongs to word
        // 2.
        if (!bits.has(x) || !bits.inWord(word, bit) || word != x / 64)
            found << -1;
        found << x;
    });
    return found;
}

} // namespace

// The tests compare sets as lists through members(), so the expected lists must be in ascending
// order.
class TestRowBits : public QObject
{
    Q_OBJECT

private slots:
    void shifts_data();
    void shifts();
    void nextGap_data();
    void nextGap();
    void sixteenAtOnce();
    void setOperations();
};

void TestRowBits::shifts_data()
{
    QTest::addColumn<QList<int>>("bits");
    QTest::addColumn<QList<int>>("right");
    QTest::addColumn<QList<int>>("left");

    // Across the boundaries of the 64-bit words, and off both ends of the row.
    QTest::newRow("word ends") << QList<int>{0, 63, 64, 127, 128, 191, 192, 254}
                               << QList<int>{1, 64, 65, 128, 129, 192, 193, 255}
                               << QList<int>{62, 63, 126, 127, 190, 191, 253};
    // Column 255 is the last: shifted right it drops out instead of coming back at column 0.
    QTest::newRow("last column") << QList<int>{255} << QList<int>{} << QList<int>{254};
    QTest::newRow("none") << QList<int>{} << QList<int>{} << QList<int>{};
}

void TestRowBits::shifts()
{
    QFETCH(QList<int>, bits);
    QFETCH(QList<int>, right);
    QFETCH(QList<int>, left);

    // The unshifted set goes first, so that a fault in building or listing it is not taken for one
    // in the shifts.
    QCOMPARE(members(columns(bits)), bits);
    QCOMPARE(members(columns(bits).shiftedRight()), right);
    QCOMPARE(members(columns(bits).shiftedLeft()), left);
}

void TestRowBits::nextGap_data()
{
    QTest::addColumn<QList<int>>("bits");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("gap");

    // Fills words 0 and 1 and the two lowest bits of word 2, so the search has to pass a whole
    // full word before it finds column 130.
    QList<int> first130;
    for (int x = 0; x < 130; ++x)
        first130 << x;
    QList<int> all;
    for (int x = 0; x < 256; ++x)
        all << x;
    // The search includes the column it starts from: 0 is not in the set, so 0 is the answer.
    QTest::newRow("at from") << QList<int>{1, 2} << 0 << 0;
    QTest::newRow("in the same word") << QList<int>{5, 6, 7} << 5 << 8;
    QTest::newRow("two words on") << first130 << 3 << 130;
    QTest::newRow("from the last of a word") << first130 << 63 << 130;
    // With no gap left the result is 256, one past the last column, so a caller must not use it as
    // a column unchecked.
    QTest::newRow("every column") << all << 10 << 256;
}

void TestRowBits::nextGap()
{
    QFETCH(QList<int>, bits);
    QFETCH(int, from);
    QFETCH(int, gap);

    QCOMPARE(columns(bits).nextGap(from), gap);
}

void TestRowBits::sixteenAtOnce()
{
    RowBits bits;
    // Bit n of the mask stands for column 48 + n: 0x8001 has bits 0 and 15, columns 48 and 63, up
    // to the end of the first word. The next call starts on the second word.
    bits.addSixteen(48, 0x8001);
    bits.addSixteen(64, 0x0003);
    // The parentheses keep the commas in the braces from splitting the macro's arguments.
    QCOMPARE(members(bits), (QList<int>{48, 63, 64, 65}));
}

void TestRowBits::setOperations()
{
    const RowBits a = columns({1, 64, 100, 200});
    const RowBits b = columns({64, 200, 201});
    QCOMPARE(members(a & b), (QList<int>{64, 200}));
    // The difference depends on the order: a without b keeps 1 and 100, b without a only 201.
    QCOMPARE(members(a.without(b)), (QList<int>{1, 100}));
    QCOMPARE(members(b.without(a)), (QList<int>{201}));
}

QTEST_APPLESS_MAIN(TestRowBits)
#include "tst_rowbits.moc"
