// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/wordlistbox.h"
#include "board/wordlistmodel.h"
#include "puzzle/grid.h"
#include "support/accessibilitylistener.h"
#include "support/boardfixture.h"
#include "support/fixtures.h"

#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

// The words of a list of `words` words, alternately across and down, with the clues the
// function gives. The word list reads only the words, so the grid has no squares.
Grid gridWithClues(int words, const std::function<QString(int)> &clue)
{
    // The numbers go up in pairs: words 0 and 1 are 1 across and 1 down, words 2 and 3 are 2
    // across and 2 down. The clues are set by index, so the words and their count are put in place
    // first.
    Grid grid;
    grid.numbered = true;
    for (int i = 0; i < words; ++i) {
        Word word;
        word.across = i % 2 == 0;
        word.number = i / 2 + 1;
        grid.words << word;
    }
    grid.numWords = words;
    for (int i = 0; i < words; ++i)
        grid.setClue(i, clue(i));
    return grid;
}

QString plainClue(int i)
{
    return QStringLiteral("Clue %1").arg(i + 1);
}

// The popup as it is on screen: its frame's geometry, its pixels, the row it marks as
// current and the rows it shows selected.
struct OpenedPopup
{
    QRect geometry;
    QImage image;
    int currentRow = -1;
    QList<int> selectedRows;
};

// Opens the popup, records it and closes it again, so the next box can be opened on a clear
// screen. If the popup does not appear, the result has a null image and the row -1.
OpenedPopup openPopup(QComboBox &box)
{
    box.showPopup();
    // The view sits inside a popup window of its own, whose geometry takes in the frame around the
    // rows.
    QWidget *popup = box.view()->window();
    if (!QTest::qWaitForWindowExposed(popup))
        return {};
    // Lets the events still waiting after the opening run before the picture and the rows are
    // taken.
    QCoreApplication::processEvents();
    OpenedPopup opened{
        popup->geometry(), popup->grab().toImage(), box.view()->currentIndex().row(), {}};
    for (const QModelIndex &index : box.view()->selectionModel()->selectedIndexes())
        opened.selectedRows << index.row();
    box.hidePopup();
    QCoreApplication::processEvents();
    return opened;
}

// `at` is where the box stands, as a fraction of the screen's height.
void prepare(QComboBox &box, double at = 0)
{
    // The width no longer depends on the labels, and the fixed size makes two boxes ask for their
    // popups from equal rectangles. What then differs comes from the lists themselves.
    box.setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box.setMinimumContentsLength(8);
    box.setFixedSize(300, 30);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The box's own height is taken off, so at 1 its lower edge meets the screen's. On a screen
    // 1000 pixels high 0.5 puts it 485 below the top.
    box.move(50, screen.top() + qRound(at * (screen.height() - box.height())));
    box.show();
}

// The same labels in a plain combo box's own items.
void fillLike(QComboBox &plain, const WordListModel &model)
{
    // Emptied first so that the function can be called again after the labels have changed. That
    // also loses the current row, and adding to an empty box makes row 0 current, so callers set
    // their row afterwards.
    plain.clear();
    for (int i = 0; i < model.rowCount(); ++i)
        plain.addItem(model.label(i));
}

// The word list over a grid, at the given row (-1: the one it starts at), shown (see prepare).
struct ShownList
{
    explicit ShownList(const Grid &grid, int current = -1)
        : model(grid, nullptr), list(&model, nullptr)
    {
        model.wordsChanged();
        if (current >= 0)
            list.setCurrentIndex(current);
        prepare(list);
    }

    WordListModel model;
    WordListBox list;
};

// The word list over a grid and a plain combo box holding the same labels, both at the same
// row and shown at the same place on the screen (see prepare), for comparing their popups.
struct ListBesidePlain
{
    ListBesidePlain(const Grid &grid, int current, double at = 0)
        : model(grid, nullptr), list(&model, nullptr)
    {
        model.wordsChanged();
        fillLike(plain, model);
        list.setCurrentIndex(current);
        plain.setCurrentIndex(current);
        prepare(list, at);
        prepare(plain, at);
    }
    bool exposed()
    {
        return QTest::qWaitForWindowExposed(&list) && QTest::qWaitForWindowExposed(&plain);
    }

    WordListModel model;
    WordListBox list;
    QComboBox plain;
};

QString longClue()
{
    return QStringLiteral("A clue long enough to need a popup wider than its box");
}

} // namespace

