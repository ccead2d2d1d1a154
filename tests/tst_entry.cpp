// SPDX-License-Identifier: GPL-3.0-or-later
#include "entrysupport.h"

#include "dialogs/inputdialog.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>

#include <memory>

namespace {

// Words: 0 CAT across, 1 CAB down, 2 TOX down, 3 BOX across; the middle square is blocked.
// (0, 0) and the other corners lie in two words, (1, 0) and (1, 2) only across, (0, 1) and
// (2, 1) only down.
const QStringList crossRows{"CAT", "A.O", "BOX"};

} // namespace

// Plays the stylus and the keyboard on a board and checks the current word, the letters, the
// repaints and the dialogs. Long clicks do not wait for the clock: the tests call the board's
// timeout() themselves between press and release.
class TestEntry : public QObject
{
    Q_OBJECT
private slots:
    // Runs before each data row, so no test starts with settings that another one left.
    void init() { isolateSettings(); }

    void shortClicks_data();
    void shortClicks();
    void shortClickOnBlockedSquare();
    void press_data();
    void press();
    void longClickActions_data();
    void longClickActions();
    void longClickKeepsCurrentWord();
    void longClickOnBlockedSquare();
    void draggedRelease_data();
    void draggedRelease();
    void longClickScrollsOnlyOnRelease();
    void hint();
    void withoutPuzzle();
    void puzzleWithoutWords();
    void wordListKeys();
    void pressSquareGoneAfterLoad();
};

void TestEntry::shortClicks_data()
{
    QTest::addColumn<QPoint>("square");
    QTest::addColumn<QPoint>("shift"); // pixels from the square's centre
    QTest::addColumn<int>("start");
    QTest::addColumn<QList<int>>("after"); // the current word after each of three clicks

    const QPoint centre(0, 0);
    // (2, 2) lies in TOX and BOX. With neither current, the first click takes the across word 3,
    // and further clicks switch between the two.
    QTest::newRow("crossing, neither word current")
        << QPoint(2, 2) << centre << 0 << QList<int>{3, 2, 3};
    // The across word is already current, so the first click goes straight to the down word.
    QTest::newRow("crossing, across word current")
        << QPoint(0, 0) << centre << 0 << QList<int>{1, 0, 1};
    QTest::newRow("crossing, down word current")
        << QPoint(0, 0) << centre << 1 << QList<int>{0, 1, 0};
    // A square in a single word selects that word and stays there, however often it is clicked.
    QTest::newRow("across only") << QPoint(1, 0) << centre << 2 << QList<int>{0, 0, 0};
    QTest::newRow("down only") << QPoint(0, 1) << centre << 0 << QList<int>{1, 1, 1};
    // 200 pixels to the right of (2, 1) is outside the grid. The click counts for the last column
    // of the same row, which lies in TOX only.
    QTest::newRow("right of the grid is its last column")
        << QPoint(2, 1) << QPoint(200, 0) << 0 << QList<int>{2, 2, 2};
    QTest::newRow("below the grid is its bottom row")
        << QPoint(1, 2) << QPoint(0, 200) << 0 << QList<int>{3, 3, 3};
    QTest::newRow("left of and above the grid is its first square")
        << QPoint(0, 0) << QPoint(-300, -300) << 0 << QList<int>{1, 0, 1};
}

void TestEntry::shortClicks()
{
    QFETCH(QPoint, square);
    QFETCH(QPoint, shift);
    QFETCH(int, start);
    QFETCH(QList<int>, after);

    PlayBoard b;
    QVERIFY(b.load(crossRows));
    b.setCurrent(start);
    // The clicks go to the same board, so each one starts from the word the last one chose.
    for (int expected : after) {
        PaintCounter paints(b.area());
        b.click(b.at(square.x(), square.y(), shift.x(), shift.y()));
        QCOMPARE(b.current(), expected);
        // Holds also when the word stays the same, as in the rows with a square in one word only.
        QVERIFY(paints.count > 0);
        QVERIFY(!b.timer()->isActive());
    }
}

