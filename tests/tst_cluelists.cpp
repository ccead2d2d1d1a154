// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/kvadrel.h"
#include "app/startsize.h"
#include "board/board.h"
#include "board/boarddrawarea.h"
#include "board/cluelistmodel.h"
#include "platform/contrastratio.h"
#include "platform/config.h"
#include "platform/contrastratio.h"
#include "support/boardfixture.h"
#include "support/accessibilitylistener.h"
#include "support/boardprobe.h"
#include "support/fixtures.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QScreen>
#include <QLabel>
#include <QListView>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

namespace {

// C A T
// A . O
// T O E   numbered 1 Across, 1 Down, 2 Down, 3 Across: "Clue 1" ... "Clue 4" in that order.
const QStringList puzRows{"CAT", "A.O", "TOE"};

// The same grid as an arrow-word, its words in the file's order: across, down, across, down.
const QByteArray tpzText = "# Tiny\n3,3\n"
                           "-1,0/EE/CAT=Feline\n"
                           "0,-1/SS/CAT=Pet\n"
                           "-1,2/EE/TOE=Foot digit\n"
                           "2,-1/SS/TOE=Tip\n";

// A Board wide enough for the clue lists, or at the given size.
struct WideBoard
{
    // Whether the lists show depends on the width, so the size is set before the window appears. A
    // failed QVERIFY would return from the constructor only and let the test run on; qFatal ends
    // the program instead.
    explicit WideBoard(QSize size = QSize(1600, 800))
    {
        board.resize(size);
        board.show();
        if (!QTest::qWaitForWindowExposed(&board))
            qFatal("board window not exposed");
    }
    // Writes the bytes to a file in the fixture's own folder and loads that. Pending events are
    // handled before returning, so layout and visibility can be checked at once. The result is the
    // board's own verdict on the file.
    bool load(const QString &fileName, const QByteArray &bytes)
    {
        const bool loaded = board.load(DocLnk(writeFixture(dir, fileName, bytes)));
        QCoreApplication::processEvents();
        return loaded;
    }
    bool loadPuz() { return load(QStringLiteral("tiny.puz"), writePuz(puzFromRows(puzRows))); }
    // The views are looked up by object name at each call. A name changed in the program gives a
    // null pointer here, which the callers do not test for.
    QListView *across() { return board.findChild<QListView *>(QStringLiteral("across_clues")); }
    QListView *down() { return board.findChild<QListView *>(QStringLiteral("down_clues")); }
    QWidget *lists() { return board.findChild<QWidget *>(QStringLiteral("clue_lists")); }
    // Tells of the container that holds both lists. During a pause it stays visible while the two
    // views inside it are hidden.
    bool listsShown() { return lists()->isVisible(); }
    QListView *list(bool isAcross) { return isAcross ? across() : down(); }
    // The clue texts of a list.
    static QStringList rows(QListView *list)
    {
        QStringList texts;
        for (int row = 0; row < list->model()->rowCount(); ++row)
            texts << list->model()->index(row, 0).data().toString();
        return texts;
    }
    // "A<row>" or "D<row>" for each selected row of both lists.
    QStringList selected()
    {
        QStringList marks;
        for (bool isAcross : {true, false}) {
            // The row counts within its own list, not among the puzzle's words: 3 Across is word 3
            // but the second across clue, so it is "A1".
            for (const QModelIndex &index : list(isAcross)->selectionModel()->selectedIndexes())
                marks << QStringLiteral("%1%2").arg(QChar(isAcross ? u'A' : u'D')).arg(index.row());
        }
        return marks;
    }
    // Likewise for the rows marked as the crossing clue.
    QStringList crossing()
    {
        QStringList marks;
        for (bool isAcross : {true, false}) {
            const QAbstractItemModel *model = list(isAcross)->model();
            for (int row = 0; row < model->rowCount(); ++row) {
                // The mark is read from the model, so it is found for rows that are scrolled out
                // of view too.
                if (model->index(row, 0).data(ClueListModel::CrossingRole).toBool())
                    marks << QStringLiteral("%1%2").arg(QChar(isAcross ? u'A' : u'D')).arg(row);
            }
        }
        return marks;
    }
    // Clicks the middle of a square given by column and row. With squares of 20 pixels and the
    // grid 5 pixels from the left, column 2 is hit at 5 + 40 + 10 = 55.
    void tap(int x, int y)
    {
        BoardDrawArea *area = boardDrawArea(board);
        const int size = BoardProbe::cellSize(board);
        const QPoint at(BoardProbe::offsetX(board) + x * size + size / 2,
                        BoardProbe::offsetY(board) + y * size + size / 2);
        QTest::mousePress(area, Qt::LeftButton, {}, at);
        QTest::mouseRelease(area, Qt::LeftButton, {}, at);
    }

