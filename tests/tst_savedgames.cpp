// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/board.h"
#include "platform/config.h"
#include "support/boardprobe.h"
#include "support/fixtures.h"
#include "platform/inifile.h"
#include "support/modal.h"

#include <QComboBox>
#include <QScrollArea>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

// The ten-slot store of saved progress, over real settings files. A slot is written in
// the tables as "name:state"; "-" stands for a slot with no keys at all.
class TestSavedGames : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs init() before each data row, not once per function. writeStore() adds keys and
    // removes none, so a row relies on this call to start without the slots of the row before.
    void init() { isolateSettings(); }
    void save_data();
    void save();
    void restore_data();
    void restore();
    void slotOfLoadedPuzzle_data();
    void slotOfLoadedPuzzle();
    void savedSoonAfterAChange_data();
    void savedSoonAfterAChange();
    void unsavedAfterSteps_data();
    void unsavedAfterSteps();
    void failedBackgroundSaveToldOnce();

private:
    bool load(Board &board, const QString &name);

    // Shared by all rows, so a fixture of the same name is written anew over the old one. The
    // "load missing" row relies on no test writing missing.puz here.
    QTemporaryDir dir;
};

namespace {

const QString group = QStringLiteral("Settings");
// The progress the tests give the current puzzle before it is saved.
const QString newProgress = QStringLiteral("NNNN,1");

// Writes the slots at the indexes they have in the list and syncs before returning, so a Board
// made afterwards finds them on disk. A failed QVERIFY leaves just this helper, and the calling
// test goes on.
void writeStore(const QStringList &store)
{
    Config cfg(QStringLiteral("Kvadrel"), Config::User);
    cfg.setGroup(group);
    // A setting that is no slot but lives in the same group. save() expects to find 500 again, so
    // the store may not be rewritten by clearing the whole group.
    cfg.writeEntry(QStringLiteral("LongClickTimeout"), 500);
    for (int i = 0; i < store.size(); ++i) {
        // Skipping leaves a gap in the numbering: {"A:a", "-", "E:e"} writes slots 0 and 2 and no
        // key for slot 1.
        if (store.at(i) == u'-')
            continue;
        // An entry needs its colon, or at(1) would be out of range. "X:" gives an empty state and
        // ":x" an empty name; both are written as empty entries, which is not the same as a
        // missing slot. A second colon would cut the state short.
        const QStringList pair = store.at(i).split(u':');
        cfg.writeEntry(QStringLiteral("Name%1").arg(i), pair.at(0));
        cfg.writeEntry(QStringLiteral("State%1").arg(i), pair.at(1));
    }
    QVERIFY(cfg.sync());
}

// The file itself, not what the process may still hold of it.
QSettings::SettingsMap fileContents()
{
    // A file that cannot be opened gives an empty map, so to the callers it looks like a store
    // without slots.
    QFile file(settingsFilePath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return IniFile::parse(file.readAll());
}

// Runs the save that follows a change, as its timer would.
void fireSaveTimer(Board &board)
{
    // Calling the signal by name runs the connected slots at once, with no waiting. It does not
    // stop the timer itself, so a timer found idle afterwards was stopped by the code that handled
    // the timeout. The timer must be running beforehand.
    auto *timer = board.findChild<QTimer *>(QStringLiteral("save_timer"));
    QVERIFY(timer && timer->isActive());
    QMetaObject::invokeMethod(timer, "timeout");
}

} // namespace

// The name given here is the one expected in the store: loading C.puz leads to a slot named "C".
// All puzzles share one 2 by 2 grid, so progress fits any of them by its form, and just the name
// tells them apart.
bool TestSavedGames::load(Board &board, const QString &name)
{
    // Four words: AB and CD across, AC and BD down.
    static const QByteArray puz = writePuz(puzFromRows({"AB", "CD"}));
    return board.load(DocLnk(writeFixture(dir, name + QStringLiteral(".puz"), puz)));
}

void TestSavedGames::save_data()
{
    QTest::addColumn<QStringList>("store");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QStringList>("expected"); // "*" is the current puzzle's new progress

    // A full store, P0:s0 in slot 0 up to P9:s9 in slot 9. The lowest slot holds the oldest
    // progress.
    QStringList ten;
    for (int i = 0; i < 10; ++i)
        ten << QStringLiteral("P%1:s%1").arg(i);

    QTest::newRow("empty store") << QStringList() << "C" << QStringList{"C:*"};
    QTest::newRow("stored puzzle moves last")
        << QStringList{"A:a", "B:b", "E:e"} << "B" << QStringList{"A:a", "E:e", "B:*"};
    QTest::newRow("new puzzle goes last")
        << QStringList{"A:a", "E:e", "B:b"} << "D" << QStringList{"A:a", "E:e", "B:b", "D:*"};
    // P0 goes, P1 to P9 move down one slot and Q takes slot 9. The inner parentheses matter:
    // without them "Q:*" would be passed as a fourth column instead of joining the list.
    QTest::newRow("ten others: the oldest goes")
        << ten << "Q" << (ten.mid(1) << QStringLiteral("Q:*"));
    // P4 leaves slot 4, P5 to P9 move down to slots 4 to 8, and P4 returns in slot 9. The count
    // stays at ten, so P0 survives. The + binds tighter than <<, so the new entry is appended to
    // the joined list.
    QTest::newRow("ten with the current: nothing goes")
        << ten << "P4" << (ten.mid(0, 4) + ten.mid(5) << QStringLiteral("P4:*"));
    // A slot counts as used if both its name and its state have text. This row and the next two
    // break that in different ways and expect the same result: the slot is dropped and E closes
    // the gap.
    QTest::newRow("empty progress in the middle")
        << QStringList{"A:a", "X:", "E:e"} << "B" << QStringList{"A:a", "E:e", "B:*"};
    QTest::newRow("empty name in the middle")
        << QStringList{"A:a", ":x", "E:e"} << "B" << QStringList{"A:a", "E:e", "B:*"};
    QTest::newRow("missing slot in the middle")
        << QStringList{"A:a", "-", "E:e"} << "B" << QStringList{"A:a", "E:e", "B:*"};
    QTest::newRow("current twice collapses")
        << QStringList{"C:old", "A:a", "C:older"} << "C" << QStringList{"A:a", "C:*"};
    // The store shrinks by two, so slot 2 would keep the older progress, which fits the
    // grid and would be applied after the new one.
    QTest::newRow("older progress above the last slot")
        << QStringList{"A:a", "-", "C:OOOO,0"} << "C" << QStringList{"A:a", "C:*"};
    QTest::newRow("names compared exactly")
        << QStringList{"c:lower"} << "C" << QStringList{"c:lower", "C:*"};
    // The progress of another puzzle has to survive unparsed, down to its quotes and the blank at
    // its end, though it would fit no grid.
    QTest::newRow("other progress kept as it was")
        << QStringList{"A:not, checked;\"at all\" "} << "C"
        << QStringList{"A:not, checked;\"at all\" ", "C:*"};
}

void TestSavedGames::save()
{
    QFETCH(QStringList, store);
    QFETCH(QString, current);
    QFETCH(QStringList, expected);
    writeStore(store);

    {
        // The inner scope destroys the Board before the file is read, so whatever it writes while
        // closing is covered by the checks as well.
        Board board;
        QVERIFY(load(board, current));
        board.setState(newProgress);
        // Makes sure the grid took the progress. Otherwise the later comparisons with newProgress
        // could fail for a reason that has nothing to do with the store.
        QCOMPARE(board.getState(), newProgress);
        QVERIFY(board.writeConfig());
    }

    const QSettings::SettingsMap file = fileContents();
    for (int i = 0; i < 10; ++i) {
        const QString name = group + QStringLiteral("/Name%1").arg(i);
        const QString state = group + QStringLiteral("/State%1").arg(i);
        // With two expected slots, slots 2 to 9 must have neither key. An empty value would not
        // do, hence contains() and not a comparison with an empty string.
        if (i < expected.size()) {
            const QStringList pair = expected.at(i).split(u':');
            QCOMPARE(file.value(name).toString(), pair.at(0));
            QCOMPARE(file.value(state).toString(), pair.at(1) == u'*' ? newProgress : pair.at(1));
        } else {
            QVERIFY2(!file.contains(name) && !file.contains(state), qPrintable(name));
        }
    }
    QCOMPARE(file.value(group + QStringLiteral("/LongClickTimeout")).toString(), "500");

    // A second Board has to get the progress from the file. In the row with older progress in slot
    // 2, a key left behind there would win at this point, since later slots are applied after
    // earlier ones.
    Board reopened;
    QVERIFY(load(reopened, current));
    QCOMPARE(reopened.getState(), newProgress);
}

// A state is one character for each square, a dot for an empty one, then a comma and the index of
// the chosen word. "CC.C,2" fills three of the four squares and chooses the third word.
void TestSavedGames::restore_data()
{
    QTest::addColumn<QStringList>("store");
    QTest::addColumn<QString>("state"); // of puzzle C once opened

    QTest::newRow("nothing stored") << QStringList() << "....,0";
    QTest::newRow("its slot") << QStringList{"A:AAAA,3", "C:CC.C,2"} << "CC.C,2";
    QTest::newRow("later valid slot wins") << QStringList{"C:XXXX,1", "C:YYYY,2"} << "YYYY,2";
    // Four squares need four characters and a word index. "YYY,2" is too short, "YYYYY,2" too long
    // and "YYYY," lacks the index, so the fitting slot 0 stays in force.
    QTest::newRow("later unfit slot ignored")
        << QStringList{"C:XXXX,1", "C:YYY,2", "C:YYYYY,2", "C:YYYY,"} << "XXXX,1";
    QTest::newRow("empty progress never applied") << QStringList{"C:XXXX,1", "C:"} << "XXXX,1";
    QTest::newRow("only other names") << QStringList{"c:XXXX,1", "Cc:XXXX,1"} << "....,0";
}

void TestSavedGames::restore()
{
    QFETCH(QStringList, store);
    QFETCH(QString, state);
    writeStore(store);
    Board board;
    QVERIFY(load(board, QStringLiteral("C")));
    QCOMPARE(board.getState(), state);
}

void TestSavedGames::slotOfLoadedPuzzle_data()
{
    QTest::addColumn<QString>("action"); // while puzzle A is loaded and partly filled in
    QTest::addColumn<QString>("slot");   // A's progress in the file afterwards, "-" for none

    // First square right, second wrong, two empty, third word chosen. That makes it differ from a
    // fresh, a reset and a solved grid, so the rows cannot be mistaken for one another.
    const QString played = QStringLiteral("AX..,2");
    QTest::newRow("another puzzle loaded") << "load B" << played;
    QTest::newRow("a load that fails") << "load missing" << played;
    QTest::newRow("the same puzzle loaded again") << "load A" << played;
    // Reset clears the letters but keeps the chosen word, so the 2 stays. Solve keeps it too.
    QTest::newRow("reset") << "reset"
                           << "....,2";
    QTest::newRow("solve") << "solve"
                           << "ABCD,2";
    QTest::newRow("the board closed") << "close" << played;
    // A hint or letters alone reach the file later, through the save timer. The test reads the
    // file before that, so A has no slot yet.
    QTest::newRow("hint") << "hint"
                          << "-";
    QTest::newRow("letters entered only") << "nothing"
                                          << "-";
}

void TestSavedGames::slotOfLoadedPuzzle()
{
    QFETCH(QString, action);
    QFETCH(QString, slot);

    // Held by pointer so that the "close" row can destroy the board in the middle of the test.
    auto board = std::make_unique<Board>();
    QVERIFY(load(*board, QStringLiteral("A")));
    board->setState(QStringLiteral("AX..,2"));
    if (action == u"load B") {
        QVERIFY(load(*board, QStringLiteral("B")));
    } else if (action == u"load missing") {
        // A failed load shows a message box, which has to be answered for the call to return. A's
        // progress must be in the file even though no other puzzle took its place.
        const SeenModal refused = runAnsweringModal(
            [&] { QVERIFY(!board->load(DocLnk(dir.filePath(QStringLiteral("missing.puz"))))); });
        QVERIFY(refused.seen);
    } else if (action == u"load A") {
        QVERIFY(load(*board, QStringLiteral("A")));
        QCOMPARE(board->getState(), QStringLiteral("AX..,2"));
    } else if (action == u"reset") {
        board->reset();
    } else if (action == u"solve") {
        board->solve();
    } else if (action == u"close") {
        board.reset();
    } else if (action == u"hint") {
        board->hint();
    }

    // Except in the "close" row the board is still alive here, so the slot must have been written
    // by the action itself and not on destruction.
    const QSettings::SettingsMap file = fileContents();
    QString found = QStringLiteral("-");
    for (int i = 0; i < 10; ++i) {
        if (file.value(group + QStringLiteral("/Name%1").arg(i)).toString() == u"A")
            found = file.value(group + QStringLiteral("/State%1").arg(i)).toString();
    }
    QCOMPARE(found, slot);
}

void TestSavedGames::savedSoonAfterAChange_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("state"); // in the file after the save
    QTest::newRow("letter turned") << "letter"
                                   << "A...,0";
    QTest::newRow("other word chosen") << "word"
                                       << "....,2";
    QTest::newRow("letter typed") << "typed"
                                  << "A...,0";
}