void TestEntry::shortClickOnBlockedSquare()
{
    PlayBoard b;
    QVERIFY(b.load(crossRows));
    b.setCurrent(2);
    PaintCounter paints(b.area());
    // The blocked middle belongs to no word, so the click must change nothing, repaint nothing and
    // leave no timer running.
    b.click(b.at(1, 1));
    QCOMPARE(b.current(), 2);
    QCOMPARE(paints.count, 0);
    QVERIFY(!b.timer()->isActive());
}

void TestEntry::press_data()
{
    QTest::addColumn<int>("timeout");
    QTest::addColumn<int>("dy");
    QTest::newRow("default timeout, centre") << 333 << 0;
    QTest::newRow("upper half") << 333 << -7;
    QTest::newRow("shortest timeout, lower half") << 100 << 9;
}

void TestEntry::press()
{
    QFETCH(int, timeout);
    QFETCH(int, dy);

    PlayBoard b;
    QVERIFY(b.load(crossRows));
    b.board.setLongClickTimeout(timeout);
    // A long click on the current word whose release never came.
    b.press(b.at(1, 0));
    // Leaves the long-click mark set, with no release to clear it. The next press has to clear it
    // itself, or its release would be taken for a long click.
    b.board.timeout();
    QVERIFY(BoardProbe::longClicked(b.board));
    PaintCounter paints(b.area());
    b.press(b.at(2, 1, 3, dy));

    QVERIFY(!BoardProbe::longClicked(b.board));
    QVERIFY(b.timer()->isActive());
    QVERIFY(b.timer()->isSingleShot());
    QCOMPARE(b.timer()->interval(), timeout);
    // A press selects nothing and shows nothing new.
    QCOMPARE(b.current(), 0);
    QCOMPARE(paints.count, 0);

    // Lifted before the timer fired, so this is a short click: it stops the timer and selects TOX,
    // the only word at (2, 1).
    b.release(b.at(2, 1));
    QVERIFY(!b.timer()->isActive());
    QCOMPARE(b.current(), 2);

    // Held this time, with rotation: the pressed square turns forward from the centre line
    // down, backward above it, and no other square changes.
    b.board.setInputMethod(2);
    b.press(b.at(2, 1, 3, dy));
    b.board.timeout();
    // An empty square turned forward starts at 'A', turned backward at 'Z'. The centre line
    // itself, with dy 0, counts as forward.
    const QChar letter = dy >= 0 ? u'A' : u'Z';
    // Nine squares row by row, then the current word. (2, 1) is at index 1 * 3 + 2 = 5, so five
    // dots stand before the letter and three after it.
    QCOMPARE(b.board.getState(), QStringLiteral(".....%1...,2").arg(letter));
}

void TestEntry::longClickActions_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<QString>("dialog"); // class of the dialog the release opens, if any
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QChar>("entry"); // of the pressed square afterwards

    // The prompts count from 1: word 3 is shown as "4: Clue 4", and (1, 2), the second square of
    // BOX, is character 2.
    QTest::newRow("keyboard dialog") << 0 << "InputDialog"
                                     << "Enter the solution for\n4: Clue 4" << QChar(u' ');
    QTest::newRow("mouse dialog") << 1 << "ButtonDialog"
                                  << "Enter character 2 of\n4: Clue 4" << QChar(u' ');
    QTest::newRow("rotate chars") << 2 << QString() << QString() << QChar(u'A');
    // A method the board does not know still selects the word, but opens no dialog and enters no
    // letter.
    QTest::newRow("unknown action") << 7 << QString() << QString() << QChar(u' ');
}

