// SPDX-License-Identifier: GPL-3.0-or-later
// Published crosswords on the board: printed numbers and circles on screen, several letters
// in one square, locked solutions, notes and the file's own fill.
#include "entrysupport.h"
#include "app/kvadrel.h"
#include "platform/inifile.h"
#include "support/modal.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>

namespace {

// Tests how a board draws and plays crosswords loaded from .puz files. A test describes a small
// puzzle as a PuzSource, and loadSource() writes it to a temporary directory and loads it into a
// Board. Drawing tests grab the board as an image and measure pixels inside single squares. Play
// tests click, press keys or call commands, and queue their answers to modal dialogs beforehand,
// because the triggering call does not return until the dialog is dealt with. Results are read
// back from the grid, the word list, the state string or the settings file.
const QColor white(255, 255, 255);
const QColor yellow(255, 255, 0);
const QColor red(255, 0, 0);
const QColor circleGrey(128, 128, 128);

// Across CAT (word 0) is current; the squares are numbered 1 2 3 / 4 . . / 5 . .
const QStringList catRows{"CAT", "ORE", "WET"};

// Writes the puzzle as name.puz in dir, loads it and returns its path for tests that open it
// again. The base name matters: dialogs show it and saved progress is filed under it, so a test
// expecting "locked" in a prompt must pass that name.
QString loadSource(Board &board, QTemporaryDir &dir, const PuzSource &source,
                   const QString &name = QStringLiteral("published"))
{
    const QString path = writeFixture(dir, name + QStringLiteral(".puz"), writePuz(source));
    // QVERIFY cannot be used here: it expands to a plain return, which a function returning
    // QString does not allow.
    if (!board.load(DocLnk(path)))
        qFatal("fixture refused");
    return path;
}

// Square 1, the middle of the top row, points to table entry 0, so its solution is ACE instead of
// A and the top word reads C, ACE, T.
PuzSource rebusSource()
{
    PuzSource source = puzFromRows(catRows);
    source.rebusMap = {{1, 0}};
    source.rebusTable = {{0, QStringLiteral("ACE")}};
    return source;
}

// The same grid with its solution scrambled under a key; 1234 is the key the tests must type to
// unlock it.
PuzSource lockedSource()
{
    PuzSource source = puzFromRows(catRows);
    source.lockKey = 1234;
    return source;
}

// The pixels of column c, row r without the grid line at its left and top. With 20-pixel squares
// this is a 19 by 19 rectangle, so measurements never pick up the lines between squares.
QRect interior(Board &b, int c, int r)
{
    const int s = BoardProbe::cellSize(b);
    return QRect(BoardProbe::offsetX(b) + c * s + 1, BoardProbe::offsetY(b) + r * s + 1, s - 1,
                 s - 1);
}

// The smallest rectangle holding every pixel of the area that is not the fill colour.
QRect ink(const QImage &image, const QRect &area, const QColor &fill)
{
    // A null rectangle united with another gives the other, so the box starts from the first
    // differing pixel and stays empty when the area is all fill.
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.pixelColor(x, y) != fill)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

// Looks for an exact match, so pixels blended by smooth edges do not count; one pure pixel of the
// colour is enough.
bool hasColour(const QImage &image, const QRect &rect, const QColor &colour)
{
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            if (image.pixelColor(x, y) == colour)
                return true;
        }
    }
    return false;
}

QImage grab(Board &b)
{
    return boardDrawArea(b)->grab().toImage();
}

// Fills squares row by row from the top left, one character each, a space meaning empty. In the 3
// by 3 grid, index 4 is column 1, row 1. A nine-character string overwrites the whole grid,
// including any earlier fill; it must not be longer than the grid has squares.
void setEntries(Board &b, const QString &letters)
{
    changeEntries(b, [&](Grid &grid) {
        for (int i = 0; i < letters.size(); ++i)
            grid.cells[i].setEntry(letters.at(i));
    });
}

// Meant to run inside a dialog handler, while the dialog is open. The line edit cuts the text at
// its maxLength, so "c[ace]t" arrives whole only if the field takes at least seven characters.
void typeAndAccept(QWidget *dialog, const QString &text)
{
    dialog->findChild<QLineEdit *>(QStringLiteral("text"))->setText(text);
    dialog->findChild<QPushButton *>(QStringLiteral("ok"))->click();
}

