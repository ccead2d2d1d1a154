// SPDX-License-Identifier: GPL-3.0-or-later
#include "entrysupport.h"

#include "dialogs/buttondialog.h"
#include "dialogs/buttonwidget.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>

#include <cmath>

namespace {

// The centre of the key in row r and column c, in keypad pixels.
QPoint key(int c, int r)
{
    // Keys repeat every 14 pixels, so the centre lies 7 in from the left and top lines. The column
    // comes first: key(8, 2) is (119, 35), the empty place right of Z.
    return QPoint(14 * c + 7, 14 * r + 7);
}

QPoint keyOf(QChar letter)
{
    // Nine keys to a row: T has index 19, hence column 1 of row 2. Takes capitals A to Z only; a
    // blank would give a negative index, so callers rule it out first.
    const int index = letter.unicode() - 'A';
    return key(index % 9, index / 9);
}

ButtonWidget *keypad(QWidget *dialog)
{
    // Finds the keypad by object name, and gives null when the dialog has no such child.
    return dialog->findChild<ButtonWidget *>(QStringLiteral("keypad"));
}

// qRgb sets full alpha, so these equal an opaque image pixel as a whole. geometry() masks the
// alpha off both sides instead.
const QRgb white = qRgb(255, 255, 255);
const QRgb black = qRgb(0, 0, 0);

} // namespace

class TestKeypad : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this before each test and again for each data row, so the isolation is renewed
    // every time.
    void init() { isolateSettings(); }

    void geometry();
    void highlight_data();
    void highlight();
    void release_data();
    void release();
    void entry_data();
    void entry();
    void ignoredPlaceKeepsDialogOpen();
    void contrast_data();
    void contrast();
    void focusKeyOnlyAfterArrows();
    void completingLetterAnnounces();
};

void TestKeypad::geometry()
{
    ButtonWidget pad(nullptr, 0);
    // Nine columns and three rows of 14 pixels, plus one pixel for the closing line: 9 * 14 + 1 =
    // 127 and 3 * 14 + 1 = 43.
    QCOMPARE(pad.size(), QSize(127, 43));
    // Equal limits fix the size, so no layout can stretch the keys away from the 14 pixel steps.
    QCOMPARE(pad.minimumSize(), pad.maximumSize());
    const QImage image = pad.grab().toImage();
    // An image counts device pixels, so this also makes sure that the positions below need no
    // scaling.
    QCOMPARE(image.size(), QSize(127, 43));

    // Neighbouring keys share one line; the empty place right of Z has only Z's line.
    auto pixel = [&](int x, int y) { return image.pixel(x, y) & 0xffffff; };
    QCOMPARE(pixel(0, 0), black & 0xffffff);
    QCOMPARE(pixel(14, 3), black & 0xffffff);
    QCOMPARE(pixel(126, 3), black & 0xffffff);
    QCOMPARE(pixel(126, 20), black & 0xffffff);
    // y = 28 is the line between the middle and bottom rows, and y = 42 the bottom edge.
    QCOMPARE(pixel(3, 28), black & 0xffffff);
    QCOMPARE(pixel(3, 42), black & 0xffffff);
    // x = 112 is 8 * 14, the right line of Z, and 111 is the last column beneath Z itself.
    QCOMPARE(pixel(112, 35), black & 0xffffff);
    QCOMPARE(pixel(111, 42), black & 0xffffff);
    // The empty place has neither a right edge nor a bottom line.
    QVERIFY(pixel(126, 35) != (black & 0xffffff));
    QVERIFY(pixel(119, 42) != (black & 0xffffff));
    // The pixels on both sides of the line at 14 are not black, so the line is one pixel wide and
    // not two outlines side by side.
    QVERIFY(pixel(13, 3) != (black & 0xffffff));
    QVERIFY(pixel(15, 3) != (black & 0xffffff));
}