void TestEntry::longClickActions()
{
    QFETCH(int, method);
    QFETCH(QString, dialog);
    QFETCH(QString, prompt);
    QFETCH(QChar, entry);

    PlayBoard b;
    QVERIFY(b.load(crossRows));
    b.board.setInputMethod(method);
    // (1, 2) lies in BOX only, while the freshly loaded puzzle has word 0 current, so the change
    // to 3 below comes from the firing.
    b.press(b.at(1, 2));

    // The firing selects the square's word and shows it while the stylus is still down.
    PaintCounter paints(b.area());
    b.board.timeout();
    QCOMPARE(b.current(), 3);
    QVERIFY(paints.count > 0);
    QVERIFY(BoardProbe::longClicked(b.board));
    // Only rotation keeps the timer running while the stylus stays down. The release has to stop
    // it.
    QCOMPARE(b.timer()->isActive(), method == 2);

    ModalDriver driver;
    QString opened;
    if (!dialog.isEmpty()) {
        // Registered before the release, because that is what opens the dialog. `opened` is set
        // first: a failed check leaves only this lambda, not the test.
        driver.expect([&](QWidget *w) {
            opened = QString::fromLatin1(w->metaObject()->className());
            QCOMPARE(w->windowTitle(), QStringLiteral("Kvadrel"));
            auto *label = w->findChild<QLabel *>(QStringLiteral("prompt"));
            QVERIFY(label);
            QCOMPARE(label->text(), prompt);
            // Plain text keeps a clue that contains markup characters from being read as rich
            // text.
            QCOMPARE(label->textFormat(), Qt::PlainText);
        });
    }
    b.release(b.at(1, 2));
    // Lets queued events run, so that a dialog opened late would still be noticed.
    QCoreApplication::processEvents();

    QCOMPARE(opened, dialog);
    QVERIFY(driver.unexpected.isEmpty());
    QVERIFY(!BoardProbe::longClicked(b.board));
    QVERIFY(!b.timer()->isActive());
    QCOMPARE(b.current(), 3);
    QCOMPARE(b.entry(1, 2), entry);
}

// (0, 0) lies in both CAT and CAB. A short click would switch from CAB to CAT; a long click keeps
// the current word if it contains the square.
void TestEntry::longClickKeepsCurrentWord()
{
    PlayBoard b;
    QVERIFY(b.load(crossRows));
    b.board.setInputMethod(2);
    b.setCurrent(1);
    b.longClick(b.at(0, 0), b.at(0, 0));
    QCOMPARE(b.current(), 1);
    QCOMPARE(b.entry(0, 0), QChar(u'A'));
}

void TestEntry::longClickOnBlockedSquare()
{
    PlayBoard b;
    QVERIFY(b.load(crossRows));
    // With this method a long click on an open square brings up the keyboard dialog, so the
    // blocked square is what prevents it here.
    b.board.setInputMethod(0);
    b.setCurrent(2);
    b.press(b.at(1, 1));
    PaintCounter firing(b.area());
    b.board.timeout();
    QCOMPARE(firing.count, 0);
    QVERIFY(!b.timer()->isActive());

    ModalDriver driver;
    PaintCounter release(b.area());
    b.release(b.at(1, 1));
    QCoreApplication::processEvents();
    QVERIFY(driver.unexpected.isEmpty());
    QCOMPARE(b.current(), 2);
    // The release still brings the current word into view, which repaints.
    QVERIFY(release.count > 0);
}

void TestEntry::draggedRelease_data()
{
    QTest::addColumn<bool>("held");
    QTest::addColumn<int>("current");
    QTest::addColumn<QString>("prompt"); // of the keypad, for a long click

    // Pressed on (1, 0), in CAT only; lifted on (0, 1), in CAB only.
    QTest::newRow("short click") << false << 1 << QString();
    // (0, 1) is the second square of CAB, word 1, hence "character 2" and "2: Clue 2", although
    // the press had been on CAT.
    QTest::newRow("long click") << true << 1 << "Enter character 2 of\n2: Clue 2";
}

void TestEntry::draggedRelease()
{
    QFETCH(bool, held);
    QFETCH(int, current);
    QFETCH(QString, prompt);

    PlayBoard b;
    QVERIFY(b.load(crossRows));
    // BOX contains neither square, so each selection below is a visible change.
    b.setCurrent(3);
    b.press(b.at(1, 0));
    if (held) {
        b.board.timeout();
        // The firing has taken CAT from the pressed square; the release must still move on to CAB.
        QCOMPARE(b.current(), 0);
    }

    ModalDriver driver;
    QString shown;
    if (held) {
        driver.expect(
            [&](QWidget *w) { shown = w->findChild<QLabel *>(QStringLiteral("prompt"))->text(); });
    }
    b.release(b.at(0, 1));
    QCoreApplication::processEvents();
    QCOMPARE(b.current(), current);
    // `shown` stays empty for the short click, which must not open the keypad.
    QCOMPARE(shown, prompt);
    QVERIFY(driver.allHandled());
    QVERIFY(driver.unexpected.isEmpty());
}