// Reads the settings file directly, not through the board, to show what really reached the disk.
// Progress lies in numbered pairs: the slot whose NameN matches gives StateN. A missing file or an
// unknown name gives a null string.
QString savedState(const QString &name)
{
    QFile file(settingsFilePath());
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const QSettings::SettingsMap map = IniFile::parse(file.readAll());
    for (int i = 0; i < 10; ++i) {
        if (map.value(QStringLiteral("Settings/Name%1").arg(i)).toString() == name)
            return map.value(QStringLiteral("Settings/State%1").arg(i)).toString();
    }
    return QString();
}

} // namespace

// Each private slot is a test run by Qt Test, and a slot ending in _data supplies the rows for the
// test of the same name.
class TestPublished : public QObject
{
    Q_OBJECT
private slots:
    // Runs before each test and each data row. Progress and keys are stored by puzzle name, so
    // without separate settings a row that unlocked "locked" would leave it unlocked for the next
    // row, and no key prompt would appear.
    void init() { isolateSettings(); }
    void numbersKeepClearOfLetters_data();
    void numbersKeepClearOfLetters();
    void circlesShow_data();
    void circlesShow();
    void rebusTextFits();
    void labelsFollowTheSwitch();
    void rebusByWordDialog();
    void rebusByKeypad();
    void rebusBySquareEntry();
    void rebusByInsertKey();
    void noRebusNoSeveralLetters();
    void lockedCommands_data();
    void lockedCommands();
    void lockedAids_data();
    void lockedAids();
    void lockedGridAnnouncedWhenRight();
    void notesOnceAndInAbout();
    void fileFillAndStoredProgress();
    void showNumbersPreference();
};

void TestPublished::numbersKeepClearOfLetters_data()
{
    QTest::addColumn<QSize>("view");
    QTest::addColumn<int>("cellSize");
    // Three squares across 62 pixels get 20 whole pixels each, with 2 left over; 182 pixels give
    // 60 in the same way.
    QTest::newRow("smallest squares") << QSize(62, 62) << 20;
    QTest::newRow("large squares") << QSize(182, 182) << 60;
}

void TestPublished::numbersKeepClearOfLetters()
{
    QFETCH(QSize, view);
    QFETCH(int, cellSize);

    ShownBoard shown(view);
    shown.board.setShowNumbers(true);
    loadSource(shown.board, shown.dir, puzFromRows(catRows));
    // Refitting comes after loading, since the square size follows from the view and the loaded
    // grid together.
    shown.refit();
    Board &b = shown.board;
    QCOMPARE(BoardProbe::cellSize(b), cellSize);
    // (2, 1) starts no word: its letter alone; (1, 0) is numbered 2 and empty.
    setEntries(b, QStringLiteral("   W WWWW"));
    // Making word 0 current paints the top row yellow and leaves the rows below white. ink() must
    // be given the matching fill, or the whole square would count as ink.
    b.makeWordVisible(0);
    QImage image = grab(b);
    const QRect number = ink(image, interior(b, 1, 0), yellow);
    const QRect letter = ink(image, interior(b, 2, 1), white);
    QVERIFY(!number.isEmpty());
    QVERIFY(!letter.isEmpty());
    // The number sits in the top left corner, above the letter.
    const QRect square = interior(b, 1, 0);
    QVERIFY(number.right() < square.center().x());
    QVERIFY(number.bottom() < square.center().y());
    // The two squares lie in different rows, so both edges are compared as distances from the top
    // of their own square.
    QVERIFY2(number.bottom() - square.top() < letter.top() - interior(b, 2, 1).top(),
             qPrintable(QStringLiteral("number ends at %1, letter starts at %2")
                            .arg(number.bottom() - square.top())
                            .arg(letter.top() - interior(b, 2, 1).top())));
    // A numbered square with a letter shows both: the letter in the same place.
    const QRect both = ink(image, interior(b, 0, 1), white);
    // Moves both measured boxes onto square (0, 1) and expects their union. That square prints 4
    // while the measured number was 2, so any edge the number adds to the box must be the same for
    // both digits.
    QCOMPARE(both,
             number.translated(interior(b, 0, 1).topLeft() - square.topLeft()) |
                 letter.translated(interior(b, 0, 1).topLeft() - interior(b, 2, 1).topLeft()));

    // Off: no numbers, and the squares look as they do without printed numbers.
    b.setShowNumbers(false);
    image = grab(b);
    QVERIFY(ink(image, interior(b, 1, 0), yellow).isEmpty());
    ShownBoard plain(view);
    loadSource(plain.board, plain.dir, puzFromRows(catRows));
    plain.refit();
    setEntries(plain.board, QStringLiteral("   W WWWW"));
    plain.board.makeWordVisible(0);
    // The second board never has its numbers switched on. Comparing whole images shows that
    // switching off also restores letter size and position, not just that the digits are gone.
    QCOMPARE(image, grab(plain.board));
}

