// SPDX-License-Identifier: GPL-3.0-or-later
#include "entrysupport.h"

#include "dialogs/buttondialog.h"
#include "dialogs/buttonwidget.h"

#include <QAccessible>
#include <QSignalSpy>

namespace {

// Words: 0 CAT across, 1 CAB down, 2 TOX down, 3 BOX across; the middle square is blocked.
const QStringList crossRows{"CAT", "A.O", "BOX"};

QAccessibleInterface *gridOf(PlayBoard &b)
{
    return QAccessible::queryAccessibleInterface(b.area());
}

} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT
private slots:
    void init() { isolateSettings(); }

    void gridTree();
    void gridAfterTyping();
    void keypadKeysAreButtons();
};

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
    b.setEntry(2, 0, u'T');
    QCOMPARE(grid->text(QAccessible::Value), QStringLiteral("T blank blank"));
    // The cursor stays on its square when letters change around it.
    QCOMPARE(square->text(QAccessible::Name), QStringLiteral("Square 1 of 3: T"));
}

void TestAccessibility::gridAfterTyping()
{
    PlayBoard b;
    b.board.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&b.board));
    QVERIFY(b.load(crossRows));
    b.wordList()->setFocus();
    QAccessibleInterface *grid = gridOf(b);
    QVERIFY(!grid->state().focused);
    QVERIFY(!grid->focusChild());

    QTest::keyClick(b.wordList(), Qt::Key_Tab);
    QTest::keyClicks(b.area(), QStringLiteral("ca"));
    QVERIFY(grid->state().focused);
    QCOMPARE(grid->text(QAccessible::Value), QStringLiteral("C A blank"));
    QAccessibleInterface *square = grid->focusChild();
    QVERIFY(square);
    QVERIFY(square->state().focused);
    QCOMPARE(square->text(QAccessible::Name), QStringLiteral("Square 3 of 3: blank"));
    QCOMPARE(square->rect().size(),
             QSize(BoardProbe::cellSize(b.board) + 1, BoardProbe::cellSize(b.board) + 1));
    QCOMPARE(grid->childAt(square->rect().center().x(), square->rect().center().y()), square);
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
        QCOMPARE(key->state().checked, i == 'M' - 'A');
        QVERIFY(key->actionInterface());
        QCOMPARE(key->actionInterface()->actionNames(),
                 QStringList{QAccessibleActionInterface::pressAction()});
    }
    keypad->child(25)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(0).toInt(), int('Z'));
    // Keys sit where they are drawn.
    const QRect z = keypad->child(25)->rect();
    QCOMPARE(QRect(pad.mapFromGlobal(z.topLeft()), z.size()), QRect(98, 28, 15, 15));
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
