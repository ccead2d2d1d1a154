// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/board.h"
#include "support/boardprobe.h"
#include "platform/config.h"
#include "support/fixtures.h"
#include "platform/inifile.h"
#include "app/kvadrel.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QTest>

#include <memory>

// The three preferences: stored value -> checked menu entry and Board value, and back.
class TestPreferences : public QObject
{
    Q_OBJECT
private slots:
    // QtTest runs this before each test function and again before each data row, so a value one
    // row leaves in the settings file cannot reach the next. choosingWritesAtOnce relies on it
    // when it expects no file yet.
    void init() { isolateSettings(); }
    void longClickAction_data();
    void longClickAction()
    {
        checkMapping("LongClickAction", "input_menu", &BoardProbe::inputMethod);
    }
    void longClickTimeout_data();
    void longClickTimeout()
    {
        checkMapping("LongClickTimeout", "click_menu", &BoardProbe::longClickTimeout);
    }
    void hintTimeout_data();
    void hintTimeout() { checkMapping("HintTimeout", "hint_menu", &BoardProbe::hintTimeout); }
    void choosingWritesAtOnce_data();
    void choosingWritesAtOnce();
    void updateSlotsMoveTheCheck_data();
    void updateSlotsMoveTheCheck();
    void boardSetterRanges_data();
    void boardSetterRanges();
    void entryHelp();
    void otherWindowKeepsChoices();

private:
    // Shared body of the three mapping tests. It fetches the columns "stored" and "expected", so
    // it works only from a test whose _data function called addColumns(). It is not a slot, or
    // QtTest would run it as a test. A failed check returns from here alone, which suffices
    // because the callers do nothing afterwards.
    void checkMapping(const char *key, const char *menuName, int (*boardValue)(const Board &));
};

namespace {

const QString group = QStringLiteral("Settings");

// The value in the settings file itself; "-" when the key is missing.
QString fileValue(const QString &key)
{
    // The file is opened and parsed afresh on each call, so the result is what is on disk at that
    // moment and not a value held in memory by a window or a Config.
    QFile file(settingsFilePath());
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("-");
    // IniFile::parse gives a flat map, so the key is looked up as "Settings/HintTimeout". A
    // missing file and a missing key both come out as "-", the same mark the "stored" column uses.
    return IniFile::parse(file.readAll()).value(group + u'/' + key, QStringLiteral("-")).toString();
}

// Returns a list and not a single id, so that comparing it with a one-element list also catches a
// menu with no checked entry or with two.
QList<int> checkedIds(const QMenu *menu)
{
    QList<int> ids;
    for (const QAction *action : menu->actions()) {
        if (action->isChecked())
            ids << action->data().toInt();
    }
    return ids;
}

// Finds the first action carrying this id, or null when there is none. Callers trigger the result
// directly, so the id they pass must exist in the menu.
QAction *entry(const QMenu *menu, int id)
{
    for (QAction *action : menu->actions()) {
        if (action->data().toInt() == id)
            return action;
    }
    return nullptr;
}

// The order matters: rows stream the stored text first and the expected number second.
// checkMapping then fetches both by these names.
void addColumns()
{
    QTest::addColumn<QString>("stored"); // "-": no such key in the file
    QTest::addColumn<int>("expected");
}

} // namespace

// Numbers outside 0 to 2 go to the nearer end, so "-3" gives 0 and "7" gives 2. A missing or
// unreadable value gives the default 2 instead, which is why "fast" does not end up as 0.
void TestPreferences::longClickAction_data()
{
    addColumns();
    QTest::newRow("missing") << "-" << 2;
    QTest::newRow("not a number") << "fast" << 2;
    QTest::newRow("-3") << "-3" << 0;
    QTest::newRow("0") << "0" << 0;
    QTest::newRow("1") << "1" << 1;
    QTest::newRow("2") << "2" << 2;
    QTest::newRow("7") << "7" << 2;
}

