// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/kvadrel.h"
#include "board/board.h"
#include "entrysupport.h"
#include "support/accessibilitylistener.h"
#include "support/boardfixture.h"
#include "support/boardprobe.h"
#include "support/fixtures.h"
#include "support/modal.h"
#include "puzzle/rotation.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

// The solving aids as a player uses them on the board: check, reveal, pencil, the
// automatic check, the solving time and the pause.
class TestSolvingPlay : public QObject
{
    Q_OBJECT
private slots:
    void init() { isolateSettings(); }
    void checkCorrectRevealPencil();
    void autoCheck();
    void eachEntryWayFollowsTheAids_data();
    void eachEntryWayFollowsTheAids();
    void letterWithAnAidCopiesNoGrid();
    void markOfAnEntryIsSavedSoon_data();
    void markOfAnEntryIsSavedSoon();
    void autoCheckOfSteppedLetters_data();
    void autoCheckOfSteppedLetters();
    void checkPuzzleSays_data();
    void checkPuzzleSays();
    void clockRunsOnlyWhilePlayed();
    void pauseCoversAndBlocks();
    void fileMarksPainted();
    void windowTimeAndPreference();
};

namespace {

// CAT / O.E / WET: CAT and WET across, COW and TEW down.
const QStringList rows{"CAT", "O.E", "WET"};

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The texts of the alerts a screen reader is given.
class AlertListener : public AccessibilityListener
{
public:
    QStringList alerts;

protected:
    void note(QAccessibleEvent *event) override
    {
        if (event->type() == QAccessible::Alert && event->accessibleInterface())
            alerts << event->accessibleInterface()->text(QAccessible::Name);
    }
};

class AidBoard : public PlayBoard
{
public:
    AidBoard()
    {
        board.activateWindow();
        if (!QTest::qWaitForWindowActive(&board))
            qFatal("board window not active");
        BoardProbe::clock(board).setSource([this] { return now; });
    }
    void type(const QString &keys)
    {
        area()->setFocus();
        QTest::keyClicks(area(), keys);
    }
    quint8 marks(int square) const { return board.grid().marksAt(square); }
    // The index of the across word on the bottom row.
    int bottomWord() const
    {
        const Grid &grid = board.grid();
        for (int i = 0; i < grid.numWords; ++i) {
            if (grid.words.at(i).across && grid.words.at(i).y == 2)
                return i;
        }
        return -1;
    }
    QString squareName()
    {
        QAccessibleInterface *grid = QAccessible::queryAccessibleInterface(area());
        return grid->child(0) ? grid->child(0)->text(QAccessible::Name) : QString();
    }
    qint64 now = 0;
};

// The ways a player enters a letter into one square.
enum class EntryPath { Typed, Keypad, Stepped, SeveralLetters, WordDialog };

// Enters the letter into the square (1, 0), the A of CAT, the way given.
void enterLetter(AidBoard &b, EntryPath path, QChar letter)
{
    const QPoint square = b.at(1, 0);
    ModalDriver driver;
    auto answerWith = [&](const QString &text) {
        driver.expect([text](QWidget *w) {
            w->findChild<QLineEdit *>(QStringLiteral("text"))->setText(text);
            w->findChild<QPushButton *>(QStringLiteral("ok"))->click();
        });
    };
    switch (path) {
    case EntryPath::Typed:
        b.click(square);
        b.type(QString(letter).toLower());
        break;
    case EntryPath::Keypad:
        b.board.setInputMethod(1);
        driver.expect([letter](QWidget *w) {
            QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, letter.toLower().toLatin1());
        });
        b.longClick(square, square);
        break;
    case EntryPath::Stepped: {
        // Stepped forward until it holds the letter: a full round when it holds it already.
        b.board.setInputMethod(2);
        const QPoint lower = b.at(1, 0, 0, BoardProbe::cellSize(b.board) / 4);
        QChar held = b.entry(1, 0);
        b.press(lower);
        do {
            held = rotatedLetter(held, true);
            b.board.timeout();
        } while (held != letter);
        b.release(lower);
        break;
    }
    case EntryPath::SeveralLetters:
        b.click(square);
        b.area()->setFocus();
        answerWith(QString(letter));
        QTest::keyClick(b.area(), Qt::Key_Insert);
        break;
    case EntryPath::WordDialog: {
        b.board.setInputMethod(0);
        QString word = b.board.grid().getText(0);
        word[1] = letter;
        answerWith(word);
        b.longClick(square, square);
        break;
    }
    }
    QVERIFY(driver.allHandled());
    QVERIFY(driver.unexpected.isEmpty());
}