    Board board;
    QTemporaryDir dir;
};

// The texts a screen reader can reach under the object: those of every object shown.
QStringList shownAccessibleTexts(QAccessibleInterface *iface)
{
    // Goes down the tree and collects name, description and value of each element. An invisible
    // element ends its branch, so nothing below it is collected either.
    QStringList texts;
    if (!iface || iface->state().invisible)
        return texts;
    for (QAccessible::Text t : {QAccessible::Name, QAccessible::Description, QAccessible::Value})
        texts << iface->text(t);
    for (int i = 0; i < iface->childCount(); ++i)
        texts << shownAccessibleTexts(iface->child(i));
    return texts;
}

bool anyClue(const QStringList &texts)
{
    // The clues of the .puz fixtures read "Clue 1" and so on. The search minds capitals, so the
    // description "crossing clue" does not count as a clue's text.
    return std::any_of(texts.cbegin(), texts.cend(),
                       [](const QString &text) { return text.contains(QStringLiteral("Clue")); });
}

// How a pause ends.
enum class Resume { Pause, Click, Letter };

enum class Action {
    None,
    TapFirstSquare,
    TapFirstSquareTwice,
    TapLastSquare,
    KeyRight,
    KeyDown,
    KeySwitch,
    WordListLast
};

} // namespace

// The enums are columns of test data, which are stored in a QVariant. The macro has to stand in
// the global namespace, outside the unnamed one that holds the enums.
Q_DECLARE_METATYPE(Action)
Q_DECLARE_METATYPE(Resume)

class TestClueLists : public QObject
{
    Q_OBJECT
private slots:
    void init() { isolateSettings(); }
    void rowsAndOrder_data();
    void rowsAndOrder();
    void selectionAndCrossingFollow_data();
    void selectionAndCrossingFollow();
    void currentClueScrolledIntoView();
    void clickOrReturnOnAClue();
    void filledWordsGreyed();
    void crossingHighlightFollowsThePalette_data();
    void crossingHighlightFollowsThePalette();
    void screenReaderHearsHeadingsAndCrossing();
    void narrowAndWideOnResize();
    void puzzlesLoadedWhileHidden();
    void focusOrder();
    void onlyAFocusedListAnnouncesItsRow();
    void pauseCoversTheClues_data();
    void pauseCoversTheClues();
    void switchInConfiguration();
    void rememberedSize();
    void firstStart_data();
    void firstStart();
    void rememberedSizeKeptOnTheScreen();
};

// With numbers off, a clue is numbered by its place among all words: the last across clue is word
// 3, counted from 0, and reads 4. The .tpz file lists across and down in turn, so its across clues
// are 1 and 3 even with numbers on.
void TestClueLists::rowsAndOrder_data()
{
    QTest::addColumn<bool>("tpz");
    QTest::addColumn<bool>("numbers");
    QTest::addColumn<QStringList>("across");
    QTest::addColumn<QStringList>("down");
    QTest::newRow(".puz, printed numbers") << false << true << QStringList{"1  Clue 1", "3  Clue 4"}
                                           << QStringList{"1  Clue 2", "2  Clue 3"};
    QTest::newRow(".puz, numbers off: running numbers as in the word list")
        << false << false << QStringList{"1  Clue 1", "4  Clue 4"}
        << QStringList{"2  Clue 2", "3  Clue 3"};
    QTest::newRow(".tpz: running numbers")
        << true << true << QStringList{"1  Feline", "3  Foot digit"}
        << QStringList{"2  Pet", "4  Tip"};
}

void TestClueLists::rowsAndOrder()
{
    QFETCH(bool, tpz);
    QFETCH(bool, numbers);
    QFETCH(QStringList, across);
    QFETCH(QStringList, down);
    WideBoard b;
    b.board.setShowNumbers(numbers);
    // The setting is made before loading, so the first rows are already built with it.
    QVERIFY(tpz ? b.load(QStringLiteral("tiny.tpz"), tpzText) : b.loadPuz());
    QVERIFY(b.listsShown());
    QCOMPARE(WideBoard::rows(b.across()), across);
    QCOMPARE(WideBoard::rows(b.down()), down);
    // Switched afterwards, the rows follow.
    b.board.setShowNumbers(!numbers);
    // The two switches end at the setting the row began with, so the same texts are expected
    // again.
    b.board.setShowNumbers(numbers);
    QCOMPARE(WideBoard::rows(b.across()), across);
    // Another puzzle replaces the rows; a refused one leaves none.
    QVERIFY(b.load(QStringLiteral("long.puz"), writePuz(puzFromRows({"ABCD", "EFGH"}))));
    // Two rows of four letters without a blocked square give two across and four down words. The
    // down list held two before, so rows left over from the first puzzle would show.
    QCOMPARE(b.across()->model()->rowCount(), 2);
    QCOMPARE(b.down()->model()->rowCount(), 4);
}