void TestPublished::circlesShow_data()
{
    QTest::addColumn<QSize>("view");
    QTest::newRow("smallest squares") << QSize(62, 62);
    QTest::newRow("large squares") << QSize(182, 182);
}

// Checks that circles survive each background they can lie on: the current word's yellow, plain
// white, a player's letter and a red hint letter.
void TestPublished::circlesShow()
{
    QFETCH(QSize, view);

    ShownBoard shown(view);
    PuzSource source = puzFromRows(catRows);
    source.circled = {0, 4, 8, 5}; // yellow, white, under a letter, under a hint letter
    loadSource(shown.board, shown.dir, source);
    shown.refit();
    Board &b = shown.board;
    setEntries(b, QStringLiteral("    R   T"));
    b.makeWordVisible(0);

    // The circle's leftmost point lies beside any centred letter.
    auto leftOfCircle = [&b](int c, int r) {
        const QRect square = interior(b, c, r);
        // Three by three pixels at the left edge, around mid-height, allow the outline to be a
        // pixel off.
        return QRect(square.left(), square.center().y() - 1, 3, 3);
    };
    QImage image = grab(b);
    QVERIFY(hasColour(image, leftOfCircle(0, 0), circleGrey));
    QVERIFY(hasColour(image, leftOfCircle(1, 1), circleGrey));
    QVERIFY(hasColour(image, leftOfCircle(2, 2), circleGrey));
    // Square 7 is not circled and serves as the control: grey must not turn up there from anything
    // else.
    QVERIFY(!hasColour(image, interior(b, 1, 2), circleGrey));
    // Each circled square's letter still shows.
    QVERIFY(!ink(image, interior(b, 1, 1).adjusted(4, 4, -4, -4), white).isEmpty());

    b.hint();
    image = grab(b);
    QVERIFY(hasColour(image, leftOfCircle(2, 1), circleGrey));
    // Square 5 was left empty, so the hint has room to show its letter in red; circle and letter
    // must both be visible.
    QVERIFY(hasColour(image, interior(b, 2, 1), red));
}

void TestPublished::rebusTextFits()
{
    ShownBoard shown(QSize(62, 62));
    loadSource(shown.board, shown.dir, rebusSource());
    shown.refit();
    Board &b = shown.board;
    b.solve();
    QCOMPARE(b.grid().cell(1, 0).entryText(), QStringLiteral("ACE"));
    const QImage image = grab(b);
    const QRect rebus = ink(image, interior(b, 1, 0), yellow);
    const QRect single = ink(image, interior(b, 0, 0), yellow);
    // Three letters, made small enough to stay inside their square.
    QVERIFY(rebus.width() > single.width());
    QVERIFY(interior(b, 1, 0).adjusted(0, 0, -1, -1).contains(rebus));
}

// With the switch off, labels count the words in list order; with it on, they give the printed
// number and direction. The second word, down from square 1, changes from "2:" to "1 Down:". The
// list must follow at once, without reloading.
void TestPublished::labelsFollowTheSwitch()
{
    PlayBoard b;
    QVERIFY(b.load(catRows));
    QCOMPARE(b.wordList()->itemText(1), QStringLiteral("2: Clue 2"));
    b.board.setShowNumbers(true);
    QCOMPARE(b.wordList()->itemText(0), QStringLiteral("1 Across: Clue 1"));
    QCOMPARE(b.wordList()->itemText(1), QStringLiteral("1 Down: Clue 2"));
    QCOMPARE(b.wordList()->itemText(5), QStringLiteral("5 Across: Clue 6"));
    b.board.setShowNumbers(false);
    QCOMPARE(b.wordList()->itemText(1), QStringLiteral("2: Clue 2"));

    // Arrow-words have no printed numbers.
    b.board.setShowNumbers(true);
    const QString tpz = writeFixture(b.dir, QStringLiteral("arrows.tpz"),
                                     "3,3\n0,0/ES/RAT=Rodent\n0,0/SE/BAD=Not good\n");
    QVERIFY(b.board.load(DocLnk(tpz)));
    // The switch is still on here, yet the label keeps the running count.
    QCOMPARE(b.wordList()->itemText(1), QStringLiteral("2: Not good"));
}