// The squares other than (1, 0) that carry a mark.
int otherMarkedSquares(const AidBoard &b)
{
    int marked = 0;
    for (int i = 0; i < b.board.grid().cells.size(); ++i)
        marked += i != 1 && b.marks(i) != 0;
    return marked;
}

} // namespace

Q_DECLARE_METATYPE(EntryPath)

void TestSolvingPlay::checkCorrectRevealPencil()
{
    AidBoard b;
    QVERIFY(b.load(rows));
    b.setCurrent(0);
    b.type(QStringLiteral("xax"));
    QCOMPARE(b.board.grid().getText(0), QStringLiteral("XAX"));
    QVERIFY(b.board.grid().marks.isEmpty());

    b.board.checkWord();
    QCOMPARE(b.marks(0), quint8(MarkWrong | MarkWasWrong));
    QCOMPARE(b.marks(1), quint8(0));
    QCOMPARE(b.marks(2), quint8(MarkWrong | MarkWasWrong));

    // Corrected: the wrong mark goes, the was-wrong one stays.
    QTest::keyClick(b.area(), Qt::Key_Home);
    b.type(QStringLiteral("c"));
    QCOMPARE(b.board.grid().cell(0, 0).entry, QChar(u'C'));
    QCOMPARE(b.marks(0), quint8(MarkWasWrong));
    QCOMPARE(b.marks(2), quint8(MarkWrong | MarkWasWrong));
    QCOMPARE(b.board.keyboardCursor().x, 1);
    QVERIFY2(b.squareName().startsWith(QStringLiteral("Square 2 of 3: A")),
             qPrintable(b.squareName()));

    // Reveal the letter at the cursor's square after stepping onto the wrong one.
    b.type(QStringLiteral("a"));
    QCOMPARE(b.board.keyboardCursor().x, 2);
    QVERIFY2(b.squareName().endsWith(QStringLiteral(": X, wrong")), qPrintable(b.squareName()));
    b.board.revealLetter();
    QCOMPARE(b.board.grid().cell(2, 0).entry, QChar(u'T'));
    QCOMPARE(b.marks(2), quint8(MarkRevealed | MarkWasWrong));
    QVERIFY(b.board.canUndo());
    QVERIFY2(b.squareName().endsWith(QStringLiteral(": T, revealed")), qPrintable(b.squareName()));
    // Undo takes the letter and its mark back.
    b.board.undo();
    QCOMPARE(b.board.grid().cell(2, 0).entry, QChar(u'X'));
    QCOMPARE(b.marks(2), quint8(MarkWrong | MarkWasWrong));
    b.board.revealWord();
    QCOMPARE(b.board.grid().getText(0), QStringLiteral("CAT"));
    QCOMPARE(b.marks(1), quint8(0)); // it was right

    // Pencil: the next word's letters are pencilled until written in pen.
    b.board.setPencil(true);
    b.setCurrent(b.bottomWord());
    b.type(QStringLiteral("wet"));
    QCOMPARE(b.marks(6), quint8(MarkPencil));
    QCOMPARE(b.marks(8), quint8(MarkPencil));
    QTest::keyClick(b.area(), Qt::Key_End);
    QCOMPARE(b.squareName(), QStringLiteral("Square 3 of 3: T, pencil"));
    b.board.setPencil(false);
    b.type(QStringLiteral("t"));
    QCOMPARE(b.marks(8), quint8(0));
    QTest::keyClick(b.area(), Qt::Key_End);
    QCOMPARE(b.squareName(), QStringLiteral("Square 3 of 3: T"));

    // All of it is in the progress and comes back.
    const QString state = b.board.getState();
    QCOMPARE(state, QStringLiteral("CAT...WET,%1;m=0:10,2:50,6:1,7:1").arg(b.bottomWord()));
    QVERIFY(b.board.writeConfig());
    AidBoard again;
    QVERIFY(again.load(rows));
    QCOMPARE(again.board.grid().marks, b.board.grid().marks);
}