// The menu offers fixed steps, and a value between two of them goes up to the next: 101 gives 250,
// 300 gives 333, 334 gives 500 and 751 gives 1000. Values below the range give 100, those above it
// 1000, and text that is no number gives the default 250.
void TestPreferences::longClickTimeout_data()
{
    addColumns();
    QTest::newRow("missing") << "-" << 250;
    QTest::newRow("empty") << "" << 250;
    QTest::newRow("negative") << "-20" << 100;
    QTest::newRow("0") << "0" << 100;
    QTest::newRow("100") << "100" << 100;
    QTest::newRow("101") << "101" << 250;
    QTest::newRow("300") << "300" << 333;
    QTest::newRow("333") << "333" << 333;
    QTest::newRow("334") << "334" << 500;
    QTest::newRow("750") << "750" << 750;
    QTest::newRow("751") << "751" << 1000;
    QTest::newRow("5000") << "5000" << 1000;
    // This number does not fit a 32-bit int, yet it must land on the top step like 5000 does.
    // Falling back to the default would give 250, and the next row checks the same at the low end.
    QTest::newRow("beyond int") << "99999999999" << 1000;
    QTest::newRow("below int") << "-99999999999" << 100;
    QTest::newRow("not a number") << "1 s" << 250;
}

// Rounds up as well: 1500 gives 2000, 2001 gives 5000 and 5001 gives 10000, which is also the
// ceiling. The default and the lowest step are both 1000, so "missing" and "0" expect the same
// number.
void TestPreferences::hintTimeout_data()
{
    addColumns();
    QTest::newRow("missing") << "-" << 1000;
    QTest::newRow("0") << "0" << 1000;
    QTest::newRow("1000") << "1000" << 1000;
    QTest::newRow("1500") << "1500" << 2000;
    QTest::newRow("2001") << "2001" << 5000;
    QTest::newRow("5001") << "5001" << 10000;
    QTest::newRow("60000") << "60000" << 10000;
}

void TestPreferences::checkMapping(const char *key, const char *menuName,
                                   int (*boardValue)(const Board &))
{
    QFETCH(QString, stored);
    QFETCH(int, expected);
    // For the "missing" row nothing is written. The later comparison with the file still works,
    // because fileValue returns the same "-" for an absent key.
    if (stored != u'-') {
        Config cfg(QStringLiteral("Kvadrel"), Config::User);
        cfg.setGroup(group);
        cfg.writeEntry(QString::fromLatin1(key), stored);
        // The value must be on disk before the window below is built, since that is when the
        // window reads it.
        QVERIFY(cfg.sync());
    }

    // Held by pointer so the test can destroy the window halfway and look at the file afterwards.
    auto window = std::make_unique<Kvadrel>();
    const QMenu *menu = window->findChild<QMenu *>(QString::fromLatin1(menuName));
    QVERIFY(menu);
    QCOMPARE(checkedIds(menu), QList<int>{expected});
    QCOMPARE(boardValue(*window->findChild<Board *>()), expected);
    // Reading writes nothing; the mapped value reaches the file at the end.
    QCOMPARE(fileValue(QString::fromLatin1(key)), stored);
    // Destroying the window is what writes here. For the row "300" the file still says "300"
    // before this line and "333" after it.
    window.reset();
    QCOMPARE(fileValue(QString::fromLatin1(key)), QString::number(expected));
}

void TestPreferences::choosingWritesAtOnce_data()
{
    QTest::addColumn<QString>("menuName");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<int>("other"); // another preference's default, written alongside
    QTest::newRow("long click action") << "input_menu"
                                       << "LongClickAction" << 0 << 1000;
    // 2 is the default, so this entry is checked before it is chosen. Choosing it must still write
    // the file, although the selection does not change.
    QTest::newRow("already checked") << "input_menu"
                                     << "LongClickAction" << 2 << 1000;
    QTest::newRow("long click timeout") << "click_menu"
                                        << "LongClickTimeout" << 750 << 1000;
    QTest::newRow("hint timeout") << "hint_menu"
                                  << "HintTimeout" << 5000 << 250;
}

