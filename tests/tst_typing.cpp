// SPDX-License-Identifier: GPL-3.0-or-later
#include "entrysupport.h"

#include "dialogs/inputdialog.h"

#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

namespace {

// Words: 0 CAT across, 1 CAB down, 2 TOX down, 3 BOX across; the middle square is blocked.
const QStringList crossRows{"CAT", "A.O", "BOX"};

// The tests look for these exact values in the painted picture, so a change of the board's colours
// has to be made here too.
const QRgb cursorFill = qRgb(150, 200, 255);
const QRgb cursorFrame = qRgb(0, 0, 160);
const QRgb yellow = qRgb(255, 255, 0);
const QRgb white = qRgb(255, 255, 255);

// A board with the focus: typing reaches it as it reaches a window on the desktop.
class TypingBoard : public PlayBoard
{
public:
    // A widget has the focus only while its window is active, so the constructor waits for that.
    // qFatal ends the whole run; QVERIFY would only return from the constructor and let the test
    // go on with a board that gets no keys.
    TypingBoard()
    {
        board.activateWindow();
        if (!QTest::qWaitForWindowActive(&board))
            qFatal("board window not active");
        // The tests start from here: one Tab from the word list enters the grid and puts the
        // cursor in place.
        wordList()->setFocus();
    }

    // One character for each square of the row, from left to right. The tests expect a space for
    // an empty square, so "C  " is a C followed by two empty ones.
    QString row(int r) const
    {
        QString text;
        for (int c = 0; c < board.grid().width; ++c)
            text += entry(c, r);
        return text;
    }
    QPoint cursorSquare() const
    {
        return QPoint(board.keyboardCursor().x, board.keyboardCursor().y);
    }
    // grab() paints the widget anew into a pixmap, so the picture shows the present state without
    // waiting for a paint event.
    QImage picture() { return area()->grab().toImage(); }
    bool anyCursorPixel()
    {
        const QImage image = picture();
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // The mask drops the alpha byte, so only red, green and blue are compared.
                const QRgb p = image.pixel(x, y) & 0xffffff;
                if (p == (cursorFill & 0xffffff) || p == (cursorFrame & 0xffffff))
                    return true;
            }
        }
        return false;
    }
};

} // namespace

class TestTyping : public QObject
{
    Q_OBJECT
private slots:
    void init() { isolateSettings(); }

    void focusOrder();
    // A slot ending in _data fills a table, and the test of the same name runs once for each row
    // of it.
    void focusStartsAtFirstEmptySquare_data();
    void focusStartsAtFirstEmptySquare();
    void typingFillsTheWord();
    void arrowsAndTabChangeTheCurrentWord();
    void modifiedLettersAreNotTyped_data();
    void modifiedLettersAreNotTyped();
    void completingLetterAnnounces();
    void cursorPixels();
    void cursorHidesNoInk();
    void nothingOfTheCursorAfterMousePlay();
    void tapMovesTheCursor();
    void wordListKeysStayWithTheList();
    void entryHelp();
    void entryHelpOff();
    void entryHelpWaitsForTheStylus();
    void insertEntersSeveralLetters();
    void insertWithoutRebusSquares();
};