void TestSolvingPlay::autoCheck()
{
    AidBoard b;
    QVERIFY(b.load(rows));
    b.board.setAutoCheck(true);
    b.setCurrent(0);
    b.type(QStringLiteral("cxt"));
    QCOMPARE(b.marks(0), quint8(0));
    QCOMPARE(b.marks(1), quint8(MarkWrong | MarkWasWrong));
    QCOMPARE(b.marks(2), quint8(0));
    b.board.setAutoCheck(false);
    b.type(QStringLiteral("\b\bq"));
    QCOMPARE(b.marks(1), quint8(MarkWasWrong));
}

void TestSolvingPlay::eachEntryWayFollowsTheAids_data()
{
    QTest::addColumn<EntryPath>("path");
    // What the same letter written again in pencil leaves: a dialog for the word that
    // changes none of its letters writes no square.
    QTest::addColumn<quint8>("rewritten");
    // What a checked wrong letter written again in pen leaves: the wrong mark goes only
    // when the letter changed, as it does on the way round when stepped.
    QTest::addColumn<quint8>("wrongRewritten");
    const quint8 pencilled = MarkPencil | MarkWasWrong;
    const quint8 wrong = MarkWrong | MarkWasWrong;
    QTest::newRow("typed") << EntryPath::Typed << pencilled << wrong;
    QTest::newRow("keypad") << EntryPath::Keypad << pencilled << wrong;
    QTest::newRow("stepped") << EntryPath::Stepped << pencilled << quint8(MarkWasWrong);
    QTest::newRow("several letters") << EntryPath::SeveralLetters << pencilled << wrong;
    QTest::newRow("word dialog") << EntryPath::WordDialog << quint8(MarkWasWrong) << wrong;
}

void TestSolvingPlay::eachEntryWayFollowsTheAids()
{
    QFETCH(EntryPath, path);
    QFETCH(quint8, rewritten);
    QFETCH(quint8, wrongRewritten);
    AidBoard b;
    if (path == EntryPath::SeveralLetters) {
        // The dialog for several letters is there in a puzzle with a rebus square only.
        PuzSource source = puzFromRows(rows);
        source.rebusMap = {{8, 0}};
        source.rebusTable = {{0, QStringLiteral("TEA")}};
        QVERIFY(b.board.load(
            DocLnk(writeFixture(b.dir, QStringLiteral("rebus.puz"), writePuz(source)))));
    } else {
        QVERIFY(b.load(rows));
    }
    b.setCurrent(0);
    b.board.setPencil(true);
    b.board.setAutoCheck(true);

    // A wrong guess in pencil: pencilled and checked wrong.
    enterLetter(b, path, u'X');
    QCOMPARE(b.entry(1, 0), QChar(u'X'));
    QCOMPARE(b.marks(1), quint8(MarkPencil | MarkWrong | MarkWasWrong));
    // The right letter in pen: the pencil and the wrong mark go.
    b.board.setPencil(false);
    enterLetter(b, path, u'A');
    QCOMPARE(b.entry(1, 0), QChar(u'A'));
    QCOMPARE(b.marks(1), quint8(MarkWasWrong));
    // The same letter again in pencil.
    b.board.setPencil(true);
    enterLetter(b, path, u'A');
    QCOMPARE(b.marks(1), rewritten);
    // No other square was written or marked.
    QCOMPARE(b.board.grid().getText(0), QStringLiteral(" A "));
    QCOMPARE(otherMarkedSquares(b), 0);
    // A wrong letter in pen, unchecked as it goes in, then checked, then written again.
    b.board.setPencil(false);
    b.board.setAutoCheck(false);
    enterLetter(b, path, u'X');
    QCOMPARE(b.marks(1), quint8(MarkWasWrong));
    b.board.checkWord();
    QCOMPARE(b.marks(1), quint8(MarkWrong | MarkWasWrong));
    enterLetter(b, path, u'X');
    QCOMPARE(b.entry(1, 0), QChar(u'X'));
    QCOMPARE(b.marks(1), wrongRewritten);
    QCOMPARE(otherMarkedSquares(b), 0);
    QVERIFY(b.board.getState().contains(QStringLiteral(";m=1:%1").arg(wrongRewritten, 0, 16)));
}