// Input method 0 asks for a whole word in one dialog. Brackets group letters into one square:
// "c[ace]t" is C, ACE, T, three squares from seven characters, with lower case raised to capitals.
void TestPublished::rebusByWordDialog()
{
    PlayBoard b;
    b.board.setInputMethod(0);
    loadSource(b.board, b.dir, rebusSource());
    ModalDriver driver;
    driver.expect([](QWidget *w) { typeAndAccept(w, QStringLiteral("c[ace]t")); });
    b.longClick(b.at(0, 0), b.at(0, 0));
    QCOMPARE(b.board.grid().cell(1, 0).entryText(), QStringLiteral("ACE"));
    QCOMPARE(b.entry(2, 0), QChar(u'T'));

    // The dialog shows the group again, and a text longer than the word fits for it.
    driver.expect([](QWidget *w) {
        QLineEdit *edit = w->findChild<QLineEdit *>(QStringLiteral("text"));
        QCOMPARE(edit->text(), QStringLiteral("C[ACE]T"));
        QVERIFY(edit->maxLength() >= 7);
    });
    b.longClick(b.at(0, 0), b.at(0, 0));
    QVERIFY(driver.allHandled());
    QVERIFY(driver.unexpected.isEmpty());
}

// Input method 1 opens a keypad for one square. Its extra button leads to a second dialog for the
// text, so two handlers are queued in the order the dialogs appear.
void TestPublished::rebusByKeypad()
{
    PlayBoard b;
    b.board.setInputMethod(1);
    loadSource(b.board, b.dir, rebusSource());
    ModalDriver driver;
    driver.expect([](QWidget *w) {
        w->findChild<QPushButton *>(QStringLiteral("several_letters"))->click();
    });
    driver.expect([](QWidget *w) {
        // The square is counted from 1 within the word, so column 1 of the top row is square 2. If
        // the comparison fails, it returns from the handler and nothing is typed.
        QCOMPARE(w->findChild<QLabel *>(QStringLiteral("prompt"))->text(),
                 QStringLiteral("Enter the letters for square 2 of\n1: Clue 1"));
        typeAndAccept(w, QStringLiteral("Ace"));
    });
    b.longClick(b.at(1, 0), b.at(1, 0));
    QVERIFY(driver.allHandled());
    QCOMPARE(b.board.grid().cell(1, 0).entryText(), QStringLiteral("ACE"));
    QVERIFY(b.board.grid().cell(1, 0).isRight());
}

void TestPublished::rebusBySquareEntry()
{
    // With letter rotation, the square pressed last takes its letters from the Game menu.
    PlayBoard b;
    b.board.setInputMethod(2);
    loadSource(b.board, b.dir, rebusSource());
    // Only the rebus square is left empty, so filling it completes the grid and brings up the
    // message expected second. The spaces in "A C E" are dropped on entry.
    setEntries(b.board, QStringLiteral("C TOREWET"));
    b.click(b.at(1, 0));
    ModalDriver driver;
    driver.expect([](QWidget *w) { typeAndAccept(w, QStringLiteral("A C E")); });
    driver.expect([](QWidget *w) {
        auto *box = qobject_cast<QMessageBox *>(w);
        QVERIFY(box);
        QVERIFY(box->text().startsWith(QStringLiteral("You solved the puzzle")));
    });
    b.board.squareEntry();
    QVERIFY(driver.allHandled());
    QCOMPARE(b.board.grid().cell(1, 0).entryText(), QStringLiteral("ACE"));
    QVERIFY(b.board.grid().solvedPuzzle());

    // One letter rotated into the square replaces the rebus whole.
    b.board.requestRotateEntry(1, 0, 1);
    QCOMPARE(b.board.grid().cell(1, 0).entryText(), QStringLiteral("B"));
}