void TestSavedGames::savedSoonAfterAChange()
{
    QFETCH(QString, change);
    QFETCH(QString, state);
    // Slot 0 is taken by another puzzle, so C's progress is expected in slot 1 and A must still be
    // in slot 0 afterwards.
    writeStore({"A:a"});
    Board board;
    QVERIFY(load(board, QStringLiteral("C")));
    auto *timer = board.findChild<QTimer *>(QStringLiteral("save_timer"));
    QVERIFY(timer && !timer->isActive());

    // A step of 1 makes the change and -1 takes it back, in whichever of the three ways the row
    // asks for. Turning an empty square forward gives A, turning it back empties it again.
    const auto makeChange = [&](int step) {
        if (change == QStringLiteral("letter")) {
            board.requestRotateEntry(0, 0, step);
        } else if (change == QStringLiteral("typed")) {
            QKeyEvent key(QEvent::KeyPress, step > 0 ? Qt::Key_A : Qt::Key_Backspace,
                          Qt::NoModifier, step > 0 ? QStringLiteral("A") : QString());
            board.requestGridKey(&key);
        } else {
            // Setting the index from code does not emit QComboBox's activated signal, which is
            // kept for choices by the user. The board's slot is therefore called by hand with the
            // same index.
            board.findChild<QComboBox *>(QStringLiteral("word_list"))
                ->setCurrentIndex(step > 0 ? 2 : 0);
            board.activated(step > 0 ? 2 : 0);
        }
    };
    makeChange(1);
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 1000);
    QVERIFY(timer->isSingleShot());
    // The change is pending but not written yet: the save waits for one second.
    QVERIFY(!fileContents().contains(group + QStringLiteral("/Name1")));

    fireSaveTimer(board);
    QVERIFY(!timer->isActive());
    QSettings::SettingsMap file = fileContents();
    QCOMPARE(file.value(group + QStringLiteral("/Name0")).toString(), QStringLiteral("A"));
    QCOMPARE(file.value(group + QStringLiteral("/Name1")).toString(), QStringLiteral("C"));
    QCOMPARE(file.value(group + QStringLiteral("/State1")).toString(), state);

    // Back to what is saved: nothing left to save.
    makeChange(-1);
    // Undoing the change moves the board away from the file, for instance "....,0" against a saved
    // "A...,0", so a save is due once more. Redoing it makes the two equal and has to cancel that
    // save.
    QVERIFY(timer->isActive());
    makeChange(1);
    QVERIFY(!timer->isActive());
}