void TestSolvingPlay::letterWithAnAidCopiesNoGrid()
{
    // A letter costs its square, not the grid, while an aid is in use: the squares are not
    // copied again at each one (the first entry may copy them once).
    AidBoard b;
    QVERIFY(b.load(rows));
    b.board.setAutoCheck(true);
    b.board.setPencil(true);
    b.setCurrent(0);
    b.type(QStringLiteral("c"));
    const Cell *squares = b.board.grid().cells.constData();
    for (const QString &keys : {QStringLiteral("x"), QStringLiteral("\b"), QStringLiteral("a")}) {
        b.type(keys);
        QCOMPARE(b.board.grid().cells.constData(), squares);
    }
    const QPoint lower = b.at(2, 0, 0, BoardProbe::cellSize(b.board) / 4);
    b.board.setInputMethod(2);
    b.press(lower);
    b.board.timeout();
    b.release(lower);
    QCOMPARE(b.board.grid().cells.constData(), squares);
    QCOMPARE(b.board.grid().getText(0), QStringLiteral("CAA"));
    QCOMPARE(b.marks(0), quint8(MarkPencil));
    QCOMPARE(b.marks(1), quint8(MarkPencil | MarkWasWrong));
    QCOMPARE(b.marks(2), quint8(MarkPencil | MarkWrong | MarkWasWrong));
}

void TestSolvingPlay::markOfAnEntryIsSavedSoon_data()
{
    QTest::addColumn<EntryPath>("path");
    QTest::addColumn<bool>("pencil");
    QTest::addColumn<QChar>("letter"); // saved in pen, then written again
    QTest::addColumn<quint8>("marks");
    const quint8 wrong = MarkWrong | MarkWasWrong;
    QTest::newRow("typed in pencil")
        << EntryPath::Typed << true << QChar(u'A') << quint8(MarkPencil);
    QTest::newRow("typed, checked") << EntryPath::Typed << false << QChar(u'X') << wrong;
    QTest::newRow("keypad in pencil")
        << EntryPath::Keypad << true << QChar(u'A') << quint8(MarkPencil);
    QTest::newRow("stepped round, checked") << EntryPath::Stepped << false << QChar(u'X') << wrong;
}

void TestSolvingPlay::markOfAnEntryIsSavedSoon()
{
    // A mark that an entry gives is progress to save soon, as a letter is, even where the
    // letter is the saved one.
    QFETCH(EntryPath, path);
    QFETCH(bool, pencil);
    QFETCH(QChar, letter);
    QFETCH(quint8, marks);
    AidBoard b;
    QVERIFY(b.load(rows));
    b.setCurrent(0);
    enterLetter(b, EntryPath::Typed, letter);
    QVERIFY(b.board.writeConfig());
    auto *saveTimer = b.board.findChild<QTimer *>(QStringLiteral("save_timer"));
    QVERIFY(!saveTimer->isActive());
    b.board.setPencil(pencil);
    b.board.setAutoCheck(!pencil);
    enterLetter(b, path, letter);
    QCOMPARE(b.entry(1, 0), letter);
    QCOMPARE(b.marks(1), marks);
    QVERIFY(saveTimer->isActive());
}

void TestSolvingPlay::autoCheckOfSteppedLetters_data()
{
    QTest::addColumn<int>("steps"); // from blank: A, B, ...
    QTest::addColumn<quint8>("marks");
    QTest::newRow("stops at the right letter, past none") << 1 << quint8(0);
    QTest::newRow("stops past it, at a wrong one") << 2 << quint8(MarkWrong | MarkWasWrong);
    QTest::newRow("stops back at it after a full round") << 28 << quint8(0);
}

void TestSolvingPlay::autoCheckOfSteppedLetters()
{
    QFETCH(int, steps);
    QFETCH(quint8, marks);
    AidBoard b;
    QVERIFY(b.load(rows));
    b.board.setAutoCheck(true);
    b.board.setInputMethod(2);
    b.setCurrent(0);
    // Held in the lower half of the A square: its letter steps forward while held.
    const QPoint lower = b.at(1, 0, 0, BoardProbe::cellSize(b.board) / 4);
    b.press(lower);
    for (int i = 0; i < steps; ++i)
        b.board.timeout();
    QCOMPARE(b.marks(1), quint8(0)); // nothing while it steps
    b.release(lower);
    QCOMPARE(b.marks(1), marks);
}

