// SPDX-License-Identifier: GPL-3.0-or-later
#include "entrysupport.h"

#include "dialogs/buttondialog.h"
#include "dialogs/buttonwidget.h"

#include "support/accessibilitylistener.h"

#include <QLineEdit>
#include <QSignalSpy>

namespace {

// Words: 0 CAT across, 1 CAB down, 2 TOX down, 3 BOX across; the middle square is blocked.
const QStringList crossRows{"CAT", "A.O", "BOX"};

QAccessibleInterface *gridOf(PlayBoard &b)
{
    // Qt caches and owns the interface, one per object, so callers keep the pointer without
    // deleting it, and the tests can compare interfaces by address.
    return QAccessible::queryAccessibleInterface(b.area());
}

// Writes down what a screen reader is told about one grid: each event as
// "<event> <grid|square>: <what the element reports at that moment>". Events about other
// elements (the word list, dialogs) are left out.
class ScreenReader : public AccessibilityListener
{
public:
    // Takes the interface whose events are kept. The pointer is compared and not owned, so a
    // reader is declared after its PlayBoard and goes before it.
    explicit ScreenReader(QAccessibleInterface *grid) : grid(grid) {}

    QStringList heard;

private:
    void note(QAccessibleEvent *event) override
    {
        // The element is asked while the event is being delivered, so the text is what a reader
        // would get at that moment. This is how the tests see that the square is renamed before it
        // takes the focus and not after.
        QAccessibleInterface *iface = event->accessibleInterface();
        if (!iface)
            return;
        QString who;
        // The square is recognised by its parent, not by its own address, so the check needs no
        // lookup of the child beforehand. An event whose element is neither the grid nor a child
        // of it is dropped.
        if (iface == grid)
            who = QStringLiteral("grid");
        else if (iface->parent() == grid)
            who = QStringLiteral("square");
        else
            return;
        QString text;
        switch (event->type()) {
        case QAccessible::ValueChanged:
            // What the event carries, as a reader that does not ask again hears it.
            text = static_cast<QAccessibleValueChangeEvent *>(event)->value().toString();
            break;
        case QAccessible::DescriptionChanged:
            text = iface->text(QAccessible::Description);
            break;
        // Focus, a change of name and any type not listed report the element's name: a focus on
        // the second empty square is written as "focus square: Square 2 of 3: blank".
        default:
            text = iface->text(QAccessible::Name);
            break;
        }
        // The three texts go in with one arg() call, so a percent sign inside a reported text is
        // not taken for a place marker.
        heard << QStringLiteral("%1 %2: %3").arg(eventName(event->type()), who, text);
    }
    static QString eventName(QAccessible::Event type)
    {
        switch (type) {
        case QAccessible::Focus:
            return QStringLiteral("focus");
        case QAccessible::NameChanged:
            return QStringLiteral("name");
        case QAccessible::DescriptionChanged:
            return QStringLiteral("description");
        case QAccessible::ValueChanged:
            return QStringLiteral("value");
        default:
            // A type without a name of its own is written down by its number and not dropped, so
            // an unforeseen event about the grid makes the comparison with the expected list fail.
            // The number is in base 16: 32768 gives "event 0x8000".
            return QStringLiteral("event 0x%1").arg(int(type), 0, 16);
        }
    }