void TestSavedGames::unsavedAfterSteps_data()
{
    // a/A: the first square's letter turned forward/back, b/B the second's; w/W: the third
    // word chosen, the first again; s: saved.
    QTest::addColumn<QString>("steps");
    QTest::addColumn<bool>("unsaved");
    // Nothing is stored at the start, and the freshly opened "....,0" counts as the saved
    // progress. After "aA" the board is back there and no save is due.
    QTest::newRow("one square there and back") << "aA" << false;
    QTest::newRow("another square still changed") << "abB" << true;
    QTest::newRow("both back") << "abBA" << false;
    QTest::newRow("back in another order") << "abAB" << false;
    // The letters match again, but the state is "....,2" against "....,0". Counting changed
    // squares would not be enough to decide this row.
    QTest::newRow("letter back, word still other") << "awA" << true;
    QTest::newRow("word back too") << "awAW" << false;
    // From here on the saved progress is "A...,0". So "asA" ends at "....,0" and differs from it,
    // though it equals the progress at opening, while "asAa" ends where it was saved.
    QTest::newRow("saved, then changed") << "asb" << true;
    QTest::newRow("saved, then back from the saved") << "asA" << true;
    QTest::newRow("saved, back and forth again") << "asAa" << false;
}

// Whether a save is pending matches whether the progress differs from the saved one, after
// changes to single squares mixed with other changes.
void TestSavedGames::unsavedAfterSteps()
{
    QFETCH(QString, steps);
    QFETCH(bool, unsaved);
    Board board;
    QVERIFY(load(board, QStringLiteral("C")));
    auto *timer = board.findChild<QTimer *>(QStringLiteral("save_timer"));
    auto *words = board.findChild<QComboBox *>(QStringLiteral("word_list"));
    QVERIFY(timer && words);
    for (const QChar step : steps) {
        switch (step.unicode()) {
        case u'a':
        case u'A':
            board.requestRotateEntry(0, 0, step == u'a' ? 1 : -1);
            break;
        case u'b':
        case u'B':
            board.requestRotateEntry(1, 0, step == u'b' ? 1 : -1);
            break;
        case u'w':
        case u'W':
            words->setCurrentIndex(step == u'w' ? 2 : 0);
            board.activated(words->currentIndex());
            break;
        case u's':
            // Needs a running timer, so "s" may stand in a row just where there is unsaved
            // progress.
            fireSaveTimer(board);
            break;
        }
    }
    QCOMPARE(timer->isActive(), unsaved);
}