void TestSolvingPlay::checkPuzzleSays_data()
{
    QTest::addColumn<QString>("word0");
    QTest::addColumn<QString>("said");
    QTest::newRow("none") << "CA"
                          << "No wrong letters";
    QTest::newRow("one") << "CX"
                         << "1 wrong letter";
    QTest::newRow("three") << "XXX"
                           << "3 wrong letters";
}

void TestSolvingPlay::checkPuzzleSays()
{
    QFETCH(QString, word0);
    QFETCH(QString, said);
    AidBoard b;
    QVERIFY(b.load(rows));
    b.setCurrent(0);
    b.type(word0.toLower());
    AlertListener listener;
    b.board.checkPuzzle();
    auto *line = b.board.findChild<QLabel *>(QStringLiteral("entry_help"));
    QCOMPARE(line->text(), said);
    QCOMPARE(listener.alerts, QStringList{said});
    QVERIFY(!line->isHidden());
    // Until the next entry.
    b.type(QStringLiteral("\b"));
    QVERIFY(line->text() != said);
}

void TestSolvingPlay::clockRunsOnlyWhilePlayed()
{
    AidBoard b;
    QVERIFY(b.load(rows));
    QSignalSpy shown(&b.board, &Board::solvingTimeChanged);
    b.now += 65'400;
    BoardProbe::clockTick(b.board);
    QCOMPARE(shown.last().at(0).toInt(), 65);
    QCOMPARE(b.board.solvingSeconds(), 65);

    // Paused, the time stands still.
    b.board.setPaused(true);
    b.now += 100'000;
    QCOMPARE(b.board.solvingSeconds(), 65);
    b.board.setPaused(false);
    b.now += 1'000;
    QCOMPARE(b.board.solvingSeconds(), 66);

    // Hidden, too.
    b.board.hide();
    b.now += 100'000;
    QCOMPARE(b.board.solvingSeconds(), 66);
    b.board.show();
    b.board.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&b.board));
    QVERIFY(b.board.getState().endsWith(QStringLiteral(";t=66")));

    // Solved, it stops, and the message says how long it took.
    changeEntries(b.board, [](Grid &grid) {
        for (int i = 0; i < 8; ++i)
            grid.cells[i].setEntry(QStringLiteral("CATO.EWE").at(i));
    });
    b.setCurrent(b.bottomWord());
    b.area()->setFocus();
    QTest::keyClick(b.area(), Qt::Key_End);
    const SeenModal seen = runAnsweringModal([&] { b.type(QStringLiteral("t")); });
    QVERIFY(b.board.grid().solvedPuzzle());
    QCOMPARE(seen.text, QStringLiteral("You solved the puzzle\ntiny\nSolved in 1:06."));
    b.now += 50'000;
    QCOMPARE(b.board.solvingSeconds(), 66);
}

void TestSolvingPlay::pauseCoversAndBlocks()
{
    AidBoard b;
    QVERIFY(b.load(rows));
    b.setCurrent(0);
    b.type(QStringLiteral("c"));
    QSignalSpy paused(&b.board, &Board::pausedChanged);
    b.board.setPaused(true);
    QCOMPARE(paused.last().at(0).toBool(), true);
    QVERIFY(b.wordList()->isHidden());
    // No square is painted: no white, yellow or black letter pixel on the covered grid.
    const QImage picture = b.area()->grab().toImage();
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            QVERIFY(picture.pixel(x, y) != qRgb(255, 255, 255) &&
                    picture.pixel(x, y) != qRgb(255, 255, 0));
    // Entries cannot change: Reveal, Solve, Reset and rotation do nothing.
    b.board.revealWord();
    b.board.solve();
    b.board.reset();
    b.board.requestRotateEntry(1, 0, 1);
    QCOMPARE(b.board.grid().getText(0), QStringLiteral("C  "));
    // No entry dialog opens: each would show the clue.
    const SeenModal dialog = runAnsweringModal([&] {
        b.board.requestKeyEntry(nullptr);
        b.board.requestButtonEntry(1, 0);
        b.board.squareEntry();
    });
    QVERIFY(!dialog.seen);
    // A letter key only ends the pause.
    b.type(QStringLiteral("q"));
    QVERIFY(!b.board.isPaused());
    QCOMPARE(paused.last().at(0).toBool(), false);
    QCOMPARE(b.board.grid().getText(0), QStringLiteral("C  "));
    QVERIFY(!b.wordList()->isHidden());
    // A press on the covered grid ends it too, without choosing a word.
    b.setCurrent(0);
    b.board.setPaused(true);
    QTest::mouseClick(b.area(), Qt::LeftButton, {}, b.at(0, 2));
    QVERIFY(!b.board.isPaused());
    QCOMPARE(b.current(), 0);
}