void TestEntry::longClickScrollsOnlyOnRelease()
{
    // A word wider than the view: bringing it into view scrolls right.
    PlayBoard b;
    QVERIFY(b.load({"ABCDEFGHIJKLMNOPQRST", "B...................", "C..................."}));
    b.board.setInputMethod(2);
    QScrollBar *bar = boardScrollView(b.board)->horizontalScrollBar();
    // Word 1 is the first column. Selecting it and setting the bar to 0 gives a known start at the
    // left edge.
    b.setCurrent(1);
    bar->setValue(0);

    b.press(b.at(5, 0));
    b.board.timeout();
    // The firing changes the word but must not scroll, which would move the squares away under a
    // stylus still held down.
    QCOMPARE(b.current(), 0);
    QCOMPARE(bar->value(), 0);
    b.release(b.at(5, 0));
    QVERIFY(bar->value() > 0);

    // The same with a short click: selecting and scrolling both happen at the release.
    b.setCurrent(1);
    bar->setValue(0);
    b.click(b.at(5, 0));
    QCOMPARE(b.current(), 0);
    QVERIFY(bar->value() > 0);
}

// The hint and the long click share one timer, so the three parts check whom a firing, a press and
// a release belong to. They run on one board, and each starts from the word the last one left.
void TestEntry::hint()
{
    PlayBoard b;
    QVERIFY(b.load(crossRows));
    Board &board = b.board;
    auto startHint = [&] { board.hint(); };

    // Its time is up: the letters go at once, and no long click is taken from it.
    startHint();
    PaintCounter end(b.area());
    // The firing ends the hint and must not also count as a long click, so the long-click mark
    // stays clear.
    board.timeout();
    QVERIFY(!BoardProbe::hintShown(board));
    QVERIFY(!BoardProbe::longClicked(board));
    QVERIFY(!b.timer()->isActive());
    QVERIFY(end.count > 0);
    QCOMPARE(b.current(), 0);

    // A press ends it without a repaint and the timer measures the long click instead.
    startHint();
    PaintCounter press(b.area());
    b.press(b.at(2, 2));
    QVERIFY(!BoardProbe::hintShown(board));
    // Back to the long-click time, not the time left of the hint.
    QCOMPARE(b.timer()->interval(), 333);
    QVERIFY(b.timer()->isActive());
    QCOMPARE(press.count, 0);
    b.release(b.at(2, 2));
    // The press that ended the hint still works as a click: from word 0, the first one on (2, 2)
    // takes the across word 3.
    QCOMPARE(b.current(), 3);

    // Started while the stylus is down: the release ends it and is still a short click.
    b.press(b.at(2, 2));
    startHint();
    b.release(b.at(2, 2));
    QVERIFY(!BoardProbe::hintShown(board));
    QVERIFY(!b.timer()->isActive());
    // BOX was current, so this click on the same square switches to TOX. The hint must not swallow
    // it.
    QCOMPARE(b.current(), 2);
}

// No puzzle is loaded, so the stylus, a stray timer firing and the word list's keys must all pass
// without a repaint or a dialog.
void TestEntry::withoutPuzzle()
{
    PlayBoard b;
    b.board.setInputMethod(2);
    ModalDriver driver;
    PaintCounter paints(b.area());
    b.press(QPoint(5, 5));
    QVERIFY(!b.timer()->isActive());
    b.board.timeout();
    b.release(QPoint(5, 5));
    QTest::keyClick(b.wordList(), Qt::Key_Return);
    QTest::keyClick(b.wordList(), Qt::Key_B);
    QCoreApplication::processEvents();
    QCOMPARE(paints.count, 0);
    QVERIFY(driver.unexpected.isEmpty());
}