void TestClueLists::selectionAndCrossingFollow_data()
{
    QTest::addColumn<Action>("action");
    QTest::addColumn<QStringList>("selected");
    QTest::addColumn<QStringList>("crossing");
    // Word 0 (1 Across) is current at the start, the cursor on its first empty square.
    QTest::newRow("opened") << Action::None << QStringList{"A0"} << QStringList{"D0"};
    // The cursor is already on that square, so a tap there changes the direction instead of the
    // place. Selected and crossing clue change sides.
    QTest::newRow("tap a square of the current word: 1 Down, crossed by 1 Across")
        << Action::TapFirstSquare << QStringList{"D0"} << QStringList{"A0"};
    QTest::newRow("tap it again: 1 Across again")
        << Action::TapFirstSquareTwice << QStringList{"A0"} << QStringList{"D0"};
    // The last square belongs to 3 Across and 2 Down. The tap picks the across word, and the other
    // becomes the crossing clue.
    QTest::newRow("tap the last square: 3 Across crossed by 2 Down")
        << Action::TapLastSquare << QStringList{"A1"} << QStringList{"D1"};
    // The middle square of 1 Across has the blocked square below it, so no down word crosses
    // there. The second step reaches the T, where 2 Down begins.
    QTest::newRow("cursor to the third square: 2 Down crosses there")
        << Action::KeyRight << QStringList{"A0"} << QStringList{"D1"};
    // The cursor comes to the left square of the middle row. Its neighbour is blocked, so no
    // across word runs through it and no row is marked.
    QTest::newRow("arrow down: 1 Down, and no across word at the cursor's square")
        << Action::KeyDown << QStringList{"D0"} << QStringList{};
    QTest::newRow("Space switches to 1 Down")
        << Action::KeySwitch << QStringList{"D0"} << QStringList{"A0"};
    // Chosen from the word list, the word is entered at its first empty square, the bottom left
    // one, which is also the last square of 1 Down.
    QTest::newRow("word list: 3 Across, crossed by 1 Down at its first square")
        << Action::WordListLast << QStringList{"A1"} << QStringList{"D0"};
}

void TestClueLists::selectionAndCrossingFollow()
{
    QFETCH(Action, action);
    QFETCH(QStringList, selected);
    QFETCH(QStringList, crossing);
    WideBoard b;
    b.board.setShowNumbers(true);
    QVERIFY(b.loadPuz());
    BoardDrawArea *area = boardDrawArea(b.board);
    switch (action) {
    case Action::None:
        break;
    case Action::TapFirstSquare:
        b.tap(0, 0);
        break;
    case Action::TapFirstSquareTwice:
        b.tap(0, 0);
        b.tap(0, 0);
        break;
    case Action::TapLastSquare:
        b.tap(2, 2);
        break;
    case Action::KeyRight:
        area->setFocus(Qt::TabFocusReason);
        QTest::keyClick(area, Qt::Key_Right);
        QTest::keyClick(area, Qt::Key_Right);
        break;
    case Action::KeyDown:
        area->setFocus(Qt::TabFocusReason);
        QTest::keyClick(area, Qt::Key_Down);
        // Makes sure that the cursor really went to the middle row; on the first row 1 Across
        // would still cross.
        QCOMPARE(b.board.keyboardCursor().y, 1);
        break;
    case Action::KeySwitch:
        area->setFocus(Qt::TabFocusReason);
        QTest::keyClick(area, Qt::Key_Space);
        break;
    case Action::WordListLast:
        // The entries of the word list are in the order of the puzzle's words, so index 3 is word
        // 3, which is 3 Across.
        boardWordList(b.board)->setCurrentIndex(3);
        break;
    }
    QCOMPARE(b.selected(), selected);
    QCOMPARE(b.crossing(), crossing);
    // The selected row is the list's current row too, so that keys go on from there.
    QListView *holding = b.list(selected.first().startsWith(u'A'));
    // "A1" is split into the list and the row: the letter chooses the view and the rest is the row
    // number, 1.
    QCOMPARE(holding->currentIndex().row(), selected.first().mid(1).toInt());
}

void TestClueLists::currentClueScrolledIntoView()
{
    // 90 across words, one per row, far more than the list shows at once.
    WideBoard b;
    QVERIFY(b.load(QStringLiteral("tall.puz"), writePuz(puzFromRows(QStringList(90, "AB.AB")))));
    QListView *across = b.across();
    const QAbstractItemModel *model = across->model();
    // The blocked column cuts each of the 90 rows into two words of two letters, so there are 180
    // across clues.
    QCOMPARE(model->rowCount(), 180);
    // A row counts as seen when its whole rectangle lies in the viewport. One that is cut off at
    // an edge does not.
    auto seen = [&](int row) {
        return across->viewport()->rect().contains(across->visualRect(model->index(row, 0)));
    };
    QVERIFY(seen(0));
    QVERIFY(!seen(179));
    // The first step scrolls down to the end and the next two scroll up again, so both directions
    // are covered.
    for (int row : {179, 90, 3}) {
        // The row in the across list is not the word's number, as down words are counted in
        // between. wordAt() translates it into the index that the word list expects.
        const int word = static_cast<const ClueListModel *>(model)->wordAt(row);
        boardWordList(b.board)->setCurrentIndex(word);
        QVERIFY2(seen(row), qPrintable(QString::number(row)));
        QCOMPARE(b.selected(), QStringList{QStringLiteral("A%1").arg(row)});
    }
}