    QAccessibleInterface *grid;
};

// What the player does in an announcement row.
enum class Action {
    Keys,      // the keys typed on the grid
    Pause,     // then the keys typed
    Tap,       // a click on the square
    LongClick, // held on the square with the long-click action `method`
    Solve,
    Reset,
    Undo, // after a Solve
};

// Carries out one row's action on a loaded board. `keys` counts for Keys and Pause, `square` for
// Tap and LongClick, `method` for LongClick alone. A check that fails in here returns from act()
// only: the test is marked as failed, but its caller goes on to its own comparison.
void act(PlayBoard &b, Action action, const QList<int> &keys, QPoint square, int method)
{
    ModalDriver driver;
    switch (action) {
    case Action::Pause:
        b.board.setPaused(true);
        // The keys of a Pause row are typed on the covered grid. With an empty list of keys the
        // board simply stays paused.
        [[fallthrough]];
    case Action::Keys:
        for (const int key : keys) {
            // Letters are listed by their capital's code and typed in lower case: 'C' is 67, and
            // 67 - 65 + 97 is 99, 'c'. Other keys, such as Tab or End, lie outside the range A to
            // Z and go through the overload that takes a Qt::Key.
            if (key >= 'A' && key <= 'Z')
                QTest::keyClick(b.area(), char(key - 'A' + 'a'));
            else
                QTest::keyClick(b.area(), Qt::Key(key));
        }
        return;
    case Action::Tap:
        b.click(b.at(square.x(), square.y()));
        return;
    case Action::LongClick:
        b.board.setInputMethod(method);
        // The answer has to be registered before the long click that opens the dialog. Method 0
        // gets a whole word in a line edit and is accepted, method 1 gets a single key press, and
        // for method 2 no dialog is expected.
        if (method == 0) {
            driver.expect([](QWidget *w) {
                w->findChild<QLineEdit *>(QStringLiteral("text"))->setText(QStringLiteral("CAT"));
                static_cast<QDialog *>(w)->accept();
            });
        } else if (method == 1) {
            driver.expect([](QWidget *w) { QTest::keyClick(w, 'a'); });
        }
        b.longClick(b.at(square.x(), square.y()), b.at(square.x(), square.y()));
        // Lets posted events arrive before the check that the expected dialog came and was
        // answered.
        QCoreApplication::processEvents();
        QVERIFY(driver.allHandled());
        return;
    case Action::Solve:
        b.board.solve();
        return;
    case Action::Reset:
        b.board.reset();
        return;
    case Action::Undo:
        b.board.undo();
        return;
    }
}

} // namespace

// Each test builds its own board or keypad, so no row depends on the one before. The tests that
// read the tree ask the interfaces directly; those about announcements put a listener in place
// first and compare what it wrote down, in order.
class TestAccessibility : public QObject
{
    Q_OBJECT
private slots:
    void init() { isolateSettings(); }
    // A failed check must not leave accessibility on for the next test.
    void cleanup()
    {
        // The platform's accessibility object can be null, in which case there is nothing to
        // switch off. The tests that listen verify it before they build their listener.
        if (AccessibilityListener::platform())
            AccessibilityListener::platform()->setActive(false);
    }

    void gridTree();
    void gridAfterTyping();
    void gridText_data();
    void gridText();
    void announcements_data();
    void announcements();
    void focusEndsOnTheSquare_data();
    void focusEndsOnTheSquare();
    void loadTellsSavedLetters();
    void keypadKeysAreButtons();
    void keypadFocusFollowsArrows_data();
    void keypadFocusFollowsArrows();
};

// Checks the tree as a reader finds it right after loading, with no window activated and no event
// sent: what the grid says of the current word, and the element below it for the cursor's square.
void TestAccessibility::gridTree()
{
    PlayBoard b;
    QVERIFY(b.load(crossRows));
    QAccessibleInterface *grid = gridOf(b);
    QVERIFY(grid && grid->isValid());
    QCOMPARE(grid->role(), QAccessible::Grouping);
    QCOMPARE(grid->text(QAccessible::Name), QStringLiteral("Crossword grid"));
    QCOMPARE(grid->text(QAccessible::Description), QStringLiteral("1 across: Clue 1"));
    QCOMPARE(grid->text(QAccessible::Value), QStringLiteral("blank blank blank"));
    QVERIFY(grid->state().focusable);

    // The grid of nine squares has a single child. A reader walks the tree in both directions, so
    // child(), parent() and indexOfChild() have to agree with one another.
    QCOMPARE(grid->childCount(), 1);
    QAccessibleInterface *square = grid->child(0);
    QVERIFY(square && square->isValid());
    QCOMPARE(square->role(), QAccessible::Cell);
    QCOMPARE(square->parent(), grid);
    QCOMPARE(grid->indexOfChild(square), 0);
    QCOMPARE(square->text(QAccessible::Name), QStringLiteral("Square 1 of 3: blank"));

    // Word 2 is the down word printed with number 2: the number a clue refers to.
    b.setCurrent(2);
    QCOMPARE(grid->text(QAccessible::Description), QStringLiteral("2 down: Clue 3"));
    // Column 2 of row 0 is the first square of TOX, so the T comes first in the value of the word
    // that is now current.
    b.setEntry(2, 0, u'T');
    QCOMPARE(grid->text(QAccessible::Value), QStringLiteral("T blank blank"));
    // The cursor stays on its square when letters change around it.
    QCOMPARE(square->text(QAccessible::Name), QStringLiteral("Square 1 of 3: T"));
}