void TestPreferences::choosingWritesAtOnce()
{
    QFETCH(QString, menuName);
    QFETCH(QString, key);
    QFETCH(int, chosen);
    Kvadrel window;
    Board *board = window.findChild<Board *>();
    QMenu *menu = window.findChild<QMenu *>(menuName);
    // Building the window has written nothing, so whatever the file holds further down was put
    // there by the trigger.
    QVERIFY(!QFile::exists(settingsFilePath()));

    entry(menu, chosen)->trigger();
    QCOMPARE(checkedIds(menu), QList<int>{chosen});
    QCOMPARE(fileValue(key), QString::number(chosen));
    // The whole set is written each time.
    const QStringList keys{"LongClickAction", "LongClickTimeout", "HintTimeout"};
    // A fresh settings file holds none of these keys, so finding all three shows that the two
    // preferences not chosen were written too. Their values are not compared here, just their
    // presence.
    for (const QString &k : keys)
        QVERIFY2(fileValue(k) != u'-', qPrintable(k));
    // Each menu has its own probe on the Board; the last branch stands for hint_menu. A new menu
    // in the data table needs a branch here, or it would be compared with the hint timeout.
    const int inBoard = menuName == QStringLiteral("input_menu") ? BoardProbe::inputMethod(*board)
                        : menuName == QStringLiteral("click_menu")
                            ? BoardProbe::longClickTimeout(*board)
                            : BoardProbe::hintTimeout(*board);
    QCOMPARE(inBoard, chosen);

    // The same entry once more: still checked, and the file is written again.
    QVERIFY(QFile::remove(settingsFilePath()));
    entry(menu, chosen)->trigger();
    QCOMPARE(checkedIds(menu), QList<int>{chosen});
    QCOMPARE(fileValue(key), QString::number(chosen));
}

void TestPreferences::updateSlotsMoveTheCheck_data()
{
    QTest::addColumn<QString>("menuName");
    QTest::addColumn<QString>("slot");
    QTest::addColumn<int>("value");
    QTest::addColumn<QList<int>>("checked"); // the entries checked afterwards
    QTest::newRow("an entry's id") << "input_menu"
                                   << "updateInputMethod" << 0 << QList<int>{0};
    QTest::newRow("the checked entry's id") << "hint_menu"
                                            << "updateHintTimeout" << 1000 << QList<int>{1000};
    // 999 matches no entry of the menu, so the old check mark has to go and none takes its place:
    // the expected list is empty.
    QTest::newRow("no entry's id") << "click_menu"
                                   << "updateLongClickTimeout" << 999 << QList<int>{};
}

void TestPreferences::updateSlotsMoveTheCheck()
{
    QFETCH(QString, menuName);
    QFETCH(QString, slot);
    QFETCH(int, value);
    Kvadrel window;
    QMenu *menu = window.findChild<QMenu *>(menuName);
    // Calling by name lets the slot be a column of the table. invokeMethod returns false when the
    // window has no such slot taking an int, so a renamed slot fails here and does not pass
    // unnoticed.
    QVERIFY(QMetaObject::invokeMethod(&window, slot.toLatin1().constData(), Q_ARG(int, value)));
    QTEST(checkedIds(menu), "checked");
    // Choosing from the menu afterwards checks that entry alone.
    QAction *last = menu->actions().last();
    last->trigger();
    QCOMPARE(checkedIds(menu), QList<int>{last->data().toInt()});
}

// Two windows on one settings file, each closed after the other chose: each keeps what it
// did not choose as the file has it, so neither undoes the other's choice.
void TestPreferences::otherWindowKeepsChoices()
{
    // Both windows exist before either writes, so each starts with the defaults in memory. The
    // second still holds 1000 as its hint timeout when it writes 750, and 5000 must survive that.
    auto first = std::make_unique<Kvadrel>();
    auto second = std::make_unique<Kvadrel>();
    entry(first->findChild<QMenu *>(QStringLiteral("hint_menu")), 5000)->trigger();
    entry(second->findChild<QMenu *>(QStringLiteral("click_menu")), 750)->trigger();
    // The first window writes again after the second one did. It has not been told of the 750, so
    // writing its own remembered long click timeout would bring back 250.
    first->updateShowNumbers(false);
    QCOMPARE(fileValue(QStringLiteral("HintTimeout")), QStringLiteral("5000"));
    QCOMPARE(fileValue(QStringLiteral("LongClickTimeout")), QStringLiteral("750"));

    // Closing writes once more. The second window did not choose ShowNumbers, so the 0 written
    // through the first one has to stay.
    second.reset();
    QCOMPARE(fileValue(QStringLiteral("HintTimeout")), QStringLiteral("5000"));
    QCOMPARE(fileValue(QStringLiteral("ShowNumbers")), QStringLiteral("0"));
    // The same check the other way round. LongClickAction was chosen in neither window, so it ends
    // with its default 2.
    first.reset();
    QCOMPARE(fileValue(QStringLiteral("LongClickTimeout")), QStringLiteral("750"));
    QCOMPARE(fileValue(QStringLiteral("HintTimeout")), QStringLiteral("5000"));
    QCOMPARE(fileValue(QStringLiteral("LongClickAction")), QStringLiteral("2"));
    QCOMPARE(fileValue(QStringLiteral("ShowNumbers")), QStringLiteral("0"));
}