class TestWordList : public QObject
{
    Q_OBJECT
private slots:
    void init() { isolateSettings(); }
    void labelsFollowTheLoadedPuzzle();
    void popupAsAPlainComboBox_data();
    void popupAsAPlainComboBox();
    void popupFollowsChangedLabels_data();
    void popupFollowsChangedLabels();
    void widestClueBeyondAscii_data();
    void widestClueBeyondAscii();
    void listKeepsAllRowsAfterOpening();
    void pickingAWordInThePopup_data();
    void pickingAWordInThePopup();
    void rowRectanglesAsTheListViewLaysThemOut();
    void rowBoxesInsideTheList_data();
    void rowBoxesInsideTheList();
    void screenReaderHearsTheCurrentWord_data();
    void screenReaderHearsTheCurrentWord();
};

void TestWordList::labelsFollowTheLoadedPuzzle()
{
    ShownBoard shown;
    QVERIFY(shown.loadRows({"CAT", "A.O", "TOE"}));
    QComboBox *list = boardWordList(shown.board);
    QCOMPARE(list->count(), 4);
    QCOMPARE(list->itemText(0), QStringLiteral("1: Clue 1"));
    QCOMPARE(list->itemText(3), QStringLiteral("4: Clue 4"));
    QCOMPARE(list->currentIndex(), 0);
    QCOMPARE(list->currentText(), QStringLiteral("1: Clue 1"));

    // Two across and four down words make 6, two more than the puzzle before, so rows kept from it
    // would show in the count.
    QVERIFY(shown.loadRows({"ABCD", "EFGH"}, QStringLiteral("second")));
    QCOMPARE(list->count(), 6);
    QCOMPARE(list->itemText(5), QStringLiteral("6: Clue 6"));

    // A refused file leaves no words behind.
    const QString broken = writeFixture(shown.dir, QStringLiteral("broken.puz"), "short");
    // Queued before load(), which puts up a message about the refused file and waits in it. The
    // timer fires inside that message's event loop and closes it; set up after the call, it would
    // come too late.
    QTimer::singleShot(0, [] {
        if (QWidget *box = QApplication::activeModalWidget())
            box->close();
    });
    QVERIFY(!shown.board.load(DocLnk(broken)));
    QCOMPARE(list->count(), 0);
    QCOMPARE(list->currentIndex(), -1);
}

void TestWordList::popupAsAPlainComboBox_data()
{
    // A row is a list length, the word with the long clue, the current word and the height at
    // which the box stands. The long clue moves through the list because the widest label must set
    // the popup's width wherever it is.
    QTest::addColumn<int>("words");
    QTest::addColumn<int>("longClueAt"); // -1: none
    QTest::addColumn<int>("current");
    QTest::addColumn<double>("boxAt");

    QTest::newRow("a few short clues") << 12 << -1 << 6 << 0.0;
    QTest::newRow("a clue wider than the box") << 12 << 4 << 6 << 0.0;
    QTest::newRow("thousands, the widest in the middle") << 3000 << 1700 << 1500 << 0.0;
    QTest::newRow("thousands, the current word first and widest") << 3000 << 0 << 0 << 0.0;
    QTest::newRow("thousands, the current word among the first rows") << 3000 << 2999 << 3 << 0.5;
    QTest::newRow("thousands, the current word last, the box low") << 3000 << 10 << 2999 << 1.0;
    QTest::newRow("no current word") << 3000 << 2000 << -1 << 0.3;
    for (int words : {30, 40, 50, 60, 80})
        QTest::addRow("%d words, the widest last", words) << words << words - 1 << 1 << 0.2;
}