void TestTyping::focusOrder()
{
    // Two kinds of step are told apart here: Tab moves the focus while the word list has it, but
    // only the current word once the grid has it.
    TypingBoard b;
    QVERIFY(b.load(crossRows));
    QVERIFY(b.wordList()->hasFocus());
    QTest::keyClick(b.wordList(), Qt::Key_Tab);
    QVERIFY(b.area()->hasFocus());
    // Inside the grid Tab goes from word to word and the focus stays.
    QTest::keyClick(b.area(), Qt::Key_Tab);
    QVERIFY(b.area()->hasFocus());
    QCOMPARE(b.current(), 1);
    // Qt reports Shift+Tab as the key Backtab with the Shift modifier, so the test sends it that
    // way.
    QTest::keyClick(b.area(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(b.current(), 0);
    // Ctrl+Tab leaves it, back to the word list; Ctrl+Shift+Tab leaves it too.
    QTest::keyClick(b.area(), Qt::Key_Tab, Qt::ControlModifier);
    QVERIFY(b.wordList()->hasFocus());
    QTest::keyClick(b.wordList(), Qt::Key_Tab);
    QVERIFY(b.area()->hasFocus());
    QTest::keyClick(b.area(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(b.wordList()->hasFocus());
    // Leaving the grid by either key has not changed the current word.
    QCOMPARE(b.current(), 0);
}

void TestTyping::focusStartsAtFirstEmptySquare_data()
{
    QTest::addColumn<QString>("firstRow");
    QTest::addColumn<QPoint>("square");
    // The points are column and row. In "C T" the gap is at column 1, so the cursor is expected at
    // (1, 0); a full word has no gap and falls back to its first square.
    QTest::newRow("empty word") << "   " << QPoint(0, 0);
    QTest::newRow("first empty square") << "C T" << QPoint(1, 0);
    QTest::newRow("full word: its first square") << "CAT" << QPoint(0, 0);
}

void TestTyping::focusStartsAtFirstEmptySquare()
{
    QFETCH(QString, firstRow);
    QFETCH(QPoint, square);
    TypingBoard b;
    QVERIFY(b.load(crossRows));
    for (int c = 0; c < 3; ++c)
        b.setEntry(c, 0, firstRow.at(c));
    QTest::keyClick(b.wordList(), Qt::Key_Tab);
    QCOMPARE(b.cursorSquare(), square);
    // (0, 0) lies in the across word 0 and the down word 1, so the square alone does not tell
    // which word the cursor follows.
    QCOMPARE(b.board.keyboardCursor().word, 0);
    QVERIFY(b.board.cursorShown());
}

void TestTyping::typingFillsTheWord()
{
    TypingBoard b;
    QVERIFY(b.load(crossRows));
    QTest::keyClick(b.wordList(), Qt::Key_Tab);
    PaintCounter paints(b.area());
    // Small letters are entered as capitals, and a wrong letter such as Q is taken like any other.
    // After the third letter the cursor stays on the last square of the word.
    QTest::keyClicks(b.area(), QStringLiteral("cQt"));
    QCOMPARE(b.row(0), QStringLiteral("CQT"));
    QVERIFY(paints.count > 0);
    // Backspace empties the cursor's square and then steps back: T goes from (2, 0), Q from (1,
    // 0), and the cursor ends on (0, 0) with the C still there.
    QTest::keyClick(b.area(), Qt::Key_Backspace);
    QTest::keyClick(b.area(), Qt::Key_Backspace);
    QCOMPARE(b.row(0), QStringLiteral("C  "));
    QCOMPARE(b.cursorSquare(), QPoint(0, 0));
    // End and Home go to the ends of the word: T lands in (2, 0), giving "C T", and Delete at (0,
    // 0) leaves "  T".
    QTest::keyClick(b.area(), Qt::Key_End);
    QTest::keyClick(b.area(), Qt::Key_T);
    QTest::keyClick(b.area(), Qt::Key_Home);
    QTest::keyClick(b.area(), Qt::Key_Delete);
    QCOMPARE(b.row(0), QStringLiteral("  T"));
    // Typed letters wait for the next save, as every other entry does.
    QVERIFY(!QFile::exists(settingsFilePath()));
}

void TestTyping::arrowsAndTabChangeTheCurrentWord()
{
    TypingBoard b;
    QVERIFY(b.load(crossRows));
    QTest::keyClick(b.wordList(), Qt::Key_Tab);
    // The arrow takes the cursor out of CAT into a square that only the down word 1 has, so that
    // word becomes the current one.
    QTest::keyClick(b.area(), Qt::Key_Down);
    QCOMPARE(b.cursorSquare(), QPoint(0, 1));
    QCOMPARE(b.current(), 1);
    QTest::keyClick(b.area(), Qt::Key_Space);
    QCOMPARE(b.current(), 1); // (0, 1) lies in the down word only
    QTest::keyClick(b.area(), Qt::Key_Down);
    // (0, 2) is shared by the down word 1 and the across word 3. Return switches from the one to
    // the other and leaves the cursor where it is.
    QTest::keyClick(b.area(), Qt::Key_Return);
    QCOMPARE(b.cursorSquare(), QPoint(0, 2));
    QCOMPARE(b.current(), 3);
    // The list counts from 1, the word index from 0.
    QCOMPARE(b.wordList()->currentText(), QStringLiteral("4: Clue 4"));
}

void TestTyping::modifiedLettersAreNotTyped_data()
{
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Ctrl") << int(Qt::ControlModifier);
    QTest::newRow("Alt") << int(Qt::AltModifier);
    QTest::newRow("Meta") << int(Qt::MetaModifier);
    QTest::newRow("Ctrl+Shift") << int(Qt::ControlModifier | Qt::ShiftModifier);
}

void TestTyping::modifiedLettersAreNotTyped()
{
    QFETCH(int, modifiers);
    TypingBoard b;
    QVERIFY(b.load(crossRows));
    QTest::keyClick(b.wordList(), Qt::Key_Tab);
    // The event is built by hand to carry the text "k" along with the modifier. So the letter is
    // refused for the modifier, and not because the event has no text.
    QKeyEvent key(QEvent::KeyPress, Qt::Key_K, Qt::KeyboardModifiers(modifiers),
                  QStringLiteral("k"));
    QApplication::sendEvent(b.area(), &key);
    // A key event that a widget does not accept travels on to its parents. Still unaccepted at the
    // end, it was taken by none of them.
    QVERIFY(!key.isAccepted());
    QCOMPARE(b.row(0), QStringLiteral("   "));
    QCOMPARE(b.cursorSquare(), QPoint(0, 0));
}

void TestTyping::completingLetterAnnounces()
{
    TypingBoard b;
    QVERIFY(b.load(crossRows, QStringLiteral("Tiny one")));
    // Fills seven of the eight open squares with their solution. Only (2, 2) is left, so the one
    // key typed below completes the puzzle.
    for (const QPoint &p : {QPoint(0, 0), QPoint(1, 0), QPoint(2, 0), QPoint(0, 1), QPoint(2, 1),
                            QPoint(0, 2), QPoint(1, 2)})
        b.setEntry(p.x(), p.y(), b.board.grid().cell(p.x(), p.y()).solution);
    // Makes BOX the current word, so that Tab puts the cursor on its only empty square.
    b.setCurrent(3);
    QTest::keyClick(b.wordList(), Qt::Key_Tab);
    QCOMPARE(b.cursorSquare(), QPoint(2, 2));

    ModalDriver driver;
    QString text;
    QChar painted;
    // The answer has to be registered before the key is sent, since the message comes up while the
    // key is being handled. The checks in here leave only the lambda when they fail; the texts are
    // compared again afterwards.
    driver.expect([&](QWidget *w) {
        auto *box = qobject_cast<QMessageBox *>(w);
        QVERIFY(box);
        text = box->text();
        // The last letter is in its square before the message comes.
        painted = b.entry(2, 2);
    });
    QTest::keyClick(b.area(), Qt::Key_X);
    QVERIFY(driver.allHandled());
    QCOMPARE(text, QStringLiteral("You solved the puzzle\nTiny one\nSolved in 0:00."));
    QCOMPARE(painted, QChar(u'X'));
}

void TestTyping::cursorPixels()
{
    TypingBoard b;
    QVERIFY(b.load(crossRows));
    // The word list has the focus, so a freshly loaded board shows no cursor.
    QVERIFY(!b.anyCursorPixel());
    QTest::keyClick(b.wordList(), Qt::Key_Tab);
    QTest::keyClick(b.area(), Qt::Key_Right);

    const QImage image = b.picture();
    const int size = BoardProbe::cellSize(b.board);
    const QPoint centre = b.at(1, 0);
    const QPoint corner(centre.x() - size / 2, centre.y() - size / 2); // the outline's pixel
    // With squares of 40 pixels, the fill is read 10 pixels right of and below the centre, and the
    // frame 2 pixels inside the left and top outline, halfway along each. The outline itself must
    // stay black.
    QCOMPARE(image.pixel(centre + QPoint(size / 4, size / 4)), cursorFill);
    QCOMPARE(image.pixel(corner + QPoint(2, size / 2)), cursorFrame);
    QCOMPARE(image.pixel(corner + QPoint(size / 2, 2)), cursorFrame);
    QCOMPARE(image.pixel(corner), qRgb(0, 0, 0));
    // The rest of the word stays yellow, the other squares white.
    QCOMPARE(image.pixel(b.at(0, 0, size / 4, size / 4)), yellow);
    QCOMPARE(image.pixel(b.at(2, 0, size / 4, size / 4)), yellow);
    // (1, 2) belongs to BOX, not to the current word CAT.
    QCOMPARE(image.pixel(b.at(1, 2, size / 4, size / 4)), white);

    // Without the focus the cursor is not drawn; with it back, it is.
    b.wordList()->setFocus();
    QVERIFY(!b.anyCursorPixel());
    b.area()->setFocus();
    QVERIFY(b.anyCursorPixel());
}

void TestTyping::cursorHidesNoInk()
{
    // The printed number and the letter of the cursor's square stay whole over its frame.
    TypingBoard b;
    b.board.setShowNumbers(true);
    QVERIFY(b.load(crossRows));
    b.setEntry(0, 0, u'C');
    // Taken while the word list has the focus, this is the picture without a cursor that the later
    // one is measured against.
    const QImage plain = b.picture();
    QTest::keyClick(b.wordList(), Qt::Key_Tab);
    QCOMPARE(b.cursorSquare(), QPoint(1, 0));
    // Tab skips the filled first square, so Home is needed to put the cursor on the square with
    // both a number and a letter.
    QTest::keyClick(b.area(), Qt::Key_Home);
    const QImage withCursor = b.picture();

    const int size = BoardProbe::cellSize(b.board);
    const QPoint corner = b.at(0, 0, -size / 2, -size / 2);
    int ink = 0;
    // Offsets 0 and size are the outlines around the square. They are black in both pictures and
    // would count as ink, so the loops leave them out.
    for (int y = 1; y < size; ++y) {
        for (int x = 1; x < size; ++x) {
            const QPoint p = corner + QPoint(x, y);
            // Only fully black pixels are followed. The softened edges of a letter are mixed with
            // the background, which changes under the cursor.
            if (plain.pixel(p) != qRgb(0, 0, 0))
                continue;
            ++ink;
            QVERIFY2(withCursor.pixel(p) == qRgb(0, 0, 0),
                     qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
        }
    }
    // Shows that there was something to compare, and the line after it that the cursor was really
    // drawn on this square.
    QVERIFY(ink > 0);
    QCOMPARE(withCursor.pixel(corner + QPoint(size / 2, size - 2)), cursorFrame);
}

void TestTyping::nothingOfTheCursorAfterMousePlay()
{
    TypingBoard b;
    QVERIFY(b.load(crossRows));
    const QImage before = b.picture();
    // (2, 0) lies in two words and is clicked twice, (1, 2) in one. The clicks give the grid the
    // focus, yet the cursor stays hidden, because no key has been used.
    b.click(b.at(2, 0));
    b.click(b.at(2, 0));
    b.click(b.at(1, 2));
    QVERIFY(b.area()->hasFocus());
    QVERIFY(!b.anyCursorPixel());
    QVERIFY(!b.board.cursorShown());
    // Back on the first word: exactly the picture of the untouched board.
    b.click(b.at(1, 0));
    QCOMPARE(b.picture(), before);
}

void TestTyping::tapMovesTheCursor()
{
    TypingBoard b;
    QVERIFY(b.load(crossRows));
    b.click(b.at(2, 1));
    QCOMPARE(b.current(), 2);
    // No Tab is needed: the click has already placed the hidden cursor on (2, 1). The first key
    // types there, moves on to (2, 2) and makes the cursor visible.
    QTest::keyClick(b.area(), Qt::Key_O);
    QCOMPARE(b.entry(2, 1), QChar(u'O'));
    QCOMPARE(b.cursorSquare(), QPoint(2, 2));
    QVERIFY(b.anyCursorPixel());
    // Once the cursor is shown, a click takes it along. (0, 2) lies in two words, so the cursor's
    // word is compared with the current one instead of a fixed number.
    b.click(b.at(0, 2));
    QCOMPARE(b.cursorSquare(), QPoint(0, 2));
    QCOMPARE(b.board.keyboardCursor().word, b.current());
}

void TestTyping::wordListKeysStayWithTheList()
{
    TypingBoard b;
    QVERIFY(b.load(crossRows));
    ModalDriver driver;
    QString text;
    // The key typed on the list opens the dialog with the letter already in its field. OK is not
    // pressed here, so the row must still be empty at the end.
    driver.expect([&](QWidget *w) {
        QVERIFY(qobject_cast<InputDialog *>(w));
        text = w->findChild<QLineEdit *>(QStringLiteral("text"))->text();
    });
    QTest::keyClick(b.wordList(), Qt::Key_G);
    QVERIFY(driver.allHandled());
    QCOMPARE(text, QStringLiteral("G"));
    QCOMPARE(b.row(0), QStringLiteral("   "));
}

void TestTyping::entryHelp()
{
    TypingBoard b;
    QVERIFY(b.load(crossRows));
    auto *help = b.board.findChild<QLabel *>(QStringLiteral("entry_help"));
    QVERIFY(help);
    QVERIFY(help->isVisible());
    QCOMPARE(help->textFormat(), Qt::PlainText);
    b.board.setInputMethod(0);
    QCOMPARE(help->text(), QStringLiteral("Hold a square to type its word, or click and type."));
    b.board.setInputMethod(1);
    QCOMPARE(help->text(), QStringLiteral("Hold a square to pick its letter, or click and type."));
    b.board.setInputMethod(2);
    QCOMPARE(help->text(), QStringLiteral("Hold a square to step its letter, or click and type."));

    // The first letter entered takes it away; the grid stays where it is, for the next tap.
    auto *view = b.board.findChild<QWidget *>(QStringLiteral("scroll_view"));
    // Measured while the help line still takes its share of the height.
    const int height = view->height();
    QTest::keyClick(b.wordList(), Qt::Key_Tab);
    // Moving the cursor is not an entry, so the line has to stay.
    QTest::keyClick(b.area(), Qt::Key_Right);
    QVERIFY(help->isVisible());
    const QRect grid = BoardProbe::gridOnScreen(b.board);
    QTest::keyClick(b.area(), Qt::Key_A);
    QVERIFY(!help->isVisible());
    // The view grows by the space the line gives up, but the grid must keep its place on the
    // screen.
    QVERIFY(view->height() > height);
    QCOMPARE(BoardProbe::gridOnScreen(b.board), grid);
    QCOMPARE(b.area()->height(), view->height());
}

void TestTyping::entryHelpOff()
{
    // Switched off, the board looks as it always did: the grid has the whole height.
    PlayBoard with;
    PlayBoard without;
    without.board.setEntryHelp(false);
    QVERIFY(with.load(crossRows));
    QVERIFY(without.load(crossRows));
    auto height = [](PlayBoard &b) {
        return b.board.findChild<QWidget *>(QStringLiteral("scroll_view"))->height();
    };
    QVERIFY(!without.board.findChild<QLabel *>(QStringLiteral("entry_help"))->isVisible());
    QVERIFY(height(without) > height(with));
    // Without the line only the word list and one spacing are taken off: a board 400 high with a
    // list of 30 and a spacing of 6 leaves 364 for the grid. The qualified call asks for the
    // widget's own height.
    QCOMPARE(height(without), without.board.QWidget::height() - without.wordList()->height() -
                                  without.board.layout()->spacing());
}

void TestTyping::entryHelpWaitsForTheStylus()
{
    // A letter stepped by a held press: the line goes, and the grid stays under the stylus
    // while it is held and after it is lifted.
    PlayBoard b;
    QVERIFY(b.load(crossRows));
    b.board.setInputMethod(2);
    auto *help = b.board.findChild<QLabel *>(QStringLiteral("entry_help"));
    const QRect grid = BoardProbe::gridOnScreen(b.board);
    // Both points are taken while the line is still visible and used unchanged after it has gone,
    // as a hand would aim at what it saw.
    const QPoint square = b.at(1, 0);
    const QPoint next = b.at(2, 1);
    b.press(square);
    // Called directly in place of waiting for the hold time to run out. In method 2 this steps the
    // empty square to A.
    b.board.timeout();
    QCOMPARE(b.entry(1, 0), QChar(u'A'));
    QVERIFY(!help->isVisible());
    QCOMPARE(BoardProbe::gridOnScreen(b.board), grid);
    // Lifting the stylus after a hold must not count as a click or a second step: the letter and
    // the current word stay as they are.
    b.release(square);
    QCOMPARE(BoardProbe::gridOnScreen(b.board), grid);
    QCOMPARE(b.entry(1, 0), QChar(u'A'));
    QCOMPARE(b.current(), 0);
    // The next tap lands on the square that was there before: the down word through it.
    b.click(next);
    QCOMPARE(b.current(), 2);
}

void TestTyping::insertEntersSeveralLetters()
{
    // The square (1, 0) holds the rebus ACE.
    TypingBoard b;
    PuzSource source = puzFromRows(crossRows);
    source.rebusMap = {{1, 0}};
    source.rebusTable = {{0, QStringLiteral("ACE")}};
    QVERIFY(
        b.board.load(DocLnk(writeFixture(b.dir, QStringLiteral("rebus.puz"), writePuz(source)))));
    QTest::keyClick(b.wordList(), Qt::Key_Tab);
    // Fills the first square and moves the cursor to the rebus square.
    QTest::keyClick(b.area(), Qt::Key_C);
    QCOMPARE(b.cursorSquare(), QPoint(1, 0));

    QString prompt;
    {
        ModalDriver driver;
        driver.expect([&](QWidget *w) {
            prompt = w->findChild<QLabel *>(QStringLiteral("prompt"))->text();
            w->findChild<QLineEdit *>(QStringLiteral("text"))->setText(QStringLiteral("ace"));
            w->findChild<QPushButton *>(QStringLiteral("ok"))->click();
        });
        QTest::keyClick(b.area(), Qt::Key_Insert);
        QVERIFY(driver.allHandled());
        // The square is counted from 1 within its word, so (1, 0) is square 2 of CAT.
        QCOMPARE(prompt, QStringLiteral("Enter the letters for square 2 of\n1: Clue 1"));
    }
    // The small letters typed in the dialog arrive as capitals.
    QCOMPARE(b.board.grid().cell(1, 0).entryText(), QStringLiteral("ACE"));
    // Typing goes on after the square.
    QCOMPARE(b.cursorSquare(), QPoint(2, 0));
    QTest::keyClick(b.area(), Qt::Key_T);
    // The word's text has one letter for each square, so ACE counts as its first letter A and the
    // word reads CAT. The square itself keeps all three.
    QCOMPARE(b.board.grid().getText(0), QStringLiteral("CAT"));
    QCOMPARE(b.board.grid().cell(1, 0).entryText(), QStringLiteral("ACE"));

    // Cancelled, the cursor stays.
    QTest::keyClick(b.area(), Qt::Key_Home);
    ModalDriver driver;
    // The handler leaves the dialog alone and OK is not pressed, so nothing is entered.
    driver.expect([](QWidget *) {});
    QTest::keyClick(b.area(), Qt::Key_Insert);
    QVERIFY(driver.allHandled());
    QCOMPARE(b.cursorSquare(), QPoint(0, 0));
}

void TestTyping::insertWithoutRebusSquares()
{
    TypingBoard b;
    QVERIFY(b.load(crossRows));
    QTest::keyClick(b.wordList(), Qt::Key_Tab);
    // Nothing is announced to this driver, so a dialog that does appear ends up in its unexpected
    // list.
    ModalDriver driver;
    QTest::keyClick(b.area(), Qt::Key_Insert);
    // Gives a dialog opened through the event queue the chance to appear before the list is
    // checked.
    QCoreApplication::processEvents();
    QVERIFY(driver.unexpected.isEmpty());
    QCOMPARE(b.row(0), QStringLiteral("   "));
}

QTEST_MAIN(TestTyping)
#include "tst_typing.moc"