void TestKeypad::highlight_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<QChar>("lit"); // the white key; a blank for none

    QTest::newRow("M") << int('M') << QChar(u'M');
    QTest::newRow("A") << int('A') << QChar(u'A');
    QTest::newRow("Z") << int('Z') << QChar(u'Z');
    // From here on nothing may light up: a blank, a small letter and 0 all lie outside A to Z.
    QTest::newRow("blank square") << int(' ') << QChar(u' ');
    QTest::newRow("lower-case letter") << int('m') << QChar(u' ');
    QTest::newRow("nothing") << 0 << QChar(u' ');
}

void TestKeypad::highlight()
{
    QFETCH(int, current);
    QFETCH(QChar, lit);

    ButtonWidget pad(nullptr, current);
    const QImage image = pad.grab().toImage();
    // All 26 keys are checked, so a second white key fails as surely as a missing one. With a
    // blank in lit, no letter matches and every key has to stay unlit.
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        // Inside the key's outline, clear of its letter.
        const QPoint corner = keyOf(QChar(letter)) - QPoint(5, 5);
        const bool isWhite = image.pixel(corner) == white;
        QVERIFY2(isWhite == (lit == QChar(letter)), QByteArray(1, letter).constData());
    }
}

void TestKeypad::release_data()
{
    QTest::addColumn<QPoint>("pressed");
    QTest::addColumn<QPoint>("released");
    QTest::addColumn<int>("code"); // 0: nothing chosen

    QTest::newRow("top left key") << key(0, 0) << key(0, 0) << int('A');
    QTest::newRow("eighth key of the bottom row") << key(7, 2) << key(7, 2) << int('Z');
    QTest::newRow("right of Z") << key(8, 2) << key(8, 2) << 0;
    // Lines belong to the key on their right or below: 14 / 14 is 1 both ways, so column 1 of row
    // 1, index 10, K.
    QTest::newRow("shared line belongs to the right key")
        << key(0, 0) << QPoint(14, 14) << int('K');
    QTest::newRow("dragged far right, top row") << key(2, 0) << QPoint(900, 7) << int('I');
    QTest::newRow("dragged far right, middle row") << key(2, 1) << QPoint(900, 21) << int('R');
    // Column 8 of the bottom row is index 26, one past Z, so the pull to the edge ends on the
    // empty place.
    QTest::newRow("dragged far right, bottom row") << key(2, 2) << QPoint(900, 35) << 0;
    QTest::newRow("dragged above and left") << key(4, 1) << QPoint(-40, -40) << int('A');
    // x = 20 lies in column 1 and y = 300 is pulled up to row 2: 2 * 9 + 1 = 19, T. The key
    // pressed first has no say.
    QTest::newRow("dragged far below") << key(4, 1) << QPoint(20, 300) << int('T');
}

void TestKeypad::release()
{
    QFETCH(QPoint, pressed);
    QFETCH(QPoint, released);
    QFETCH(int, code);

    ButtonWidget pad(nullptr, 0);
    QSignalSpy spy(&pad, &ButtonWidget::clicked);
    QTest::mousePress(&pad, Qt::LeftButton, {}, pressed);
    // The press must not emit anything yet; the place of the release decides.
    QCOMPARE(spy.size(), 0);
    QTest::mouseRelease(&pad, Qt::LeftButton, {}, released);
    if (code == 0) {
        QCOMPARE(spy.size(), 0);
    } else {
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), code);
    }
}

void TestKeypad::entry_data()
{
    QTest::addColumn<QChar>("before");
    QTest::addColumn<QString>("action"); // a letter to choose, "cancel" or "escape"
    QTest::addColumn<QChar>("after");

    QTest::newRow("letter into an empty square") << QChar(u' ') << "Q" << QChar(u'Q');
    QTest::newRow("letter replaces a letter") << QChar(u'M') << "A" << QChar(u'A');
    QTest::newRow("cancel") << QChar(u'M') << "cancel" << QChar(u'M');
    QTest::newRow("escape") << QChar(u'M') << "escape" << QChar(u'M');
    QTest::newRow("typed letter") << QChar(u'M') << "type q" << QChar(u'Q');
    QTest::newRow("letter with Ctrl is no letter") << QChar(u'M') << "ctrl q" << QChar(u'M');
    QTest::newRow("letter with Alt is no letter") << QChar(u'M') << "alt q" << QChar(u'M');
    // The first arrow only shows the focus on the current letter, M. The second moves it to N,
    // which Space then chooses.
    QTest::newRow("arrows and Space") << QChar(u'M') << "right right space" << QChar(u'N');
    // Without a letter the first Down shows the focus on A, and the second goes down one row, nine
    // letters on, to J.
    QTest::newRow("arrows from no letter start at A")
        << QChar(u' ') << "down down return" << QChar(u'J');
}