void TestWordList::popupAsAPlainComboBox()
{
    QFETCH(int, words);
    QFETCH(int, longClueAt);
    QFETCH(int, current);
    QFETCH(double, boxAt);
    const Grid grid =
        gridWithClues(words, [&](int i) { return i == longClueAt ? longClue() : plainClue(i); });
    ListBesidePlain shown(grid, current, boxAt);
    QVERIFY(shown.exposed());
    WordListModel &model = shown.model;
    WordListBox &list = shown.list;
    QComboBox &plain = shown.plain;
    QCOMPARE(list.count(), plain.count());

    const OpenedPopup expected = openPopup(plain);
    const OpenedPopup opened = openPopup(list);
    QVERIFY(!expected.image.isNull());
    QCOMPARE(opened.geometry, expected.geometry);
    QCOMPARE(opened.image, expected.image);
    QCOMPARE(opened.currentRow, expected.currentRow);
    QCOMPARE(opened.selectedRows, expected.selectedRows);
    if (current >= 0) {
        QCOMPARE(opened.currentRow, current);
        QCOMPARE(opened.selectedRows, QList<int>{current});
    }
    if (longClueAt >= 0) {
        // Wide enough for the whole long clue.
        const int needed = list.fontMetrics().horizontalAdvance(model.label(longClueAt));
        QVERIFY2(list.view()->viewport()->width() >= needed,
                 qPrintable(
                     QStringLiteral("%1 < %2").arg(list.view()->viewport()->width()).arg(needed)));
    }
    // A second opening measures nothing anew and still gives the popup a plain combo box
    // gives the second time (that one starts from where the first left the list).
    const OpenedPopup expectedAgain = openPopup(plain);
    const OpenedPopup again = openPopup(list);
    QCOMPARE(again.geometry, expectedAgain.geometry);
    QCOMPARE(again.image, expectedAgain.image);
    QCOMPARE(list.count(), words);
}

void TestWordList::popupFollowsChangedLabels_data()
{
    QTest::addColumn<QString>("change");

    QTest::newRow("numbers shown") << QStringLiteral("numbers");
    QTest::newRow("a fixed-pitch font") << QStringLiteral("font");
    QTest::newRow("another puzzle") << QStringLiteral("puzzle");
}

void TestWordList::popupFollowsChangedLabels()
{
    QFETCH(QString, change);
    // Twenty labels of wide letters outgrow one of many narrow letters, until a fixed-pitch
    // font makes that one the widest.
    Grid grid = gridWithClues(3000, [](int i) {
        if (i == 2700)
            return QString(40, u'i');
        return i >= 2500 && i < 2520 ? QString(20, u'M') : plainClue(i);
    });
    ListBesidePlain shown(grid, 40);
    QVERIFY(shown.exposed());
    WordListModel &model = shown.model;
    WordListBox &list = shown.list;
    QComboBox &plain = shown.plain;
    QCOMPARE(openPopup(list).geometry, openPopup(plain).geometry);

    if (change == QLatin1String("numbers")) {
        // Relabelled with other clues: the widest label is one that was short before.
        for (int i = 2500; i < 2520; ++i)
            grid.setClue(i, plainClue(i));
        grid.setClue(1999, longClue());
        model.setNumbersShown(true);
    } else if (change == QLatin1String("font")) {
        const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        if (!QFontInfo(fixed).fixedPitch())
            QSKIP("no fixed-pitch font here");
        list.setFont(fixed);
        plain.setFont(fixed);
    } else {
        for (int i = 2500; i < 2520; ++i)
            grid.setClue(i, plainClue(i));
        grid.setClue(77, longClue());
        model.wordsChanged();
        list.setCurrentIndex(40);
    }
    fillLike(plain, model);
    plain.setCurrentIndex(40);

    const OpenedPopup expected = openPopup(plain);
    const OpenedPopup opened = openPopup(list);
    QCOMPARE(opened.geometry, expected.geometry);
    QCOMPARE(opened.image, expected.image);
}

void TestWordList::widestClueBeyondAscii_data()
{
    QTest::addColumn<int>("encoding");
    QTest::addColumn<QByteArray>("wide");       // the bytes of the one widest clue
    QTest::addColumn<QByteArray>("misleading"); // of twenty clues, wide only if misread

    const QByteArray none;
    // A dotless i takes two bytes, which read one by one are two wide letters.
    QTest::newRow("UTF-8 narrow letters of two bytes")
        << int(PuzEncoding::Utf8) << QByteArray(25, 'M') << QString(30, QChar(0x131)).toUtf8();
    QTest::newRow("UTF-8 dashes") << int(PuzEncoding::Utf8) << QString(25, QChar(0x2014)).toUtf8()
                                  << none;
    QTest::newRow("Windows-1252 dashes")
        << int(PuzEncoding::Windows1252) << QByteArray(25, '\x97') << none;
    QTest::newRow("ISO 8859-1 letters")
        << int(PuzEncoding::Latin1) << QByteArray(25, '\xC6') << none;
    // Read eight bytes at a time, the first two of each eight are plain ASCII: misread as
    // ASCII, the letters would be as narrow as F.
    QTest::newRow("ISO 8859-1 letters between narrow ones")
        << int(PuzEncoding::Latin1) << QByteArray("ll\xC6\xC6\xC6\xC6\xC6\xC6").repeated(3) + 'l'
        << QByteArray(18, 'F') + QByteArray(7, 'n');
}