void TestEntry::puzzleWithoutWords()
{
    PlayBoard b;
    // No two open squares touch in a row or column, so there are squares to press but no word to
    // select.
    QVERIFY(b.load({"A.", ".B"}));
    QCOMPARE(b.board.grid().numWords, 0);
    ModalDriver driver;
    for (int method : {0, 1, 2}) {
        b.board.setInputMethod(method);
        PaintCounter shortClick(b.area());
        b.click(b.at(0, 0));
        QCOMPARE(shortClick.count, 0);

        b.press(b.at(1, 1));
        b.board.timeout();
        QVERIFY(!b.timer()->isActive());
        PaintCounter release(b.area());
        b.release(b.at(1, 1));
        // After the timer has fired, the release repaints even without a word, unlike the short
        // click above. No letter may appear, not even with rotation.
        QVERIFY(release.count > 0);
        QCOMPARE(b.entry(1, 1), QChar(u' '));
    }
    QTest::keyClick(b.wordList(), Qt::Key_A);
    QCoreApplication::processEvents();
    QVERIFY(driver.unexpected.isEmpty());
}

void TestEntry::wordListKeys()
{
    PlayBoard b;
    QVERIFY(b.load(crossRows));
    // Fills the first and last square of CAT and leaves the middle empty, which the dialog has to
    // show as a space in "C T".
    b.setEntry(0, 0, u'C');
    b.setEntry(2, 0, u'T');

    struct Case
    {
        Qt::Key key;
        QString text; // of the dialog's field
    };
    // A letter opens the dialog with just that letter; Return and Enter open it with the word's
    // present letters. The letters run first, so "C T" afterwards also shows that their dialogs
    // entered nothing.
    const QList<Case> cases{
        {Qt::Key_A, "A"}, {Qt::Key_Z, "Z"}, {Qt::Key_Return, "C T"}, {Qt::Key_Enter, "C T"}};
    for (const Case &c : cases) {
        ModalDriver driver;
        QString text;
        driver.expect([&](QWidget *w) {
            QVERIFY(qobject_cast<InputDialog *>(w));
            text = w->findChild<QLineEdit *>(QStringLiteral("text"))->text();
        });
        QTest::keyClick(b.wordList(), c.key);
        // QTest::toString() returns an array the caller must free with delete[], which the
        // unique_ptr does.
        const std::unique_ptr<char[]> keyName(QTest::toString(c.key));
        QVERIFY2(driver.allHandled(), keyName.get());
        QCOMPARE(text, c.text);
    }

    // A letter with Ctrl, Alt or Meta is a shortcut or a mnemonic: no dialog opens.
    for (const auto &[modifier, text] :
         QList<QPair<Qt::KeyboardModifier, QString>>{{Qt::ControlModifier, QStringLiteral("\x02")},
                                                     {Qt::AltModifier, QStringLiteral("b")},
                                                     {Qt::MetaModifier, QStringLiteral("b")}}) {
        ModalDriver driver;
        // Built by hand to set the text as well: Ctrl+B arrives as the control character 02, Alt+B
        // and Meta+B as a plain "b". Looking at the text alone would take the last two for typing.
        QKeyEvent modified(QEvent::KeyPress, Qt::Key_B, modifier, text);
        QApplication::sendEvent(b.wordList(), &modified);
        QCoreApplication::processEvents();
        QVERIFY(driver.unexpected.isEmpty());
    }

    // Other keys reach the list: the arrows still move through the words.
    ModalDriver driver;
    QTest::keyClick(b.wordList(), Qt::Key_Down);
    QCOMPARE(b.current(), 1);
    QTest::keyClick(b.wordList(), Qt::Key_Up);
    QCOMPARE(b.current(), 0);
    // A digit is no letter for a puzzle, so it must not open the dialog either.
    QTest::keyClick(b.wordList(), Qt::Key_1);
    QCoreApplication::processEvents();
    QVERIFY(driver.unexpected.isEmpty());
}

// A puzzle is loaded while the stylus is down. The pressed square (2, 2) does not exist in the new
// grid of two squares by one, so the late firing must not use it.
void TestEntry::pressSquareGoneAfterLoad()
{
    PlayBoard b;
    QVERIFY(b.load(crossRows));
    b.board.setInputMethod(2);
    b.press(b.at(2, 2));
    QVERIFY(b.load({"AB"}, QStringLiteral("small")));
    b.board.timeout();
    QVERIFY(!b.timer()->isActive());
    // Rotation would have put a letter into a square. Two spaces show that both squares of the new
    // word are still empty.
    QCOMPARE(b.board.grid().getText(0), QStringLiteral("  "));
}

QTEST_MAIN(TestEntry)
#include "tst_entry.moc"
