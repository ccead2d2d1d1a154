// SPDX-License-Identifier: GPL-3.0-or-later
#include "puzzle/zerobytes.h"

#include <QTest>

// Checks that the global findZeroByte gives the index of the first zero byte at or after a start
// index, or the size of the range when there is none. The data method fills a table, and Qt Test
// runs the test method once for each of its rows. Zero positions and results count from the start
// of the range, not from the start index.
class TestZeroBytes : public QObject
{
    Q_OBJECT

private slots:
    void findZeroByte_data();
    void findZeroByte();
};

void TestZeroBytes::findZeroByte_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QList<int>>("zeros");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("found");

    // Around the steps of 16 bytes, and where fewer than 16 are left.
    QTest::newRow("first byte") << 40 << QList<int>{0} << 0 << 0;
    QTest::newRow("last of the first 16") << 40 << QList<int>{15} << 0 << 15;
    QTest::newRow("first of the next 16") << 40 << QList<int>{16} << 0 << 16;
    QTest::newRow("in the last bytes") << 40 << QList<int>{38} << 0 << 38;
    QTest::newRow("the very last byte") << 40 << QList<int>{39} << 0 << 39;
    QTest::newRow("none") << 40 << QList<int>{} << 0 << 40;
    QTest::newRow("only before from") << 40 << QList<int>{3} << 4 << 40;
    QTest::newRow("the next after from") << 40 << QList<int>{3, 20, 21} << 4 << 20;
    QTest::newRow("at from") << 40 << QList<int>{17} << 17 << 17;
    QTest::newRow("from at the end") << 40 << QList<int>{} << 40 << 40;
    QTest::newRow("shorter than 16") << 9 << QList<int>{7} << 2 << 7;
    QTest::newRow("shorter than 16, none") << 9 << QList<int>{} << 0 << 9;
    QTest::newRow("exactly 32, none") << 32 << QList<int>{} << 0 << 32;
    QTest::newRow("empty") << 0 << QList<int>{} << 0 << 0;
}

void TestZeroBytes::findZeroByte()
{
    QFETCH(int, size);
    QFETCH(QList<int>, zeros);
    QFETCH(int, from);
    QFETCH(int, found);

    // Zero bytes follow the stretch in memory: a search that runs past its end finds them.
    QByteArray memory(size + 32, '\0');
    memory.replace(0, size, QByteArray(size, 'a'));
    for (const int at : zeros)
        memory[at] = '\0';
    // The first byte past the range must not be zero: an overrun would stop there and return size,
    // the same as "none". With 'b' in place an overrun at size 40 returns 41 and the row fails.
    memory[size] = 'b';
    // The leading :: is needed because the test method of the same name hides the function.
    QCOMPARE(::findZeroByte(QByteArrayView(memory).first(size), from), qsizetype(found));
}

QTEST_APPLESS_MAIN(TestZeroBytes)
#include "tst_zerobytes.moc"