void TestSolvingPlay::fileMarksPainted()
{
    AidBoard b;
    PuzSource source = puzFromRows(rows);
    source.marks = {{0, 0x40}, {2, 0x20}};
    b.board.load(DocLnk(writeFixture(b.dir, QStringLiteral("marked.puz"), writePuz(source))));
    const QImage picture = b.area()->grab().toImage();
    const int size = BoardProbe::cellSize(b.board);
    auto count = [&](int c, bool (*kind)(QRgb)) {
        int n = 0;
        const QRect square = b.board.squareRect(c, 0);
        for (int y = square.top(); y <= square.bottom(); ++y)
            for (int x = square.left(); x <= square.right(); ++x)
                n += kind(picture.pixel(x, y));
        return n;
    };
    auto green = [](QRgb p) { return qGreen(p) > 100 && qRed(p) < 80 && qBlue(p) < 80; };
    auto red = [](QRgb p) { return qRed(p) > 180 && qGreen(p) < 90 && qBlue(p) < 90; };
    QVERIFY(count(0, green) >= 6);
    QCOMPARE(count(1, green) + count(1, red), 0);
    QVERIFY(count(2, red) >= size / 2);
}

void TestSolvingPlay::windowTimeAndPreference()
{
    {
        Kvadrel window;
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto *board = window.findChild<Board *>();
        PuzSource source = puzFromRows(rows);
        source.timer = "754,1";
        source.marks = {{3, 0x40}};
        QTemporaryDir dir;
        window.setDocument(writeFixture(dir, QStringLiteral("timed.puz"), writePuz(source)));
        auto *time = window.findChild<QLabel *>(QStringLiteral("solving_time"));
        QVERIFY(time);
        QVERIFY(time->isVisible());
        QCOMPARE(time->text(), QStringLiteral("12:34"));
        QCOMPARE(board->grid().marksAt(3), quint8(MarkRevealed));
        // Seen by assistive technology: a child of the window, named with the time.
        QAccessibleInterface *top = QAccessible::queryAccessibleInterface(&window);
        bool found = false;
        for (int i = 0; i < top->childCount(); ++i)
            found |= top->child(i)->text(QAccessible::Name) == QStringLiteral("Time 12:34");
        QVERIFY(found);
        // It lies in the menu bar, at its right end.
        const QRect bar = window.menuBar()->geometry();
        QVERIFY(bar.contains(time->geometry().center()));
        QCOMPARE(time->geometry().right(), bar.right());

        auto *autoCheck = window.findChild<QAction *>(QStringLiteral("auto_check"));
        QVERIFY(!autoCheck->isChecked());
        autoCheck->trigger();
        QVERIFY(readFile(settingsFilePath()).contains("AutoCheck=1"));
        autoCheck->trigger();
        QVERIFY(!readFile(settingsFilePath()).contains("AutoCheck"));
        autoCheck->trigger();
        auto *pause = window.findChild<QAction *>(QStringLiteral("pause"));
        QTest::keyClick(&window, Qt::Key_F7);
        QVERIFY(pause->isChecked() && board->isPaused());
        QTest::keyClick(&window, Qt::Key_Pause);
        QVERIFY(!pause->isChecked() && !board->isPaused());
        auto *pencil = window.findChild<QAction *>(QStringLiteral("pencil"));
        QTest::keyClick(&window, Qt::Key_E, Qt::ControlModifier);
        QVERIFY(pencil->isChecked() && board->pencilMode());
    }
    Kvadrel again;
    QVERIFY(again.findChild<QAction *>(QStringLiteral("auto_check"))->isChecked());
}

QTEST_MAIN(TestSolvingPlay)
#include "tst_solvingplay.moc"