void TestWordList::widestClueBeyondAscii()
{
    QFETCH(int, encoding);
    QFETCH(QByteArray, wide);
    QFETCH(QByteArray, misleading);
    // Clues of narrow letters and one of wide characters, which its bytes may stand for only
    // once decoded.
    Grid grid = gridWithClues(3000, [](int) { return QString(); });
    grid.clueEncoding = PuzEncoding(encoding);
    grid.clueBytes.clear();
    for (int i = 0; i < grid.numWords; ++i) {
        const QByteArray clue = i == 1700 ? wide
                                : i >= 2500 && i < 2520 && !misleading.isEmpty()
                                    ? misleading
                                    : QByteArray(30, 'l');
        grid.words[i].clueStart = qint32(grid.clueBytes.size());
        grid.words[i].clueSize = qint32(clue.size());
        grid.clueBytes += clue;
    }
    ListBesidePlain shown(grid, 3);
    QVERIFY(shown.exposed());
    WordListModel &model = shown.model;
    WordListBox &list = shown.list;
    QComboBox &plain = shown.plain;

    const OpenedPopup expected = openPopup(plain);
    const OpenedPopup opened = openPopup(list);
    QCOMPARE(opened.geometry, expected.geometry);
    QCOMPARE(opened.image, expected.image);
    const int needed = list.fontMetrics().horizontalAdvance(model.label(1700));
    QVERIFY2(
        list.view()->viewport()->width() >= needed,
        qPrintable(QStringLiteral("%1 < %2").arg(list.view()->viewport()->width()).arg(needed)));
}

void TestWordList::listKeepsAllRowsAfterOpening()
{
    const Grid grid = gridWithClues(3000, plainClue);
    ShownList shown(grid, 2990);
    WordListBox &list = shown.list;
    const WordListModel &model = shown.model;
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    openPopup(list);
    list.showPopup();
    QVERIFY(QTest::qWaitForWindowExposed(list.view()->window()));
    // The list still counts, names and lays out every word while and after it opens.
    QCOMPARE(model.rowCount(), 3000);
    QCOMPARE(list.count(), 3000);
    QCOMPARE(list.itemText(0), QStringLiteral("1: Clue 1"));
    QCOMPARE(list.itemText(2999), QStringLiteral("3000: Clue 3000"));
    QAbstractItemView *view = list.view();
    QCOMPARE(view->indexAt(view->visualRect(model.index(2990)).center()).row(), 2990);
    QTest::keyClick(view, Qt::Key_End);
    QCOMPARE(view->currentIndex().row(), 2999);
    QVERIFY(view->viewport()->rect().intersects(view->visualRect(model.index(2999))));
    QTest::keyClick(view, Qt::Key_Home);
    QCOMPARE(view->currentIndex().row(), 0);
    QVERIFY(view->viewport()->rect().intersects(view->visualRect(model.index(0))));
    list.hidePopup();
}

void TestWordList::pickingAWordInThePopup_data()
{
    // The keys are pressed with word 100 current in a list of 152: two steps up give 98, and End
    // gives 151.
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("picked"); // -1: the popup closes without a pick

    QTest::newRow("next word") << QList<int>{Qt::Key_Down, Qt::Key_Return} << 101;
    QTest::newRow("two back") << QList<int>{Qt::Key_Up, Qt::Key_Up, Qt::Key_Enter} << 98;
    QTest::newRow("the last") << QList<int>{Qt::Key_End, Qt::Key_Return} << 151;
    QTest::newRow("the first") << QList<int>{Qt::Key_Home, Qt::Key_Return} << 0;
    QTest::newRow("the current one again") << QList<int>{Qt::Key_Return} << 100;
    QTest::newRow("escape") << QList<int>{Qt::Key_Down, Qt::Key_Escape} << -1;
}