// Follows the focus from the word list into the grid and checks that grid and square report it,
// and that the square's place on the screen leads back to the same element.
void TestAccessibility::gridAfterTyping()
{
    PlayBoard b;
    b.board.activateWindow();
    // The focus states checked below need an active window; in an inactive one no widget has the
    // keyboard focus.
    QVERIFY(QTest::qWaitForWindowActive(&b.board));
    QVERIFY(b.load(crossRows));
    b.wordList()->setFocus();
    QAccessibleInterface *grid = gridOf(b);
    QVERIFY(!grid->state().focused);
    QVERIFY(!grid->focusChild());

    QTest::keyClick(b.wordList(), Qt::Key_Tab);
    QTest::keyClicks(b.area(), QStringLiteral("ca"));
    QVERIFY(grid->state().focused);
    // Two letters move the cursor on by two squares, so the third square is the child that has the
    // focus while the value reads both letters.
    QCOMPARE(grid->text(QAccessible::Value), QStringLiteral("C A blank"));
    QAccessibleInterface *square = grid->focusChild();
    QVERIFY(square);
    QVERIFY(square->state().focused);
    QCOMPARE(square->text(QAccessible::Name), QStringLiteral("Square 3 of 3: blank"));
    // A square is one pixel larger than the step from square to square, as it takes in the lines
    // on both sides: neighbours share a line.
    QCOMPARE(square->rect().size(),
             QSize(BoardProbe::cellSize(b.board) + 1, BoardProbe::cellSize(b.board) + 1));
    QCOMPARE(grid->childAt(square->rect().center().x(), square->rect().center().y()), square);
}

void TestAccessibility::gridText_data()
{
    QTest::addColumn<QStringList>("entries"); // of row 0, one text a square
    QTest::addColumn<QList<int>>("keys");     // typed on the grid after Tab
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caret");
    QTest::addColumn<int>("column"); // of the square at the caret

    QTest::newRow("an empty word")
        << QStringList{"", "", ""} << QList<int>{} << "blank blank blank" << 0 << 0;
    // The caret is an offset into the joined text. In "C A blank" the C is at 0, the A at 2 and
    // the word "blank" at 4, where the cursor stands after two letters.
    QTest::newRow("letters typed")
        << QStringList{"", "", ""} << QList<int>{'C', 'A'} << "C A blank" << 4 << 2;
    QTest::newRow("a full word, at its end")
        << QStringList{"C", "A", "T"} << QList<int>{Qt::Key_End} << "C A T" << 4 << 2;
    // In "blank STAR blank" the first square takes offsets 0 to 4, a space is at 5, STAR takes 6
    // to 9, a space is at 10 and the last square starts at 11. Offsets therefore cannot be had by
    // doubling the column.
    QTest::newRow("a rebus entry read whole")
        << QStringList{"", "STAR", ""} << QList<int>{Qt::Key_End} << "blank STAR blank" << 11
        << 2;
    // The first square is empty, so the cursor starts there and one step to the right reaches STAR
    // at offset 6.
    QTest::newRow("on the rebus square")
        << QStringList{"", "STAR", ""} << QList<int>{Qt::Key_Right} << "blank STAR blank" << 6
        << 1;
}