void TestClueLists::clickOrReturnOnAClue()
{
    WideBoard b;
    b.board.setShowNumbers(true);
    QVERIFY(b.loadPuz());
    // A click on 2 Down makes word 2 current, as the word list would.
    QListView *down = b.down();
    // The click goes to the viewport, because a view receives its mouse events there and
    // visualRect() is in the viewport's coordinates.
    QTest::mouseClick(down->viewport(), Qt::LeftButton, {},
                      down->visualRect(down->model()->index(1, 0)).center());
    QCOMPARE(b.board.currentWord(), 2);
    QCOMPARE(boardWordList(b.board)->currentText(), QStringLiteral("2 Down: Clue 3"));
    QCOMPARE(b.selected(), QStringList{"D1"});
    // The cursor is now on the first square of 2 Down, which is the last of 1 Across, so 1 Across
    // is the crossing clue.
    QCOMPARE(b.crossing(), QStringList{"A0"});
    // Keys move the list's cursor only; Return makes its word current.
    QListView *across = b.across();
    across->setFocus();
    // Puts the list's cursor on the first row, so that Down has the second to go to. The board
    // must not follow yet: word 2 stays current until Return.
    across->setCurrentIndex(across->model()->index(0, 0));
    QTest::keyClick(across, Qt::Key_Down);
    QCOMPARE(b.board.currentWord(), 2);
    QTest::keyClick(across, Qt::Key_Return);
    QCOMPARE(b.board.currentWord(), 3);
    QCOMPARE(b.selected(), QStringList{"A1"});
    // Choosing a clue leaves the focus in the list, so the player can go on with the arrows there.
    QVERIFY(across->hasFocus());
}

// Checks the greying twice: by the role that the model reports, and by the pixels that are drawn.
// The second check would notice a delegate that ignores the role.
void TestClueLists::filledWordsGreyed()
{
    WideBoard b;
    b.board.setShowNumbers(true);
    QVERIFY(b.loadPuz());
    auto filled = [&](QListView *list, int row) {
        return list->model()->index(row, 0).data(ClueListModel::FilledRole).toBool();
    };
    // The darkest pixel of a row's text: greyed text is lighter.
    auto darkest = [](QListView *list, int row) {
        // Starts from white, 255, and keeps the lowest grey value in the row's rectangle. On a
        // light background that is the core of the letters.
        const QImage image = list->viewport()->grab().toImage();
        int least = 255;
        const QRect r = list->visualRect(list->model()->index(row, 0));
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                least = qMin(least, qGray(image.pixel(x, y)));
        return least;
    };
    // The second row, not the current word's: its background is the list's own.
    const int before = darkest(b.across(), 1);
    // Typing T, O, E into 3 Across fills it, and 1 Down and 2 Down are not yet full.
    b.tap(0, 2);
    BoardDrawArea *area = boardDrawArea(b.board);
    area->setFocus(Qt::MouseFocusReason);
    // T also fills the last square of 1 Down and E the last of 2 Down, but each of those words
    // still has empty squares. Crossing letters alone must not mark them as filled.
    for (const char *letter : {"T", "O", "E"})
        QTest::keyClicks(area, QString::fromLatin1(letter));
    QVERIFY(filled(b.across(), 1));
    QVERIFY(!filled(b.across(), 0));
    QVERIFY(!filled(b.down(), 0));
    b.tap(0, 0); // 1 Across current again, so that 3 Across is painted unselected
    QCOMPARE(b.board.currentWord(), 0);
    // The margin of 40 out of 255 grey levels asks for a clear difference: with black text at 0
    // the greyed row may have no pixel at 40 or below.
    QVERIFY2(darkest(b.across(), 1) > before + 40,
             qPrintable(QStringLiteral("%1 -> %2").arg(before).arg(darkest(b.across(), 1))));
    // Solve fills every word, and Reset empties every one again.
    auto filledRows = [&](QListView *list) {
        int count = 0;
        for (int row = 0; row < list->model()->rowCount(); ++row)
            count += filled(list, row);
        return count;
    };
    b.board.solve();
    // The two lists together hold the four words of the puzzle, and after solve() each of them is
    // full.
    QCOMPARE(filledRows(b.across()) + filledRows(b.down()), 4);
    b.board.reset();
    QCOMPARE(filledRows(b.across()) + filledRows(b.down()), 0);
    QVERIFY(!filled(b.across(), 1));
    // The row is unselected and not filled, as it was at the start, so its darkest pixel has to be
    // exactly the same as then.
    QCOMPARE(darkest(b.across(), 1), before);
}