void TestWordList::pickingAWordInThePopup()
{
    QFETCH(QList<int>, keys);
    QFETCH(int, picked);
    // 150 across words and two down words: more than a screen of rows.
    ShownBoard shown;
    QVERIFY(shown.loadRows(QStringList(150, QStringLiteral("AB"))));
    shown.board.show();
    QVERIFY(QTest::qWaitForWindowExposed(&shown.board));
    QComboBox *list = boardWordList(shown.board);
    QCOMPARE(list->count(), 152);
    list->setCurrentIndex(100);
    QScrollBar *scroll = boardScrollView(shown.board)->verticalScrollBar();
    // Halfway down, so that a scroll in either direction would be noticed when the popup closes
    // without a pick.
    scroll->setValue(scroll->maximum() / 2);
    const int scrolledTo = scroll->value();
    // Connected after the current row was set above, so the count covers just what happens in the
    // popup.
    QSignalSpy activated(list, &QComboBox::activated);

    list->setFocus();
    // Space on a closed combo box opens its popup. The keys that follow go to the view, which has
    // the keyboard from then on.
    QTest::keyClick(list, Qt::Key_Space);
    QAbstractItemView *view = list->view();
    QVERIFY(view->window()->isVisible());
    QCOMPARE(view->currentIndex().row(), 100);
    for (int key : keys)
        QTest::keyClick(view, Qt::Key(key));

    QTRY_VERIFY(!view->window()->isVisible());
    // After Escape the row marked in the popup has moved, but neither the current word nor the
    // grid's position may have followed it.
    if (picked < 0) {
        QCOMPARE(activated.count(), 0);
        QCOMPARE(shown.board.currentWord(), 100);
        QCOMPARE(scroll->value(), scrolledTo);
        return;
    }
    QCOMPARE(activated.count(), 1);
    QCOMPARE(activated.at(0).at(0).toInt(), picked);
    QCOMPARE(shown.board.currentWord(), picked);
    QCOMPARE(list->currentText(), QStringLiteral("%1: Clue %1").arg(picked + 1));
    // The board scrolled the picked word into view.
    const Word &w = shown.board.grid().words.at(picked);
    // The rectangle spans the word's first and last square. For pick 0, AB across, last is 1, so
    // it joins the squares (0, 0) and (1, 0).
    const int last = w.length - 1;
    const QRect word = shown.board.squareRect(w.x, w.y).united(
        shown.board.squareRect(w.x + (w.across ? last : 0), w.y + (w.across ? 0 : last)));
    // The part of the grid in view: the scroll values are its upper left corner, so it is in the
    // same coordinates as the squares. Overlapping it is enough; the word need not be visible as a
    // whole.
    const QRect visible(boardScrollView(shown.board)->horizontalScrollBar()->value(),
                        scroll->value(), boardScrollView(shown.board)->viewport()->width(),
                        boardScrollView(shown.board)->viewport()->height());
    QVERIFY(visible.intersects(word));
}

void TestWordList::rowRectanglesAsTheListViewLaysThemOut()
{
    const Grid grid = gridWithClues(500, plainClue);
    ShownList shown(grid);
    WordListBox &list = shown.list;
    const WordListModel &model = shown.model;
    list.showPopup();
    auto *view = static_cast<WordListView *>(list.view());
    QVERIFY(QTest::qWaitForWindowExposed(view->window()));
    for (int scroll : {0, 137, view->verticalScrollBar()->maximum()}) {
        view->verticalScrollBar()->setValue(scroll);
        for (int row = 0; row < model.rowCount(); ++row) {
            const QModelIndex index = model.index(row);
            const QRect laidOut = view->QListView::visualRect(index);
            const QRect shown = view->visualRect(index);
            QCOMPARE(shown.topLeft(), laidOut.topLeft());
            QCOMPARE(shown.height(), laidOut.height());
            // Cut where the viewport ends, as the list view draws it.
            QCOMPARE(shown.right(), qMin(laidOut.right(), view->viewport()->width() - 1));
        }
    }
    list.hidePopup();
}

void TestWordList::rowBoxesInsideTheList_data()
{
    QTest::addColumn<int>("words");
    QTest::addColumn<int>("longClueAt"); // -1: none
    QTest::addColumn<int>("current");

    QTest::newRow("a few short clues") << 12 << -1 << 6;
    QTest::newRow("a clue wider than the box") << 12 << 4 << 6;
    QTest::newRow("thousands, the widest in the middle") << 3000 << 1700 << 1500;
    QTest::newRow("thousands, the current word first and widest") << 3000 << 0 << 0;
}