void TestKeypad::entry()
{
    QFETCH(QChar, before);
    QFETCH(QString, action);
    QFETCH(QChar, after);

    // Word 0 is CATS across; its third square, T, also starts no other word.
    PlayBoard b;
    QVERIFY(b.load({"CATS"}));
    b.setEntry(2, 0, before);

    ModalDriver driver;
    // Registered ahead of the long click, because the dialog that click brings up is answered in
    // here. A failing check returns from this handler alone, and the checks after the click still
    // run.
    driver.expect([&](QWidget *w) {
        QVERIFY(qobject_cast<ButtonDialog *>(w));
        QCOMPARE(w->windowTitle(), QStringLiteral("Kvadrel"));
        auto *prompt = w->findChild<QLabel *>(QStringLiteral("prompt"));
        // Squares are counted from 1 for the reader, so column 2 is character 3.
        QCOMPARE(prompt->text(), QStringLiteral("Enter character 3 of\n1: Clue 1"));
        // Plain text keeps a clue with angle brackets from being taken for markup.
        QCOMPARE(prompt->textFormat(), Qt::PlainText);
        QCOMPARE(prompt->maximumWidth(), 2 * b.board.QWidget::width() / 3);
        const QList<QPushButton *> buttons = w->findChildren<QPushButton *>();
        // The keys are painted by one widget and are no push buttons, so Cancel is the only one.
        QCOMPARE(buttons.size(), 1);
        QCOMPARE(buttons.constFirst()->text(), QStringLiteral("Cancel"));

        ButtonWidget *pad = keypad(w);
        QVERIFY(pad);
        if (before != u' ') {
            const QImage image = pad->grab().toImage();
            QCOMPARE(image.pixel(keyOf(before) - QPoint(5, 5)), white);
        }
        // A key the focused button leaves alone reaches the dialog.
        QWidget *focus = buttons.constFirst();
        // Must come before the branch that looks for a space, since "type q", "ctrl q" and "alt q"
        // contain one too. The key is the last character of the action.
        if (action.startsWith(QLatin1String("type "))) {
            QTest::keyClick(focus, action.back().toLatin1());
        } else if (action.startsWith(QLatin1String("ctrl ")) ||
                   action.startsWith(QLatin1String("alt "))) {
            const auto modifier = action.startsWith(u'c') ? Qt::ControlModifier : Qt::AltModifier;
            QTest::keyClick(focus, action.back().toLatin1(), modifier);
            // The combination has to leave the dialog open. Escape then closes it, so M stays in
            // the square.
            QVERIFY(w->isVisible());
            QTest::keyClick(focus, Qt::Key_Escape);
        } else if (action.contains(u' ')) {
            const QHash<QString, Qt::Key> keys{{"right", Qt::Key_Right},
                                               {"down", Qt::Key_Down},
                                               {"space", Qt::Key_Space},
                                               {"return", Qt::Key_Return}};
            // These go to the keypad itself, which handles arrows, Space and Return, unlike the
            // typed letters above that start at the button.
            for (const QString &name : action.split(u' '))
                QTest::keyClick(pad, keys.value(name));
        } else if (action == QLatin1String("cancel")) {
            QTest::mouseClick(buttons.constFirst(), Qt::LeftButton);
        } else if (action == QLatin1String("escape")) {
            QTest::keyClick(w, Qt::Key_Escape);
        } else {
            // Only the release counts: the press alone chooses nothing.
            QTest::mousePress(pad, Qt::LeftButton, {}, keyOf(action.at(0)));
            QVERIFY(w->isVisible());
            QTest::mouseRelease(pad, Qt::LeftButton, {}, keyOf(action.at(0)));
        }
        // Whatever the action, the dialog is gone as soon as the last event has been handled.
        QVERIFY(!w->isVisible());
    });

    PaintCounter paints(b.area());
    b.longClick(b.at(2, 0), b.at(2, 0));
    QVERIFY(driver.allHandled());
    QVERIFY(driver.unexpected.isEmpty());
    QCOMPARE(b.entry(2, 0), after);
    // Holds for cancel and escape as well: the board is repainted even when the entry stays the
    // same.
    QVERIFY(paints.count > 0);
}