namespace {

// Builds a palette from three colours. Base and window share one and both kinds of text another,
// while the text on a selection takes the base colour.
QPalette listPalette(const QColor &base, const QColor &text, const QColor &highlight)
{
    QPalette palette;
    for (auto role : {QPalette::Base, QPalette::Window})
        palette.setColor(role, base);
    for (auto role : {QPalette::Text, QPalette::WindowText})
        palette.setColor(role, text);
    palette.setColor(QPalette::Highlight, highlight);
    palette.setColor(QPalette::HighlightedText, base);
    return palette;
}

} // namespace

void TestClueLists::crossingHighlightFollowsThePalette_data()
{
    QTest::addColumn<QPalette>("palette");
    QTest::newRow("light") << listPalette(Qt::white, Qt::black, QColor(48, 140, 198));
    QTest::newRow("dark") << listPalette(QColor(42, 42, 42), Qt::white, QColor(42, 130, 218));
    QTest::newRow("high contrast") << listPalette(Qt::black, Qt::yellow, Qt::cyan);
    QTest::newRow("high contrast light") << listPalette(Qt::white, Qt::black, Qt::blue);
}

void TestClueLists::crossingHighlightFollowsThePalette()
{
    QFETCH(QPalette, palette);
    WideBoard b;
    // Set before the puzzle is loaded, so the rows are drawn in these colours from the start.
    b.board.setPalette(palette);
    QVERIFY(b.loadPuz());
    QListView *down = b.down();
    const QImage image = down->viewport()->grab().toImage();
    // With the cursor on the first square, 1 Down is the crossing clue and the first row of its
    // list. The second row has no mark and serves for comparison.
    const QRect crossing = down->visualRect(down->model()->index(0, 0));
    const QRect plain = down->visualRect(down->model()->index(1, 0));
    // Samples near the right edge at half height. The short clues begin at the left, so the pixel
    // there shows the row's background and not a letter.
    const QRgb mark = image.pixel(crossing.right() - 2, crossing.center().y());
    const QRgb base = image.pixel(plain.right() - 2, plain.center().y());
    // Confirms that the sampled spot shows plain background. If text or a frame lay there, the
    // comparisons of the mark below would say nothing.
    QCOMPARE(QColor(base), palette.color(QPalette::Base));
    // Seen as a mark, lighter than the selection, and the text stays readable on it.
    QVERIFY(mark != base);
    // The mark must also differ from the selection colour, or the crossing clue could be taken for
    // the current one.
    QVERIFY(mark != palette.color(QPalette::Highlight).rgb());
    QVERIFY2(contrastRatio(QColor(mark), palette.color(QPalette::Text)) >= 4.5,
             qPrintable(QColor(mark).name()));
}

void TestClueLists::screenReaderHearsHeadingsAndCrossing()
{
    WideBoard b;
    QVERIFY(b.loadPuz());
    QAccessibleInterface *down = QAccessible::queryAccessibleInterface(b.down());
    QAccessibleInterface *across = QAccessible::queryAccessibleInterface(b.across());
    QVERIFY(down && across);
    QCOMPARE(across->role(), QAccessible::List);
    QCOMPARE(across->text(QAccessible::Name), QStringLiteral("Across"));
    QCOMPARE(down->text(QAccessible::Name), QStringLiteral("Down"));
    // Each list has its heading, which is a heading to a screen reader.
    for (QListView *list : {b.across(), b.down()}) {
        QLabel *label = nullptr;
        // The heading is found through its buddy, the widget it labels, and not by its text. A
        // label without that link is not found, and the check after the loop fails.
        for (QLabel *candidate : b.board.findChildren<QLabel *>()) {
            if (candidate->buddy() == list)
                label = candidate;
        }
        QVERIFY(label);
        QAccessibleInterface *heading = QAccessible::queryAccessibleInterface(label);
        QCOMPARE(heading->role(), QAccessible::Heading);
        QCOMPARE(heading->text(QAccessible::Name), list->accessibleName());
        // The list must be among the objects that the heading is tied to as their label. A reader
        // uses this link to name the list.
        const auto headed = heading->relations(QAccessible::Labelled);
        QVERIFY(std::any_of(headed.cbegin(), headed.cend(), [&](const auto &relation) {
            return relation.first->object() == list;
        }));
    }
    QAccessibleInterface *crossingRow = down->child(0);
    QAccessibleInterface *currentRow = across->child(0);
    QVERIFY(crossingRow && currentRow);
    // The numbers setting is not touched here, and the row reads the running number: 1 Down is the
    // second word, so 2.
    QCOMPARE(crossingRow->text(QAccessible::Name), QStringLiteral("2  Clue 2"));
    // On the screen the crossing clue is told by its background alone, so a reader has to get it
    // as text. It must not be reported as selected, which is how the current clue is known.
    QCOMPARE(crossingRow->text(QAccessible::Description), QStringLiteral("crossing clue"));
    QVERIFY(!crossingRow->state().selected);
    QVERIFY(currentRow->state().selected);
    QCOMPARE(currentRow->text(QAccessible::Description), QString());
    QCOMPARE(down->child(1)->text(QAccessible::Description), QString());
}