void TestSavedGames::failedBackgroundSaveToldOnce()
{
    Board board;
    // The label's isVisible() and the on-screen grid position mean something only in a window that
    // is shown and laid out.
    board.resize(240, 300);
    board.show();
    QVERIFY(QTest::qWaitForWindowExposed(&board));
    QVERIFY(load(board, QStringLiteral("C")));
    QVERIFY(QDir().mkpath(settingsFilePath())); // nothing can be saved, even as root
    auto *warning = board.findChild<QLabel *>(QStringLiteral("save_warning"));
    QVERIFY(warning && warning->isHidden());
    // The line comes and goes under the grid: the squares stay where they are, and the
    // draw area still covers the view.
    const QRect grid = BoardProbe::gridOnScreen(board);
    // Compares with the grid position taken before the first warning, so it holds both while the
    // line is shown and after it has gone.
    const auto gridFitted = [&] {
        const QSize area = board.findChild<QWidget *>(QStringLiteral("draw_area"))->size();
        const QSize view =
            board.findChild<QScrollArea *>(QStringLiteral("scroll_view"))->viewport()->size();
        return BoardProbe::gridOnScreen(board) == grid && area.width() >= view.width() &&
               area.height() >= view.height();
    };

    // Two failures in a row: neither may open a box, since a background save would interrupt the
    // player, and the line must stay visible after the second.
    for (int i = 0; i < 2; ++i) {
        board.requestRotateEntry(0, 0, 1);
        const SeenModal seen = runAnsweringModal([&] { fireSaveTimer(board); });
        QVERIFY(!seen.seen);
        QVERIFY(warning->isVisible());
        QVERIFY2(warning->text().startsWith(QStringLiteral("The progress of C could not be saved")),
                 qPrintable(warning->text()));
        // The text contains the puzzle's name, which comes from a file name; as plain text it is
        // shown literally even if it looks like markup.
        QCOMPARE(warning->textFormat(), Qt::PlainText);
        QVERIFY(gridFitted());
    }

    QVERIFY(QDir(settingsFilePath()).removeRecursively());
    // The third turn of the same square, from empty over A and B to C. The two failed saves lost
    // nothing, so the file ends with "C...,0", in slot 0 as the store was empty.
    board.requestRotateEntry(0, 0, 1);
    fireSaveTimer(board);
    QVERIFY(warning->isHidden());
    QVERIFY(gridFitted());
    QCOMPARE(fileContents().value(group + QStringLiteral("/State0")).toString(),
             QStringLiteral("C...,0"));
}

QTEST_MAIN(TestSavedGames)
#include "tst_savedgames.moc"