void TestPublished::rebusByInsertKey()
{
    // Keyboard play: a tap puts the cursor on the square, Insert asks for its letters.
    PlayBoard b;
    loadSource(b.board, b.dir, rebusSource());
    b.click(b.at(1, 0));
    b.click(b.at(1, 0)); // back to the across word, where the cursor stays
    ModalDriver driver;
    driver.expect([](QWidget *w) {
        QCOMPARE(w->findChild<QLabel *>(QStringLiteral("prompt"))->text(),
                 QStringLiteral("Enter the letters for square 2 of\n1: Clue 1"));
        typeAndAccept(w, QStringLiteral("ace"));
    });
    QTest::keyClick(b.area(), Qt::Key_Insert);
    QVERIFY(driver.allHandled());
    QCOMPARE(b.board.grid().cell(1, 0).entryText(), QStringLiteral("ACE"));
    // Typing one letter over it replaces the rebus whole (the cursor went on to the next
    // square after the entry).
    QTest::keyClick(b.area(), Qt::Key_Left);
    QTest::keyClick(b.area(), Qt::Key_B);
    QCOMPARE(b.board.grid().cell(1, 0).entryText(), QStringLiteral("B"));
}

// With no rebus in the file, the keypad lacks the extra button, and neither the menu command nor
// Insert may open a dialog.
void TestPublished::noRebusNoSeveralLetters()
{
    PlayBoard b;
    b.board.setInputMethod(1);
    QVERIFY(b.load(catRows));
    ModalDriver driver;
    driver.expect([](QWidget *w) {
        QVERIFY(!w->findChild<QPushButton *>(QStringLiteral("several_letters")));
    });
    b.longClick(b.at(1, 0), b.at(1, 0));
    b.board.squareEntry();
    QTest::keyClick(b.area(), Qt::Key_Insert);
    // Lets the event loop run for a moment, so that a dialog opened late would still be caught as
    // unexpected.
    QTest::qWait(20);
    QVERIFY(driver.allHandled());
    QVERIFY(driver.unexpected.isEmpty());
}

namespace {

// The question for the key of the puzzle "locked", answered with `key`.
void expectKeyPrompt(ModalDriver &driver, const QString &key)
{
    driver.expect([key](QWidget *w) {
        QCOMPARE(w->findChild<QLabel *>(QStringLiteral("prompt"))->text(),
                 QStringLiteral("The solution of locked is locked.\n"
                                "Enter its four-digit key to unlock it:"));
        typeAndAccept(w, key);
    });
}

} // namespace

void TestPublished::lockedCommands_data()
{
    QTest::addColumn<bool>("solve"); // false: Hint
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("unlocked");

    QTest::newRow("solve, right key") << true << "1234" << true;
    QTest::newRow("solve, wrong key") << true << "4321" << false;
    QTest::newRow("solve, not a number") << true << "12a4" << false;
    QTest::newRow("hint, right key") << false << "1234" << true;
    QTest::newRow("hint, wrong key") << false << "1235" << false;
}