void TestClueLists::puzzlesLoadedWhileHidden()
{
    // Hidden lists read the words only when they show: the last puzzle's, followed.
    WideBoard b(QSize(480, 640));
    QVERIFY(b.loadPuz());
    QVERIFY(b.load(QStringLiteral("long.puz"), writePuz(puzFromRows({"ABCD", "EFGH"}))));
    QVERIFY(!b.listsShown());
    // Widening the window makes the lists appear without a further load. Four down rows belong to
    // the second puzzle; the first one has two.
    b.board.resize(1600, 800);
    QCoreApplication::processEvents();
    QVERIFY(b.listsShown());
    QCOMPARE(b.across()->model()->rowCount(), 2);
    QCOMPARE(b.down()->model()->rowCount(), 4);
    QCOMPARE(b.selected(), QStringList{"A0"});
    QCOMPARE(b.crossing(), QStringList{"D0"});
    QVERIFY(WideBoard::rows(b.across()).first().endsWith(QStringLiteral("Clue 1")));
}

// Takes the window over the limit in both directions and checks who gets the room: the grid's view
// alone when narrow, the view and the lists side by side when wide.
void TestClueLists::narrowAndWideOnResize()
{
    WideBoard b(QSize(480, 640));
    QVERIFY(b.loadPuz());
    QScrollArea *view = boardScrollView(b.board);
    QVERIFY(!b.listsShown());
    QCOMPARE(view->width(), 480);
    // The lists' text alone, without frames and scroll bars: the window needs more.
    const int lists = 2 * b.across()->fontMetrics().averageCharWidth() * 30;
    // With an average character of 7 pixels, `lists` is 420 and the widths are 1140, 830, 1680,
    // 480 and 1140. The lists are shown, hidden, shown, hidden and shown again. Widths just above
    // 840 are not tried, as frames and scroll bars need some room as well.
    for (int width : {2 * lists + 300, 2 * lists - 10, 4 * lists, 480, 2 * lists + 300}) {
        b.board.resize(width, 640);
        QCoreApplication::processEvents();
        // Shown only with room for both lists beside a grid area as wide as they are.
        const bool wide = b.listsShown();
        QCOMPARE(wide, width > 2 * lists);
        if (!wide) {
            QCOMPARE(view->width(), width);
            continue;
        }
        QVERIFY2(view->width() >= lists, qPrintable(QString::number(view->width())));
        QVERIFY(b.lists()->width() >= lists);
        // right() is the last column inside a rectangle, so the lists start at that column or
        // after it, beside the view and not on top of it.
        QVERIFY(b.lists()->geometry().left() >= view->geometry().right());
        QVERIFY(b.lists()->geometry().right() < width);
        // The grid still fits its area, or scrolls there.
        const int gridWidth = 3 * BoardProbe::cellSize(b.board) + 1;
        // Three squares and the closing line make the grid's width: 61 pixels for squares of 20.
        QVERIFY(BoardProbe::offsetX(b.board) + gridWidth <= view->width());
    }
    // A 255 x 255 grid scrolls in its area with the lists beside it.
    QStringList rows(255, QString(255, u'A'));
    QVERIFY(b.load(QStringLiteral("huge.puz"), writePuz(puzFromRows(rows))));
    QVERIFY(b.listsShown());
    // Squares cannot shrink far enough for 255 columns, so the view has to scroll. The lists keep
    // their place all the same.
    QVERIFY(view->horizontalScrollBar()->isVisible());
}

// Walks the whole focus chain once: word list, grid, across clues, down clues and back to the word
// list.
void TestClueLists::focusOrder()
{
    WideBoard b;
    QVERIFY(b.loadPuz());
    QComboBox *words = boardWordList(b.board);
    BoardDrawArea *area = boardDrawArea(b.board);
    b.board.activateWindow();
    // Key focus is asked of the application, which reports none while its window is not active.
    QVERIFY(QTest::qWaitForWindowActive(&b.board));
    words->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(words, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), area);
    // Tab moves between words on the grid; Ctrl+Tab leaves it.
    QTest::keyClick(area, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), area);
    // Tab is taken by the grid for its words, so a keyboard user needs this second way to get to
    // the lists.
    QTest::keyClick(area, Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(QApplication::focusWidget(), b.across());
    QTest::keyClick(b.across(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), b.down());
    QTest::keyClick(b.down(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), words);
}

namespace {

// The lists that told a screen reader one of their rows has the focus.
struct ListFocusListener : AccessibilityListener
{
    QList<QObject *> told;
    void note(QAccessibleEvent *event) override
    {
        // The event about a row names the view as its object, so the cast tells which of the two
        // lists spoke. Focus events of other widgets are left out.
        if (event->type() == QAccessible::Focus && qobject_cast<QListView *>(event->object()))
            told << event->object();
    }
};

} // namespace