// The setters of the Board treat bad values differently from the preferences. A long click time
// outside 100 to 1000 becomes 333 and is not moved to the nearer end, and a hint time outside 1000
// to 60000 becomes 1000. Inside the range nothing is rounded to a menu step: 1001 stays 1001.
void TestPreferences::boardSetterRanges_data()
{
    QTest::addColumn<QString>("setter");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("expected"); // the Board's value after the call
    QTest::newRow("long click 99") << "setLongClickTimeout" << 99 << 333;
    QTest::newRow("long click 100") << "setLongClickTimeout" << 100 << 100;
    QTest::newRow("long click 1000") << "setLongClickTimeout" << 1000 << 1000;
    QTest::newRow("long click 1001") << "setLongClickTimeout" << 1001 << 333;
    QTest::newRow("hint 999") << "setHintTimeout" << 999 << 1000;
    QTest::newRow("hint 1001") << "setHintTimeout" << 1001 << 1001;
    QTest::newRow("hint 60000") << "setHintTimeout" << 60000 << 60000;
    QTest::newRow("hint 60001") << "setHintTimeout" << 60001 << 1000;
    // The input method has no range check in the Board, so 7 is kept. Limiting it is left to the
    // reading of the preference, where "7" becomes 2.
    QTest::newRow("input method unchecked") << "setInputMethod" << 7 << 7;
}

void TestPreferences::boardSetterRanges()
{
    QFETCH(QString, setter);
    QFETCH(int, value);
    QFETCH(int, expected);
    // A bare Board without the main window, so no stored preference takes part in the result.
    Board board;
    QVERIFY(QMetaObject::invokeMethod(&board, setter.toLatin1().constData(), Q_ARG(int, value)));
    const int actual = setter == QStringLiteral("setInputMethod") ? BoardProbe::inputMethod(board)
                       : setter == QStringLiteral("setHintTimeout")
                           ? BoardProbe::hintTimeout(board)
                           : BoardProbe::longClickTimeout(board);
    QCOMPARE(actual, expected);
}

void TestPreferences::entryHelp()
{
    {
        // The first window lives in its own block, so it is closed before the second one is built
        // and reads the file.
        Kvadrel window;
        auto *help = window.findChild<QAction *>(QStringLiteral("entry_help"));
        // The menu action and the help line share one object name. The type given to findChild,
        // and starting from the Board, tell them apart.
        auto *line =
            window.findChild<Board *>()->findChild<QWidget *>(QStringLiteral("entry_help"));
        QVERIFY(help->isCheckable());
        QVERIFY(help->isChecked());
        // isHidden() reports the line's own state. The window is not shown in this test, so
        // isVisible() would be false whether the help is on or off.
        QVERIFY(!line->isHidden());
        help->trigger();
        QVERIFY(line->isHidden());
        QCOMPARE(fileValue(QStringLiteral("EntryHelp")), QStringLiteral("0"));
    }
    {
        // Read back off; switched on again, the key goes, as it was never there.
        Kvadrel window;
        auto *help = window.findChild<QAction *>(QStringLiteral("entry_help"));
        QVERIFY(!help->isChecked());
        QVERIFY(window.findChild<Board *>()
                    ->findChild<QWidget *>(QStringLiteral("entry_help"))
                    ->isHidden());
        help->trigger();
        QCOMPARE(fileValue(QStringLiteral("EntryHelp")), QStringLiteral("-"));
    }
}

// Creates a QApplication, which the widgets in these tests need.
QTEST_MAIN(TestPreferences)
#include "tst_preferences.moc"