void TestWordList::rowBoxesInsideTheList()
{
    QFETCH(int, words);
    QFETCH(int, longClueAt);
    QFETCH(int, current);
    const Grid grid =
        gridWithClues(words, [&](int i) { return i == longClueAt ? longClue() : plainClue(i); });
    ShownList shown(grid, current);
    WordListBox &list = shown.list;
    const WordListModel &model = shown.model;
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    list.showPopup();
    QAbstractItemView *view = list.view();
    QVERIFY(QTest::qWaitForWindowExposed(view->window()));
    QCoreApplication::processEvents();

    // What a magnifier or a click on a row's reported centre goes by: each row the list
    // shows reports a box across the list's visible width, not beyond it.
    const QRect viewport(view->viewport()->mapToGlobal(QPoint(0, 0)), view->viewport()->size());
    QAccessibleInterface *rows = QAccessible::queryAccessibleInterface(view);
    QVERIFY(rows && rows->tableInterface());
    int seen = 0;
    for (int row = 0; row < model.rowCount(); ++row) {
        QAccessibleInterface *cell = rows->tableInterface()->cellAt(row, 0);
        QVERIFY(cell);
        const QRect box = cell->rect();
        if (!box.intersects(viewport))
            continue;
        ++seen;
        const QString where = QStringLiteral("row %1 at %2,%3 %4x%5 in %6,%7 %8x%9")
                                  .arg(row)
                                  .arg(box.x())
                                  .arg(box.y())
                                  .arg(box.width())
                                  .arg(box.height())
                                  .arg(viewport.x())
                                  .arg(viewport.y())
                                  .arg(viewport.width())
                                  .arg(viewport.height());
        QVERIFY2(box.left() == viewport.left() && box.right() == viewport.right(),
                 qPrintable(where));
        if (viewport.contains(box.center()))
            QCOMPARE(view->indexAt(view->viewport()->mapFromGlobal(box.center())).row(), row);
    }
    QVERIFY(seen > 0);
    list.hidePopup();
}

namespace {

// What a screen reader that asks at once is told about the rows of one list view: each
// event on a row as "<focus|selected> row <n>: <the row's name at that moment>".
class RowListener : public AccessibilityListener
{
public:
    explicit RowListener(QAbstractItemView *view) : view(view) {}

    QStringList heard;

private:
    void note(QAccessibleEvent *event) override
    {
        // Events of other objects are passed over, as are those on the view as a whole, whose
        // child index is negative.
        if (event->object() != view || event->child() < 0)
            return;
        // Asked for while the event is being delivered, and kept as a string: a row that gets its
        // proper name a moment later is recorded with the wrong one.
        QAccessibleInterface *row = event->accessibleInterface();
        const QString what = event->type() == QAccessible::Focus ? QStringLiteral("focus")
                                                                 : QStringLiteral("selected");
        // A row that cannot be found comes back as null or as the view's own interface. Both are
        // noted as "<no row>", so the event still shows up in the list and fails the test.
        heard << QStringLiteral("%1 row %2: %3")
                     .arg(what)
                     .arg(event->child())
                     .arg(row && row->object() != view ? row->text(QAccessible::Name)
                                                       : QStringLiteral("<no row>"));
    }

    QAbstractItemView *view;
};

} // namespace

void TestWordList::screenReaderHearsTheCurrentWord_data()
{
    QTest::addColumn<int>("current");

    QTest::newRow("among the rows measured while opening") << 3;
    QTest::newRow("far down the list") << 2500;
}

void TestWordList::screenReaderHearsTheCurrentWord()
{
    QFETCH(int, current);
    const Grid grid = gridWithClues(3000, plainClue);
    ShownList shown(grid, current);
    WordListBox &list = shown.list;
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QStringList heard;
    {
        RowListener reader(list.view());
        list.showPopup();
        QVERIFY(QTest::qWaitForWindowExposed(list.view()->window()));
        QCoreApplication::processEvents();
        heard = reader.heard;
    }
    list.hidePopup();
    // The row chosen as the popup opens is named as it is, by the word it stands for.
    const QString name = QStringLiteral("%1: Clue %1").arg(current + 1);
    QVERIFY(heard.contains(QStringLiteral("focus row %1: %2").arg(current).arg(name)));
    for (const QString &told : heard)
        QVERIFY2(told.endsWith(QStringLiteral("row %1: %2").arg(current).arg(name)),
                 qPrintable(told));
}

QTEST_MAIN(TestWordList)
#include "tst_wordlist.moc"