void TestAccessibility::gridText()
{
    QFETCH(QStringList, entries);
    QFETCH(QList<int>, keys);
    QFETCH(QString, text);
    QFETCH(int, caret);
    QFETCH(int, column);

    PlayBoard b;
    b.board.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&b.board));
    QVERIFY(b.load(crossRows));
    // The entries are set in the grid itself, since one of them has several letters and a key
    // types one. It is done before Tab, because the cursor's first square depends on which squares
    // are empty.
    changeEntries(b.board, [&](Grid &grid) {
        for (int c = 0; c < 3; ++c)
            grid.cell(c, 0).setEntry(entries.at(c));
    });
    b.wordList()->setFocus();
    QTest::keyClick(b.wordList(), Qt::Key_Tab);
    for (const int key : keys) {
        if (key >= 'A' && key <= 'Z')
            QTest::keyClick(b.area(), char(key - 'A' + 'a'));
        else
            QTest::keyClick(b.area(), Qt::Key(key));
    }

    // Screen readers on Linux read an element's text, not its value: the word's letters are
    // both, and the caret stands at the start of the cursor's square.
    QAccessibleInterface *grid = gridOf(b);
    QAccessibleTextInterface *letters = grid->textInterface();
    QVERIFY(letters);
    QCOMPARE(letters->text(0, letters->characterCount()), text);
    QCOMPARE(grid->text(QAccessible::Value), text);
    QCOMPARE(letters->cursorPosition(), caret);
    QCOMPARE(letters->selectionCount(), 0);

    // squareRect() is relative to the drawing area, while accessible rectangles are in screen
    // coordinates, so the corner is mapped before comparing.
    const auto onScreen = [&](int c, int r) {
        const QRect local = b.board.squareRect(c, r);
        return QRect(b.area()->mapToGlobal(local.topLeft()), local.size());
    };
    QAccessibleInterface *square = grid->focusChild();
    QVERIFY(square);
    QCOMPARE(square->rect(), onScreen(column, 0));
    QCOMPARE(letters->characterRect(caret), square->rect());
    // The way back from a point on the screen to an offset must give the start of the entry, also
    // for a square with several letters.
    QCOMPARE(letters->offsetAtPoint(square->rect().center()), caret);
    // The space after a square's letters is still that square's.
    const int wordEnd = int(text.indexOf(u' ', caret));
    // The last square has no space after it: in "C A blank" the search from offset 4 finds none
    // and gives -1. In "blank STAR blank" the search from 6 finds the space at 10.
    if (wordEnd > 0)
        QCOMPARE(letters->characterRect(wordEnd), square->rect());
    // The square at the bottom left is not in the word.
    QCOMPARE(letters->offsetAtPoint(onScreen(0, 2).center()), -1);
    // The length of the text is one past its last character, so no square belongs to it and the
    // rectangle is empty.
    QCOMPARE(letters->characterRect(int(text.size())), QRect());

    // The square's own text is its letters.
    QAccessibleTextInterface *own = square->textInterface();
    QVERIFY(own);
    const QString squareText = entries.at(column).isEmpty() ? QStringLiteral("blank")
                                                            : entries.at(column);
    QCOMPARE(own->text(0, own->characterCount()), squareText);
    QCOMPARE(own->characterRect(0), square->rect());
}