void TestClueLists::onlyAFocusedListAnnouncesItsRow()
{
    WideBoard b;
    QVERIFY(b.loadPuz());
    BoardDrawArea *area = boardDrawArea(b.board);
    b.board.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&b.board));
    area->setFocus(Qt::TabFocusReason);
    // Built after the grid has the focus, so the setup is not recorded.
    ListFocusListener listener;
    // The lists follow the grid's words without a word to the reader.
    QTest::keyClick(area, Qt::Key_Tab);
    // Each of these keys changes the current word or the cursor, so the selection in the lists
    // moves while the focus stays on the grid.
    QTest::keyClick(area, Qt::Key_Tab);
    QTest::keyClick(area, Qt::Key_Right);
    QVERIFY(listener.told.isEmpty());
    // In a list with the focus the arrows move a row that is told.
    b.across()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(b.across(), Qt::Key_Down);
    // Asks whether the list is among those told, not for an exact count, since taking the focus
    // may itself be told as well.
    QVERIFY(listener.told.contains(b.across()));
    QVERIFY(!listener.told.contains(b.down()));
}

namespace {

// Reads one key of the program's settings. "-" stands for a key that is not stored, so the tests
// can tell that from a stored value such as "0".
QString storedValue(const QString &key)
{
    Config cfg(QStringLiteral("Kvadrel"), Config::User);
    cfg.setGroup(QStringLiteral("Settings"));
    return cfg.readEntry(key, QStringLiteral("-"));
}

} // namespace

void TestClueLists::pauseCoversTheClues_data()
{
    QTest::addColumn<Resume>("resume");
    QTest::newRow("pause again") << Resume::Pause;
    QTest::newRow("click on the grid") << Resume::Click;
    QTest::newRow("letter key") << Resume::Letter;
}

void TestClueLists::pauseCoversTheClues()
{
    QFETCH(Resume, resume);
    WideBoard b;
    b.board.setShowNumbers(true);
    QVERIFY(b.loadPuz());
    // Moves away from the word that is current after loading. A pause that went back to the start
    // instead of restoring the place would then show in the selection.
    b.tap(2, 2);
    const QStringList selected = b.selected();
    const QStringList crossing = b.crossing();
    QCOMPARE(selected, QStringList{"A1"});
    QAccessibleInterface *board = QAccessible::queryAccessibleInterface(&b.board);
    // Clues must be found before the pause, or their absence during it would prove nothing.
    QVERIFY(anyClue(shownAccessibleTexts(board)));

    b.board.setPaused(true);
    QCoreApplication::processEvents();
    QVERIFY(b.listsShown());
    for (QListView *list : {b.across(), b.down()}) {
        QVERIFY(!list->isVisible());
        // Hiding the views is not enough: their rows are gone too, so an element that asks the
        // model finds no clue to read.
        QCOMPARE(list->model()->rowCount(), 0);
        QCOMPARE(QAccessible::queryAccessibleInterface(list)->childCount(), 0);
    }
    const QStringList covered = shownAccessibleTexts(board);
    QVERIFY2(!anyClue(covered), qPrintable(covered.join(u'|')));

    BoardDrawArea *area = boardDrawArea(b.board);
    // The click goes to another square than the cursor's, and the letter key could fill one. The
    // checks below expect the old selection after each, so ending the pause must not move the
    // cursor to another word.
    switch (resume) {
    case Resume::Pause:
        b.board.setPaused(false);
        break;
    case Resume::Click:
        b.tap(0, 0);
        break;
    case Resume::Letter:
        area->setFocus();
        QTest::keyClick(area, Qt::Key_Q);
        break;
    }
    QCoreApplication::processEvents();
    QVERIFY(!b.board.isPaused());
    for (QListView *list : {b.across(), b.down()}) {
        QVERIFY(list->isVisible());
        QCOMPARE(list->model()->rowCount(), 2);
    }
    // The extra parentheses keep the commas of the list out of the macro's arguments.
    QCOMPARE(b.rows(b.across()), (QStringList{"1  Clue 1", "3  Clue 4"}));
    QCOMPARE(b.selected(), selected);
    QCOMPARE(b.crossing(), crossing);
    QVERIFY(anyClue(shownAccessibleTexts(board)));
}