void TestKeypad::ignoredPlaceKeepsDialogOpen()
{
    PlayBoard b;
    QVERIFY(b.load({"CATS"}));
    ModalDriver driver;
    driver.expect([](QWidget *w) {
        ButtonWidget *pad = keypad(w);
        // Two ways to hit the empty place: a click right on it, and a drag from V out to the right
        // of the bottom row. The dialog has to survive both.
        QTest::mouseClick(pad, Qt::LeftButton, {}, key(8, 2));
        QTest::mousePress(pad, Qt::LeftButton, {}, key(3, 2));
        QTest::mouseRelease(pad, Qt::LeftButton, {}, QPoint(900, 35));
        QVERIFY(w->isVisible());
        // Dragged off to the right of the middle row: its last key.
        QTest::mousePress(pad, Qt::LeftButton, {}, key(3, 1));
        QTest::mouseRelease(pad, Qt::LeftButton, {}, QPoint(900, 21));
        QVERIFY(!w->isVisible());
    });
    b.longClick(b.at(0, 0), b.at(0, 0));
    QVERIFY(driver.allHandled());
    QCOMPARE(b.entry(0, 0), QChar(u'R'));
}

namespace {

// The relative luminance of the WCAG contrast rules, from 0 for black to 1 for white. Each channel
// is made linear before weighting, as sRGB values do not grow in step with light.
double luminance(QRgb rgb)
{
    auto channel = [](int v) {
        const double c = v / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) +
           0.0722 * channel(qBlue(rgb));
}

// Runs from 1 for equal colours to 21 for black on white, 1.05 / 0.05. The lighter colour goes on
// top, so the order of the arguments does not matter.
double contrastRatio(QRgb a, QRgb b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

// The strongest contrast of a letter's pixels against the key's own background.
double letterContrast(const QImage &image, QChar letter)
{
    // The background is taken 5 pixels off the centre, outside the 9 by 9 area searched for the
    // letter. Smoothed edges blend both colours, so the maximum finds the stroke's full colour; a
    // key without a letter would give 1.
    const QPoint centre = keyOf(letter);
    const QRgb background = image.pixel(centre - QPoint(5, 5));
    double best = 1;
    for (int dy = -4; dy <= 4; ++dy) {
        for (int dx = -4; dx <= 4; ++dx)
            best = qMax(best, contrastRatio(background, image.pixel(centre + QPoint(dx, dy))));
    }
    return best;
}

// Sets one pair of colours for every role the keypad might draw with. Highlight swaps the pair,
// and the base is slightly darker than the window, except for black, which cannot get darker.
QPalette paletteOf(const QColor &window, const QColor &text)
{
    QPalette palette;
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Base, window.darker(110));
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Button, window);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::Highlight, text);
    palette.setColor(QPalette::HighlightedText, window);
    return palette;
}

} // namespace

void TestKeypad::contrast_data()
{
    QTest::addColumn<QPalette>("palette");
    QTest::newRow("light") << QApplication::palette();
    QTest::newRow("dark") << paletteOf(QColor(53, 53, 53), QColor(255, 255, 255));
    QTest::newRow("dark, grey letters") << paletteOf(QColor(30, 30, 30), QColor(200, 200, 200));
    QTest::newRow("high contrast") << paletteOf(Qt::black, Qt::yellow);
    QTest::newRow("high contrast light") << paletteOf(Qt::white, Qt::black);
}