void TestAccessibility::announcements_data()
{
    // One character stands for each square, and a space for an empty one: "C  " fills the first
    // square only, which puts the cursor on the second.
    QTest::addColumn<QString>("entries"); // of row 0 before the grid takes the focus
    QTest::addColumn<Action>("action");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QPoint>("square");
    QTest::addColumn<int>("method");
    QTest::addColumn<QStringList>("heard");

    // The grid is reached by Tab from the word list: the cursor is on the first empty square
    // of 1 across (CAT), or on its first square when the row is full. One element stands for
    // the square at the cursor: it is renamed before it takes the focus at another square.
    const QList<int> none;
    const QPoint nowhere;
    // The square just filled is not announced with its letter. The grid's value tells the letter,
    // and the square's element then goes straight to its new place.
    QTest::newRow("letter") << "   " << Action::Keys << QList<int>{'C'} << nowhere << 0
                            << QStringList{"value grid: C blank blank",
                                           "name square: Square 2 of 3: blank",
                                           "focus square: Square 2 of 3: blank"};
    // The cursor starts on the second square, as the first is full. Backspace there has nothing to
    // remove, so it steps back and clears the C.
    QTest::newRow("backspace on an empty square")
        << "C  " << Action::Keys << QList<int>{Qt::Key_Backspace} << nowhere << 0
        << QStringList{"value grid: blank blank blank", "name square: Square 1 of 3: blank",
                       "focus square: Square 1 of 3: blank"};
    QTest::newRow("arrow along the word")
        << "   " << Action::Keys << QList<int>{Qt::Key_Right} << nowhere << 0
        << QStringList{"name square: Square 2 of 3: blank", "focus square: Square 2 of 3: blank"};
    // Left first goes back to the C, which CAT and CAB share. Down then makes CAB current and
    // moves on to its second square. The description and value of the new word come before its
    // square.
    QTest::newRow("arrow into the crossing word")
        << "C  " << Action::Keys << QList<int>{Qt::Key_Left, Qt::Key_Down} << nowhere << 0
        << QStringList{"name square: Square 1 of 3: C",     "focus square: Square 1 of 3: C",
                       "description grid: 1 down: Clue 2",   "value grid: C blank blank",
                       "name square: Square 2 of 3: blank", "focus square: Square 2 of 3: blank"};
    // C is already in the first square of CAB, so the cursor enters the word at its second square.
    QTest::newRow("tab to the next word")
        << "CA " << Action::Keys << QList<int>{Qt::Key_Tab} << nowhere << 0
        << QStringList{"description grid: 1 down: Clue 2", "value grid: C blank blank",
                       "name square: Square 2 of 3: blank", "focus square: Square 2 of 3: blank"};
    // The cursor stays on the same square of the grid, but that is the third of CAT and the first
    // of TOX. It gets a new name and is told as a focus again.
    QTest::newRow("space switches direction")
        << "  T" << Action::Keys << QList<int>{Qt::Key_End, Qt::Key_Space} << nowhere << 0
        << QStringList{"name square: Square 3 of 3: T", "focus square: Square 3 of 3: T",
                       "description grid: 2 down: Clue 3", "value grid: T blank blank",
                       "name square: Square 1 of 3: T", "focus square: Square 1 of 3: T"};
    QTest::newRow("tap on another word")
        << "   " << Action::Tap << none << QPoint(2, 2) << 0
        << QStringList{"description grid: 3 across: Clue 4", "value grid: blank blank blank",
                       "name square: Square 3 of 3: blank", "focus square: Square 3 of 3: blank"};
    // The word and its letters stay as they were, so there is neither a description nor a value to
    // tell.
    QTest::newRow("tap in the word")
        << "   " << Action::Tap << none << QPoint(1, 0) << 0
        << QStringList{"name square: Square 2 of 3: blank", "focus square: Square 2 of 3: blank"};
    // Covered, the grid and its square read no letter; a letter key uncovers them where the
    // cursor stood, with no cursor move that would tell it.
    const QStringList pause{"description grid: ", "value grid: ",
                            "name grid: Crossword grid, paused", "name square: "};
    QTest::newRow("pause") << "CAT" << Action::Pause << none << nowhere << 0 << pause;
    // The value is C A T again and not Q A T: the key that ends the pause is not entered.
    QTest::newRow("letter ends the pause")
        << "CAT" << Action::Pause << QList<int>{'Q'} << nowhere << 0
        << pause + QStringList{"description grid: 1 across: Clue 1", "value grid: C A T",
                               "name grid: Crossword grid", "name square: Square 1 of 3: C"};
    // The cursor does not move, so its square is renamed with its new letter and no focus event
    // follows.
    QTest::newRow("solve") << "   " << Action::Solve << none << nowhere << 0
                           << QStringList{"value grid: C A T", "name square: Square 1 of 3: C"};
    QTest::newRow("reset") << "CAT" << Action::Reset << none << nowhere << 0
                           << QStringList{"value grid: blank blank blank",
                                          "name square: Square 1 of 3: blank"};
    // The first two events come from the solve() that the test runs for this action, the last two
    // from the undo itself.
    QTest::newRow("undo") << "   " << Action::Undo << none << nowhere << 0
                          << QStringList{"value grid: C A T", "name square: Square 1 of 3: C",
                                         "value grid: blank blank blank",
                                         "name square: Square 1 of 3: blank"};
    // The long click moves the cursor to the second square before the dialog's word is entered.
    // That square then reads the A of CAT.
    QTest::newRow("word dialog") << "   " << Action::LongClick << none << QPoint(1, 0) << 0
                                 << QStringList{"name square: Square 2 of 3: blank",
                                                "focus square: Square 2 of 3: blank",
                                                "value grid: C A T",
                                                "name square: Square 2 of 3: A"};
    QTest::newRow("keypad") << "   " << Action::LongClick << none << QPoint(1, 0) << 1
                            << QStringList{"name square: Square 2 of 3: blank",
                                           "focus square: Square 2 of 3: blank",
                                           "value grid: blank A blank",
                                           "name square: Square 2 of 3: A"};
    // The letter turns while the stylus is down; the cursor follows when it is lifted.
    QTest::newRow("rotation") << "   " << Action::LongClick << none << QPoint(1, 0) << 2
                              << QStringList{"value grid: blank A blank",
                                             "name square: Square 1 of 3: blank",
                                             "name square: Square 2 of 3: A",
                                             "focus square: Square 2 of 3: A"};
}