void TestClueLists::switchInConfiguration()
{
    QTemporaryDir dir;
    const QString path =
        writeFixture(dir, QStringLiteral("tiny.puz"), writePuz(puzFromRows(puzRows)));
    {
        // The inner block destroys this window before the second one is built, so the second can
        // learn the choice only from the settings.
        Kvadrel window;
        window.resize(1600, 800);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.setDocument(path);
        QCoreApplication::processEvents();
        QWidget *lists = window.findChild<QWidget *>(QStringLiteral("clue_lists"));
        QScrollArea *view = window.findChild<QScrollArea *>(QStringLiteral("scroll_view"));
        // The action and the container have the same object name. The type asked of findChild()
        // tells them apart.
        auto *action = window.findChild<QAction *>(QStringLiteral("clue_lists"));
        QVERIFY(lists && view && action);
        QVERIFY(action->isChecked());
        QVERIFY(lists->isVisible());
        action->trigger();
        QVERIFY(!lists->isVisible());
        // With the lists off, the grid's view takes over the whole width, although the window is
        // wide enough for both.
        QCOMPARE(view->width(), window.centralWidget()->width());
        QCOMPARE(storedValue(QStringLiteral("ClueLists")), QStringLiteral("0"));
        action->trigger();
        QVERIFY(lists->isVisible());
        // On is the default: the key goes again.
        QCOMPARE(storedValue(QStringLiteral("ClueLists")), QStringLiteral("-"));
        // Leaves the lists off, as the second trigger had brought back the default and removed the
        // key.
        action->trigger();
    }
    // Off is kept for the next start.
    Kvadrel window;
    QVERIFY(!window.findChild<QAction *>(QStringLiteral("clue_lists"))->isChecked());
}

// Three starts in turn: one that leaves the size alone, one that changes it, and one that has to
// come up with the changed size.
void TestClueLists::rememberedSize()
{
    // The size the program gives is not remembered.
    {
        Kvadrel window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.close();
    }
    QCOMPARE(storedValue(QStringLiteral("WindowWidth")), QStringLiteral("-"));
    // One the player gives is, with the place.
    QSize given;
    {
        Kvadrel window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // An uneven change in both directions, so the new size cannot be mistaken for the one the
        // program gives.
        given = window.size() + QSize(37, 23);
        window.resize(given);
        QCoreApplication::processEvents();
        window.close();
    }
    QCOMPARE(storedValue(QStringLiteral("WindowWidth")), QString::number(given.width()));
    QCOMPARE(storedValue(QStringLiteral("WindowHeight")), QString::number(given.height()));
    // The place is up to the window system, so the test asks only that one was stored and not
    // which.
    QVERIFY(storedValue(QStringLiteral("WindowLeft")) != QStringLiteral("-"));
    // The next start takes it, and goes on remembering it.
    Kvadrel window;
    QCOMPARE(window.size(), given);
    // The attribute marks a widget whose size was set explicitly. Without it, show() would adjust
    // the window to its size hint.
    QVERIFY(window.testAttribute(Qt::WA_Resized));
}

void TestClueLists::firstStart_data()
{
    QTest::addColumn<QSize>("available");
    QTest::addColumn<bool>("lists");
    QTest::addColumn<QSize>("expected"); // empty: the application's 480 x 640
    // Two thirds of the available screen, rounded: 1600 gives 1066.7 and so 1067, and 1000 gives
    // 666.7 and so 667.
    QTest::newRow("1600 x 1000") << QSize(1600, 1000) << true << QSize(1067, 667);
    QTest::newRow("1920 x 1080") << QSize(1920, 1080) << true << QSize(1280, 720);
    QTest::newRow("lists off") << QSize(1920, 1080) << false << QSize();
    // Two thirds of 900 is 600, below the 640 of the normal height. The width of 853 would do, but
    // one side that is too small is enough.
    QTest::newRow("too low for two thirds of 640") << QSize(1280, 900) << true << QSize();
    // Here the width fails: two thirds of 700 is 467, less than 480, while the height of 933 would
    // do.
    QTest::newRow("a portrait screen too narrow") << QSize(700, 1400) << true << QSize();
    QTest::newRow("800 x 600") << QSize(800, 600) << true << QSize();
}

void TestClueLists::firstStart()
{
    QFETCH(QSize, available);
    QFETCH(bool, lists);
    QFETCH(QSize, expected);
    // The function takes the screen's size as an argument, so other screens can be tried without
    // having them. An unsuitable one must give exactly QSize(), which is -1 by -1 and differs from
    // a size of 0 by 0.
    QCOMPARE(firstStartSize(available, lists), expected);
}

void TestClueLists::rememberedSizeKeptOnTheScreen()
{
    {
        // The values are written in a block of their own, so this Config is gone before the window
        // reads the settings.
        Config cfg(QStringLiteral("Kvadrel"), Config::User);
        cfg.setGroup(QStringLiteral("Settings"));
        cfg.writeEntry(QStringLiteral("WindowLeft"), 100000);
        cfg.writeEntry(QStringLiteral("WindowTop"), 20);
        cfg.writeEntry(QStringLiteral("WindowWidth"), 100000);
        cfg.writeEntry(QStringLiteral("WindowHeight"), 300);
    }
    // A place on no screen and a size larger than the screen: the size within the screen.
    Kvadrel window;
    const QSize available = QGuiApplication::primaryScreen()->availableSize();
    // Each side is limited by itself: the width of 100000 is cut to the screen's, while the height
    // of 300 fits and is kept.
    QCOMPARE(window.size(), QSize(available.width(), 300));
}

QTEST_MAIN(TestClueLists)
#include "tst_cluelists.moc"