// Solve and Hint both need the solution, so on a locked puzzle they ask for the key first. A wrong
// or non-numeric key brings a refusal and must leave solution, lock, hint and progress untouched.
void TestPublished::lockedCommands()
{
    QFETCH(bool, solve);
    QFETCH(QString, key);
    QFETCH(bool, unlocked);

    PlayBoard b;
    loadSource(b.board, b.dir, lockedSource(), QStringLiteral("locked"));
    // A copy taken before the command, so that later changes to the board's grid do not reach it.
    const QList<Cell> before = b.board.grid().cells;
    ModalDriver driver;
    expectKeyPrompt(driver, key);
    if (!unlocked) {
        driver.expect([](QWidget *w) {
            auto *box = qobject_cast<QMessageBox *>(w);
            QVERIFY(box);
            QCOMPARE(box->text(),
                     QStringLiteral("This key does not unlock the solution of\nlocked"));
            QCOMPARE(box->textFormat(), Qt::PlainText);
        });
    }
    if (solve)
        b.board.solve();
    else
        b.board.hint();
    QVERIFY(driver.allHandled());
    QVERIFY(driver.unexpected.isEmpty());

    const Grid &grid = b.board.grid();
    QCOMPARE(grid.locked, !unlocked);
    if (!unlocked) {
        for (int i = 0; i < before.size(); ++i)
            QCOMPARE(grid.cells.at(i).solution, before.at(i).solution);
        QVERIFY(!BoardProbe::hintShown(b.board));
        QCOMPARE(b.board.getState(), QStringLiteral(".........,0"));
        return;
    }
    QCOMPARE(grid.answer(0), QStringLiteral("CAT"));
    // Unlocking only restores the solution. Solve then fills the grid, while Hint shows letters
    // without entering them, so exactly one of the two checks is true in each row.
    QCOMPARE(grid.solvedPuzzle(), solve);
    QCOMPARE(BoardProbe::hintShown(b.board), !solve);
    // The key is kept with the progress: the puzzle opens unlocked.
    QVERIFY(savedState(QStringLiteral("locked")).endsWith(QStringLiteral(";key=1234")));
    QVERIFY(b.board.load(DocLnk(b.dir.filePath(QStringLiteral("locked.puz")))));
    QVERIFY(!b.board.grid().locked);
}

void TestPublished::lockedAids_data()
{
    QTest::addColumn<bool>("reveal"); // false: Check word
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("unlocked");

    QTest::newRow("check, right key") << false << "1234" << true;
    QTest::newRow("check, wrong key") << false << "4321" << false;
    QTest::newRow("reveal, right key") << true << "1234" << true;
    QTest::newRow("reveal, wrong key") << true << "1235" << false;
}

// Check word and Reveal word go through the same key prompt. The current word starts as blank, X,
// blank, so the X is wrong against the A of CAT and gives both commands something to act on.
void TestPublished::lockedAids()
{
    QFETCH(bool, reveal);
    QFETCH(QString, key);
    QFETCH(bool, unlocked);

    PlayBoard b;
    loadSource(b.board, b.dir, lockedSource(), QStringLiteral("locked"));
    b.setCurrent(0);
    changeEntries(b.board, [](Grid &grid) { grid.cells[1].setEntry(QChar(u'X')); });
    ModalDriver driver;
    expectKeyPrompt(driver, key);
    if (!unlocked)
        driver.expect([](QWidget *w) { QVERIFY(qobject_cast<QMessageBox *>(w)); });
    if (reveal)
        b.board.revealWord();
    else
        b.board.checkWord();
    QVERIFY(driver.allHandled());
    QVERIFY(driver.unexpected.isEmpty());

    const Grid &grid = b.board.grid();
    QCOMPARE(grid.locked, !unlocked);
    if (!unlocked) {
        // After a refused key, a mark would give away whether the X is right, so none may be set.
        QVERIFY(grid.marks.isEmpty());
        QCOMPARE(grid.getText(0), QStringLiteral(" X "));
        return;
    }
    if (reveal) {
        QCOMPARE(grid.getText(0), QStringLiteral("CAT"));
        QCOMPARE(grid.marksAt(1), quint8(MarkRevealed));
    } else {
        QCOMPARE(grid.getText(0), QStringLiteral(" X "));
        // A wrong letter gets two marks, one for being wrong now and one recording that it was.
        // The empty square 0 gets none: check judges only what was entered.
        QCOMPARE(grid.marksAt(1), quint8(MarkWrong | MarkWasWrong));
        QCOMPARE(grid.marksAt(0), quint8(0));
    }
}

// Completing a locked puzzle correctly is announced without a key. CAT goes in first and must not
// count as solved, because the bottom row is still empty; WET, word 5, completes it.
void TestPublished::lockedGridAnnouncedWhenRight()
{
    PlayBoard b;
    b.board.setInputMethod(0);
    loadSource(b.board, b.dir, lockedSource());
    setEntries(b.board, QStringLiteral("   ORE   "));
    // The last words typed in complete the real solution, which the key was never given for.
    ModalDriver driver;
    driver.expect([](QWidget *w) { typeAndAccept(w, QStringLiteral("CAT")); });
    b.longClick(b.at(0, 0), b.at(0, 0));
    QVERIFY(!b.board.grid().solvedPuzzle());
    b.setCurrent(5);
    driver.expect([](QWidget *w) { typeAndAccept(w, QStringLiteral("WET")); });
    driver.expect([](QWidget *w) {
        auto *box = qobject_cast<QMessageBox *>(w);
        QVERIFY(box);
        QVERIFY(box->text().startsWith(QStringLiteral("You solved the puzzle")));
    });
    b.longClick(b.at(0, 2), b.at(0, 2));
    QVERIFY(driver.allHandled());
    // The puzzle stays locked even after the announcement: recognising a right grid does not
    // unlock it.
    QVERIFY(b.board.grid().locked);
}

