// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/wordlistbox.h"
#include "board/wordlistmodel.h"
#include "puzzle/grid.h"
#include "support/boardfixture.h"
#include "support/fixtures.h"

#include <QComboBox>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QApplication>

namespace {

// A grid of `words` across words, one per row, each with the clue the function gives.
Grid gridWithClues(int words, const std::function<QString(int)> &clue)
{
    Grid grid = gridFromRows(QStringList(words, QStringLiteral("AB")));
    for (int i = 0; i < grid.numWords; ++i)
        grid.setClue(i, clue(i));
    return grid;
}

QString plainClue(int i)
{
    return QStringLiteral("Clue %1").arg(i + 1);
}

// The popup as it is on screen: its frame's geometry and its pixels.
struct OpenedPopup
{
    QRect geometry;
    QImage image;
};

OpenedPopup openPopup(QComboBox &box)
{
    box.showPopup();
    QWidget *popup = box.view()->window();
    if (!QTest::qWaitForWindowExposed(popup))
        return {};
    QCoreApplication::processEvents();
    OpenedPopup opened{popup->geometry(), popup->grab().toImage()};
    box.hidePopup();
    QCoreApplication::processEvents();
    return opened;
}

void prepare(QComboBox &box)
{
    box.setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box.setMinimumContentsLength(8);
    box.setFixedSize(300, 30);
    box.move(50, 50);
    box.show();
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
    void rowRectanglesAsTheListViewLaysThemOut();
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

    QVERIFY(shown.loadRows({"ABCD", "EFGH"}, QStringLiteral("second")));
    QCOMPARE(list->count(), 6);
    QCOMPARE(list->itemText(5), QStringLiteral("6: Clue 6"));

    // A refused file leaves no words behind.
    const QString broken = writeFixture(shown.dir, QStringLiteral("broken.puz"), "short");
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
    QTest::addColumn<int>("words");
    QTest::addColumn<int>("longClueAt"); // -1: none

    QTest::newRow("a few short clues") << 12 << -1;
    QTest::newRow("a clue wider than the box") << 12 << 4;
    QTest::newRow("thousands, the widest in the middle") << 3000 << 1700;
}

void TestWordList::popupAsAPlainComboBox()
{
    QFETCH(int, words);
    QFETCH(int, longClueAt);
    const Grid grid = gridWithClues(words, [&](int i) {
        return i == longClueAt
                   ? QStringLiteral("A clue long enough to need a popup wider than its box")
                   : plainClue(i);
    });
    WordListModel model(grid, nullptr);
    WordListBox list(&model, nullptr);
    model.wordsChanged();
    QComboBox plain;
    for (int i = 0; i < grid.numWords; ++i)
        plain.addItem(model.label(i));
    QCOMPARE(list.count(), plain.count());
    list.setCurrentIndex(words / 2);
    plain.setCurrentIndex(words / 2);
    prepare(list);
    prepare(plain);
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QVERIFY(QTest::qWaitForWindowExposed(&plain));

    const OpenedPopup expected = openPopup(plain);
    const OpenedPopup opened = openPopup(list);
    QVERIFY(!expected.image.isNull());
    QCOMPARE(opened.geometry, expected.geometry);
    QCOMPARE(opened.image, expected.image);
    // A second opening measures nothing anew and still gives the same popup.
    QCOMPARE(openPopup(list).image, expected.image);
}

void TestWordList::rowRectanglesAsTheListViewLaysThemOut()
{
    const Grid grid = gridWithClues(500, plainClue);
    WordListModel model(grid, nullptr);
    WordListBox list(&model, nullptr);
    model.wordsChanged();
    prepare(list);
    list.showPopup();
    auto *view = static_cast<WordListView *>(list.view());
    QVERIFY(QTest::qWaitForWindowExposed(view->window()));
    for (int scroll : {0, 137, view->verticalScrollBar()->maximum()}) {
        view->verticalScrollBar()->setValue(scroll);
        for (int row = 0; row < model.rowCount(); ++row) {
            const QModelIndex index = model.index(row);
            QCOMPARE(view->visualRect(index), view->QListView::visualRect(index));
        }
    }
    list.hidePopup();
}

QTEST_MAIN(TestWordList)
#include "tst_wordlist.moc"
