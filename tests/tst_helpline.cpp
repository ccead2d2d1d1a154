// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/helpline.h"

#include <QLabel>
#include <QTest>

// Compares HelpLine with an ordinary word-wrapped, plain-text QLabel, which serves as the
// reference for heightForWidth(). Both get the same margins, font and text; then the text, the
// font and the margins change in turn, and after each change a fixed list of widths is measured
// again. The comparison gives the first width at which the two differ, or -1 when they agree
// throughout.
class TestHelpLine : public QObject
{
    Q_OBJECT

private slots:
    void heightsAreALabelsHeights_data();
    void heightsAreALabelsHeights();
};

void TestHelpLine::heightsAreALabelsHeights_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pixelSize"); // 0: the application's font
    QTest::addColumn<bool>("bold");
    const QStringList texts{
        QStringLiteral("Hold a square to type its word, or click and type."),
        QStringLiteral("Halten Sie ein Feld gedrückt, um seinen Buchstaben zu wählen, oder "
                       "klicken Sie und tippen Sie."),
        QStringLiteral("Click the grid and type."),
        QStringLiteral("Unbreakablewordlongerthananylinewecouldgivethislabel"),
        QStringLiteral("A\ttab and  two spaces"),
        QString(),
    };
    for (const QString &text : texts) {
        for (const int pixelSize : {0, 7, 23}) {
            QTest::addRow("%s, %d px", qPrintable(text.left(12)), pixelSize)
                << text << pixelSize << false;
        }
        QTest::addRow("%s, bold", qPrintable(text.left(12))) << text << 0 << true;
    }
}

void TestHelpLine::heightsAreALabelsHeights()
{
    QFETCH(QString, text);
    QFETCH(int, pixelSize);
    QFETCH(bool, bold);
    QFont font;
    if (pixelSize > 0)
        font.setPixelSize(pixelSize);
    font.setBold(bold);

    HelpLine line(nullptr);
    QLabel label;
    label.setTextFormat(Qt::PlainText);
    label.setWordWrap(true);
    // Widths a window's layout asks for, each more than once, as layouts do.
    auto compareAll = [&] {
        // The second round asks for widths already answered, so a height that was kept wrongly
        // shows up as well as one worked out wrongly.
        for (int round = 0; round < 2; ++round) {
            for (const int width : {0, 40, 100, 180, 242, 256, 300, 350, 480, 900}) {
                if (line.heightForWidth(width) != label.heightForWidth(width))
                    return width;
            }
        }
        return -1;
    };
    for (QLabel *l : {static_cast<QLabel *>(&line), &label}) {
        l->setContentsMargins(4, 2, 4, 2);
        l->setFont(font);
        // Measured before the row's own text is set, so that heights left over from this one would
        // be caught afterwards.
        l->setText(QStringLiteral("Something else entirely, to be measured first"));
    }
    QCOMPARE(compareAll(), -1);
    // What it measured follows the text, the font and the margins.
    for (QLabel *l : {static_cast<QLabel *>(&line), &label})
        l->setText(text);
    QCOMPARE(compareAll(), -1);
    QFont larger = font;
    // QFontInfo gives the pixel size in use. QFont::pixelSize() is -1 for a font set in points,
    // and -1 + 5 would ask for 4 pixels, not a larger font.
    larger.setPixelSize(QFontInfo(font).pixelSize() + 5);
    for (QLabel *l : {static_cast<QLabel *>(&line), &label})
        l->setFont(larger);
    QCOMPARE(compareAll(), -1);
    for (QLabel *l : {static_cast<QLabel *>(&line), &label})
        l->setContentsMargins(20, 0, 30, 6);
    QCOMPARE(compareAll(), -1);
}

QTEST_MAIN(TestHelpLine)
#include "tst_helpline.moc"