void TestKeypad::contrast()
{
    QFETCH(QPalette, palette);
    QWidget window;
    window.setPalette(palette);
    // As a child of the window the keypad inherits the palette under test. M is lit, so the loop
    // measures a highlighted key between two ordinary ones.
    ButtonWidget pad(&window, 'M');
    const QImage image = pad.grab().toImage();
    for (const QChar letter : {u'A', u'M', u'Z'}) {
        const double ratio = letterContrast(image, letter);
        // 4.5 is the WCAG minimum for normal text; a failure prints the letter with its ratio.
        QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("%1: %2:1").arg(letter).arg(ratio)));
    }
    // The highlighted key stands out from the others.
    QVERIFY(contrastRatio(image.pixel(keyOf(u'M') - QPoint(5, 5)),
                          image.pixel(keyOf(u'A') - QPoint(5, 5))) > 1.1);
}

void TestKeypad::focusKeyOnlyAfterArrows()
{
    // A keypad used with the stylus looks as it always did; the arrows show a focus key.
    QWidget window;
    ButtonWidget pad(&window, 'M');
    window.show();
    window.activateWindow();
    // Keyboard focus takes effect only in an active window, so the test waits for that before it
    // sets the focus.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    pad.setFocus();
    // Taken with the focus already set, so the difference found at the end comes from the arrow
    // keys and not from gaining focus.
    const QImage untouched = pad.grab().toImage();
    QCOMPARE(pad.focusKey(), -1);
    QTest::keyClick(&pad, Qt::Key_Left);
    // The first Left reveals the focus on the current letter without moving it, index 12; the
    // second goes to L, 11.
    QCOMPARE(pad.focusKey(), int('M' - 'A'));
    QTest::keyClick(&pad, Qt::Key_Left);
    QCOMPARE(pad.focusKey(), int('L' - 'A'));
    QVERIFY(pad.grab().toImage() != untouched);
}

void TestKeypad::completingLetterAnnounces()
{
    PlayBoard b;
    QVERIFY(b.load({"CATS"}, QStringLiteral("feline")));
    // Fills in all but the third square, so a single T completes the puzzle.
    changeEntries(b.board, [](Grid &grid) { grid.setText(0, QStringLiteral("CA S")); });

    ModalDriver driver;
    PaintCounter paints(b.area());
    int paintsAtChoice = -1;
    driver.expect([&](QWidget *w) {
        QTest::mouseClick(keypad(w), Qt::LeftButton, {}, keyOf(u'T'));
        // Read once the click has returned, so the message's handler can tell that another paint
        // came in between.
        paintsAtChoice = paints.count;
    });
    QString message;
    int buttons = 0;
    // The second expectation answers the message box that follows the keypad. Both are served
    // during the one long click below.
    driver.expect([&](QWidget *w) {
        // The chosen letter is already painted when the message comes.
        QVERIFY(paints.count > paintsAtChoice);
        auto *box = qobject_cast<QMessageBox *>(w);
        QVERIFY(box);
        message = box->text();
        buttons = int(box->buttons().size());
        QCOMPARE(box->textFormat(), Qt::PlainText);
        QCOMPARE(box->buttons().constFirst()->text(), QStringLiteral("Ok"));
        QTest::mouseClick(box->buttons().constFirst(), Qt::LeftButton);
    });
    b.longClick(b.at(2, 0), b.at(2, 0));
    QVERIFY(driver.allHandled());
    // The text given to load() appears in the middle, and the time is still zero as the puzzle is
    // solved at once.
    QCOMPARE(message, QStringLiteral("You solved the puzzle\nfeline\nSolved in 0:00."));
    QCOMPARE(buttons, 1);
    QVERIFY(b.board.grid().solvedPuzzle());
}

QTEST_MAIN(TestKeypad)
#include "tst_keypad.moc"