void TestAccessibility::announcements()
{
    QFETCH(QString, entries);
    QFETCH(Action, action);
    QFETCH(QList<int>, keys);
    QFETCH(QPoint, square);
    QFETCH(int, method);
    QFETCH(QStringList, heard);

    PlayBoard b;
    b.board.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&b.board));
    QVERIFY(b.load(crossRows));
    for (int c = 0; c < 3; ++c)
        b.setEntry(c, 0, entries.at(c));
    b.wordList()->setFocus();
    QTest::keyClick(b.wordList(), Qt::Key_Tab);
    QVERIFY(b.area()->hasFocus());
    // Whatever Tab and the setup left in the queue is delivered here, before the reader exists, so
    // that the list starts with the action.
    QCoreApplication::processEvents();

    QVERIFY(AccessibilityListener::platform());
    ScreenReader reader(gridOf(b));
    if (action == Action::Undo)
        b.board.solve();
    act(b, action, keys, square, method);
    // Both lists are joined into one line, so a failure shows the whole sequence. Missing, extra
    // and reordered events all count as a difference.
    QCOMPARE(reader.heard.join(QStringLiteral(" | ")), heard.join(QStringLiteral(" | ")));
}

void TestAccessibility::focusEndsOnTheSquare_data()
{
    QTest::addColumn<bool>("fromKeypad"); // else Tab from the word list
    QTest::addColumn<QString>("square");

    QTest::newRow("tab into the grid") << false << "Square 1 of 3: blank";
    QTest::newRow("back from the keypad") << true << "Square 2 of 3: A";
}

// Checks which element a reader ends on when the focus comes into the grid, both from the word
// list and after the keypad was open. Unlike in announcements(), the reader is there before Tab,
// as the focus events are what is looked at.
void TestAccessibility::focusEndsOnTheSquare()
{
    QFETCH(bool, fromKeypad);
    QFETCH(QString, square);

    PlayBoard b;
    b.board.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&b.board));
    QVERIFY(b.load(crossRows));
    b.wordList()->setFocus();
    QVERIFY(AccessibilityListener::platform());
    ScreenReader reader(gridOf(b));
    QTest::keyClick(b.wordList(), Qt::Key_Tab);
    if (fromKeypad) {
        // Drops the events of the first Tab into the grid, so that they cannot stand in for those
        // after the keypad.
        reader.heard.clear();
        act(b, Action::LongClick, {}, QPoint(1, 0), 1);
        // As a window manager does once the dialog is gone.
        b.board.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&b.board));
    }
    // The grid's own focus is told too, and then the square at the cursor's: a reader
    // follows the last one.
    const auto focus = [&] { return reader.heard.filter(QStringLiteral("focus ")); };
    // The filter runs again at each try, so focus events that arrive a little after the window's
    // activation are counted as well.
    QTRY_COMPARE(focus().last(), QStringLiteral("focus square: ") + square);
    QVERIFY2(focus().contains(QStringLiteral("focus grid: Crossword grid")),
             qPrintable(focus().join(QStringLiteral(" | "))));
}

void TestAccessibility::loadTellsSavedLetters()
{
    PlayBoard b;
    QVERIFY(b.load(crossRows));
    b.setEntry(0, 0, u'C');
    QVERIFY(b.board.writeConfig());
    QVERIFY(AccessibilityListener::platform());
    ScreenReader reader(gridOf(b));
    QVERIFY(b.load(crossRows));
    // Without the saved letter back in its square the check of the announcement would mean
    // nothing.
    QCOMPARE(b.entry(0, 0), u'C');
    const QStringList values = reader.heard.filter(QStringLiteral("value grid"));
    QVERIFY(!values.isEmpty());
    // Loading may tell a value more than once. The last one is what the reader is left with, so it
    // has to include the saved C.
    QCOMPARE(values.last(), QStringLiteral("value grid: C blank blank"));
}