// Notes appear once after the first opening, and remain readable in the About box below a blank
// line. The file's CR LF line ends become single newlines.
void TestPublished::notesOnceAndInAbout()
{
    PlayBoard b;
    PuzSource source = puzFromRows(catRows);
    source.notes = QStringLiteral("PLEASE SEE NOTEPAD\r\nBefore solving");
    const QString path = loadSource(b.board, b.dir, source, QStringLiteral("noted"));
    const QString notes = QStringLiteral("PLEASE SEE NOTEPAD\nBefore solving");

    const SeenModal shown = runAnsweringModal([&] { b.board.showPendingNotes(); });
    QVERIFY(shown.seen);
    QCOMPARE(shown.title, QStringLiteral("Notes on noted"));
    QCOMPARE(shown.text, notes);
    // Plain text keeps anything in the file's notes that resembles markup from being interpreted.
    QCOMPARE(shown.format, Qt::PlainText);
    QVERIFY(!runAnsweringModal([&] { b.board.showPendingNotes(); }).seen);

    const SeenModal about = runAnsweringModal([&] { b.board.about(); });
    QCOMPARE(about.text, QStringLiteral("Title\nAuthor\nNotice\n\n") + notes);

    // Opened again with saved progress: no notes by themselves.
    QVERIFY(b.board.load(DocLnk(path)));
    QVERIFY(!runAnsweringModal([&] { b.board.showPendingNotes(); }).seen);
}

void TestPublished::fileFillAndStoredProgress()
{
    PlayBoard b;
    PuzSource source = rebusSource();
    source.playerRows = QStringList{"C-T", "---", "-E-"};
    source.rebusFill = {{1, QStringLiteral("ACE")}};
    const QString path = loadSource(b.board, b.dir, source, QStringLiteral("filled"));
    // One character per square, a dot for empty. Square 1 shows A, the first letter of its rebus,
    // and the full text follows as r1=ACE; the dash at that place in the rows does not win over
    // the rebus fill.
    QCOMPARE(b.board.getState(), QStringLiteral("CAT....E.,0;r1=ACE"));

    // Once the player has progress of their own, it wins over the file's.
    setEntries(b.board, QStringLiteral("  X      "));
    QVERIFY(b.board.writeConfig());
    QVERIFY(b.board.load(DocLnk(path)));
    QCOMPARE(b.board.getState(), QStringLiteral("..X......,0"));
}

void TestPublished::showNumbersPreference()
{
    {
        Kvadrel window;
        QAction *action = window.findChild<QAction *>(QStringLiteral("show_numbers"));
        QVERIFY(action && action->isCheckable());
        QVERIFY(action->isChecked()); // on without a settings file
        action->trigger();
    }
    QFile file(settingsFilePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(IniFile::parse(file.readAll()).value(QStringLiteral("Settings/ShowNumbers")),
             QVariant(QStringLiteral("0")));
    file.close();

    Kvadrel window;
    QVERIFY(!window.findChild<QAction *>(QStringLiteral("show_numbers"))->isChecked());
    Board *board = window.findChild<Board *>();
    QTemporaryDir dir;
    loadSource(*board, dir, puzFromRows(catRows));
    // With numbers on, this label would be "1 Across: Clue 1", so it shows that the stored choice
    // reached the board and not just the menu item.
    QCOMPARE(boardWordList(*board)->itemText(0), QStringLiteral("1: Clue 1"));
}

// Supplies main(), which creates the application object and runs the tests. The moc output is
// included below because a Q_OBJECT class defined in a source file needs its generated code in the
// same unit.
QTEST_MAIN(TestPublished)
#include "tst_published.moc"