void TestAccessibility::keypadKeysAreButtons()
{
    ButtonWidget pad(nullptr, 'M');
    QAccessibleInterface *keypad = QAccessible::queryAccessibleInterface(&pad);
    QVERIFY(keypad && keypad->isValid());
    QCOMPARE(keypad->text(QAccessible::Name), QStringLiteral("Letter keypad"));
    QVERIFY(keypad->state().focusable);
    QCOMPARE(keypad->childCount(), 26);
    QSignalSpy clicked(&pad, &ButtonWidget::clicked);
    for (int i = 0; i < 26; ++i) {
        QAccessibleInterface *key = keypad->child(i);
        QVERIFY(key && key->isValid());
        QCOMPARE(key->role(), QAccessible::Button);
        QCOMPARE(key->text(QAccessible::Name), QString(QChar('A' + i)));
        QCOMPARE(key->parent(), keypad);
        QCOMPARE(keypad->indexOfChild(key), i);
        // One key is marked, that of the letter handed to the constructor: M has index 12.
        QCOMPARE(key->state().checked, i == 'M' - 'A');
        QVERIFY(key->actionInterface());
        QCOMPARE(key->actionInterface()->actionNames(),
                 QStringList{QAccessibleActionInterface::pressAction()});
    }
    // Pressing through the accessible action has to end in the same signal as a click. Index 25 is
    // Z, and the signal carries the letter's code, 90.
    keypad->child(25)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(0).toInt(), int('Z'));
    // Keys sit where they are drawn.
    const QRect z = keypad->child(25)->rect();
    // Down leads from N to W, so a row holds nine keys, and Z with index 25 is in column 7 of row
    // 2. With 14 pixels from key to key that gives 7 * 14 = 98 and 2 * 14 = 28.
    QCOMPARE(QRect(pad.mapFromGlobal(z.topLeft()), z.size()), QRect(98, 28, 15, 15));
}

void TestAccessibility::keypadFocusFollowsArrows_data()
{
    QTest::addColumn<int>("current"); // the square's letter, ' ' for none
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("heard"); // the key that takes the focus at each key press

    QTest::newRow("the first arrow shows the current key") << int('M') << QList<int>{Qt::Key_Left}
                                                           << "M";
    // Four presses give four letters. The first shows M without moving, Right goes to N, Down goes
    // nine keys on to W, and Left goes back to V.
    QTest::newRow("arrows move between keys")
        << int('M') << QList<int>{Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Left}
        << "MNWV";
    QTest::newRow("an empty square starts at A")
        << int(' ') << QList<int>{Qt::Key_Up, Qt::Key_Right} << "AB";
    // The first press shows Z, and the second has nowhere to go. Z is told once more, so the
    // player hears that the key was taken.
    QTest::newRow("the last key stays") << int('Z') << QList<int>{Qt::Key_Down, Qt::Key_Right}
                                        << "ZZ";
}

void TestAccessibility::keypadFocusFollowsArrows()
{
    QFETCH(int, current);
    QFETCH(QList<int>, keys);
    QFETCH(QString, heard);

    QWidget window;
    ButtonWidget pad(&window, current);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    pad.setFocus();
    QAccessibleInterface *keypad = QAccessible::queryAccessibleInterface(&pad);

    // What a reader that follows the focus is told: the key, while it is the focused one.
    class KeyReader : public AccessibilityListener
    {
    public:
        explicit KeyReader(QAccessibleInterface *keypad) : keypad(keypad) {}
        QString heard;

    private:
        void note(QAccessibleEvent *event) override
        {
            QAccessibleInterface *key = event->accessibleInterface();
            if (event->type() != QAccessible::Focus || !key || key->parent() != keypad)
                return;
            // A key that is told as focused but does not report that state is written as a
            // question mark, which matches no expected letter.
            heard += key->state().focused ? key->text(QAccessible::Name) : QStringLiteral("?");
        }
        QAccessibleInterface *keypad;
    };
    QVERIFY(AccessibilityListener::platform());
    // Built after the keypad has the focus, so the list begins with the first key press.
    KeyReader reader(keypad);
    for (const int key : keys)
        QTest::keyClick(&pad, Qt::Key(key));
    QCOMPARE(reader.heard, heard);
    // The last letter heard must also be the child that the tree reports as focused: V gives index
    // 21. The comparison above has already ended the test if nothing was heard.
    QCOMPARE(keypad->focusChild(), keypad->child(heard.back().unicode() - 'A'));
}

// Supplies main() with a QApplication. The generated file below is included because the class with
// Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
