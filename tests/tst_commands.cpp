// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/board.h"
#include "support/boardfixture.h"
#include "support/boardprobe.h"
#include "board/boarddrawarea.h"
#include "platform/config.h"
#include "support/fixtures.h"
#include "support/modal.h"
#include "support/paintcounter.h"

#include <QComboBox>
#include <QFile>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

// The Game menu's whole-puzzle commands: Reset, Solve, Hint and About.
class TestCommands : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this before each test function and again for each data row, so
    // isolateSettings() is called anew for every case. The cases that read savedState() or compare
    // settingsFile() depend on that.
    void init() { isolateSettings(); }
    void withoutPuzzle_data();
    void withoutPuzzle();
    void solveAndResetSave();
    void hintOnUnsolvedGrid();
    void hintOnSolvedGrid();
    void aboutShowsInfoAsPlainText();
    void undo_data();
    void undo();
    void undoEndsWithTheNextEntry_data();
    void undoEndsWithTheNextEntry();
};

namespace {

// Two words across and two down.
const QStringList rows{"AB", "CD"};

// Returns the raw bytes, so that two calls around a command show whether it changed anything on
// disk. A file that cannot be opened gives "(none)", which makes a file created between the two
// calls count as a change too.
QByteArray settingsFile()
{
    QFile file(settingsFilePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}

// Joins the entries in the order of the grid's cells. An empty cell contributes a space here but a
// dot in the state string, so state "X..D" reads "X  D".
QString entries(const Board &board)
{
    QString text;
    for (const Cell &c : board.grid().cells)
        text += c.entry;
    return text;
}

// Reads the first saved slot through a Config of its own, so the result is what was stored and not
// what a Board holds in memory. The form is name, equals sign, state: "cmd=ABCD,2".
QString savedState()
{
    Config cfg(QStringLiteral("Kvadrel"), Config::User);
    cfg.setGroup(QStringLiteral("Settings"));
    return cfg.readEntry(QStringLiteral("Name0")) + u'=' + cfg.readEntry(QStringLiteral("State0"));
}

} // namespace

void TestCommands::withoutPuzzle_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("failedLoad"); // a puzzle was loaded, then a load failed
    // Five commands in two situations give ten rows. Each string is passed to
    // QMetaObject::invokeMethod, so it must be the exact name of an invokable Board method.
    for (const char *command : {"reset", "solve", "hint", "about", "undo"}) {
        QTest::addRow("%s, never loaded", command) << command << false;
        QTest::addRow("%s, after a failed load", command) << command << true;
    }
}

void TestCommands::withoutPuzzle()
{
    QFETCH(QString, command);
    QFETCH(bool, failedLoad);
    ShownBoard shown;
    Board &board = shown.board;
    if (failedLoad) {
        // A good load comes first, so that the failing one has a puzzle to drop; isLoaded() must
        // be false afterwards.
        QVERIFY(shown.loadRows(rows));
        bool loaded = true;
        // Nothing has written gone.puz. The refusal opens a modal dialog, which has to be answered
        // from within for load() to return.
        const SeenModal refused = runAnsweringModal(
            [&] { loaded = board.load(DocLnk(shown.dir.filePath(QStringLiteral("gone.puz")))); });
        QVERIFY(refused.seen);
        QVERIFY(!loaded);
    }
    QVERIFY(!board.isLoaded());
    // Both baselines are taken after the loads, so that only the command itself can add a repaint
    // or change the settings.
    const QByteArray before = settingsFile();
    PaintCounter paints(boardDrawArea(board));

    const SeenModal seen = runAnsweringModal(
        [&] { QMetaObject::invokeMethod(&board, command.toLatin1().constData()); });
    QVERIFY(!seen.seen);
    QCOMPARE(paints.count, 0);
    QCOMPARE(settingsFile(), before);
    QVERIFY(!BoardProbe::hintShown(board));
    QVERIFY(!BoardProbe::timer(board)->isActive());
}

// Three boards follow one another under the name "cmd". The first two end with their blocks, so
// each later board starts from what the one before it saved.
void TestCommands::solveAndResetSave()
{
    {
        ShownBoard shown;
        Board &board = shown.board;
        QVERIFY(shown.loadRows(rows, QStringLiteral("cmd")));
        // A state has one character per cell, a dot for an empty one, then a comma and the index
        // of the current word. Here the first letter is wrong and word 2 is current; solve() must
        // correct the X and stay on word 2.
        board.setState(QStringLiteral("X...,2"));
        PaintCounter paints(boardDrawArea(board));

        const SeenModal seen = runAnsweringModal([&] { board.solve(); });
        QVERIFY(!seen.seen);
        QVERIFY(paints.count > 0);
        QCOMPARE(entries(board), QStringLiteral("ABCD"));
        QCOMPARE(boardWordList(board)->currentIndex(), 2);
        // Read while the Board still exists, so it is solve() that saved and not the Board's end.
        QCOMPARE(savedState(), QStringLiteral("cmd=ABCD,2"));
    }
    {
        ShownBoard shown;
        Board &board = shown.board;
        QVERIFY(shown.loadRows(rows, QStringLiteral("cmd")));
        QCOMPARE(board.getState(), QStringLiteral("ABCD,2"));
        // Moves from word 2 to word 3 so that the saved state can tell the two apart: reset()
        // empties the cells but keeps the word, giving "....,3".
        boardWordList(board)->setCurrentIndex(3);
        PaintCounter paints(boardDrawArea(board));

        board.reset();
        QVERIFY(paints.count > 0);
        QCOMPARE(entries(board), QStringLiteral("    "));
        QCOMPARE(savedState(), QStringLiteral("cmd=....,3"));
        // The Board saves once more when it goes.
        board.setState(QStringLiteral("...Z,3"));
    }
    ShownBoard shown;
    QVERIFY(shown.loadRows(rows, QStringLiteral("cmd")));
    // reset() had stored "....,3", so finding the Z shows that the second Board saved again as it
    // was destroyed.
    QCOMPARE(shown.board.getState(), QStringLiteral("...Z,3"));
}

void TestCommands::hintOnUnsolvedGrid()
{
    ShownBoard shown;
    Board &board = shown.board;
    QVERIFY(shown.loadRows(rows));
    board.setHintTimeout(5000);
    QTimer *timer = BoardProbe::timer(board);
    // Taken after the load, because the comparison further down is about the hint alone.
    const QByteArray before = settingsFile();
    PaintCounter paints(boardDrawArea(board));

    const SeenModal seen = runAnsweringModal([&] { board.hint(); });
    QVERIFY(!seen.seen);
    QVERIFY(BoardProbe::hintShown(board));
    QVERIFY(timer->isActive());
    QVERIFY(timer->isSingleShot());
    QCOMPARE(timer->interval(), 5000);
    QCOMPARE(paints.count, 1);

    // Again while shown: the timer starts over with the full time.
    board.setHintTimeout(10000);
    board.hint();
    QVERIFY(BoardProbe::hintShown(board));
    QCOMPARE(timer->interval(), 10000);
    // The first run had only 5000 ms in all, so more than that remaining proves a restart and not
    // just a changed interval.
    QVERIFY(timer->remainingTime() > 5000);
    QCOMPARE(paints.count, 2);

    // Reset keeps the hint on; the hint itself saves nothing.
    QCOMPARE(settingsFile(), before);
    // The settings are compared before this call because reset() itself saves the state.
    board.reset();
    QVERIFY(BoardProbe::hintShown(board));
    QVERIFY(timer->isActive());
}

void TestCommands::hintOnSolvedGrid()
{
    ShownBoard shown;
    Board &board = shown.board;
    QVERIFY(shown.loadRows(rows, QStringLiteral("solved one")));
    QTimer *timer = BoardProbe::timer(board);
    // Completes the grid, so hint() has nothing left to show and reports the result instead. The
    // paint counter starts afterwards, since solve() repaints.
    board.solve();
    PaintCounter paints(boardDrawArea(board));

    SeenModal seen = runAnsweringModal([&] { board.hint(); });
    QVERIFY(seen.seen);
    QCOMPARE(seen.title, QStringLiteral("Kvadrel"));
    QCOMPARE(seen.text, QStringLiteral("You solved the puzzle\nsolved one\nSolved in 0:00."));
    // The message contains the puzzle's name, so plain text keeps characters such as angle
    // brackets in that name from being read as markup.
    QCOMPARE(seen.format, Qt::PlainText);
    QCOMPARE(seen.buttons, QStringList{"Ok"});
    QVERIFY(!BoardProbe::hintShown(board));
    QVERIFY(!timer->isActive());
    QCOMPARE(paints.count, 0);

    // While a hint is on, a solved grid gets the message and the hint runs on.
    board.setState(QStringLiteral(".BCD,0"));
    board.hint();
    // Fills the one empty cell while the hint from the call above is still showing, which brings
    // about the solved grid with a running timer.
    board.setState(QStringLiteral("ABCD,0"));
    seen = runAnsweringModal([&] { board.hint(); });
    QVERIFY(seen.seen);
    QVERIFY(BoardProbe::hintShown(board));
    QVERIFY(timer->isActive());
}

void TestCommands::aboutShowsInfoAsPlainText()
{
    PuzSource source = puzFromRows(rows);
    // A title with tags in it shows whether the dialog would interpret them. It reaches the info
    // text unescaped, as the check after the load confirms, so the format of the message box has
    // to keep it literal.
    source.title = QStringLiteral("<b>Bold</b> <img src=x>");
    ShownBoard shown;
    Board &board = shown.board;
    QVERIFY(board.load(
        DocLnk(writeFixture(shown.dir, QStringLiteral("about me.puz"), writePuz(source)))));
    QVERIFY(board.grid().info.startsWith(source.title));
    const QByteArray before = settingsFile();
    PaintCounter paints(boardDrawArea(board));

    QMessageBox::StandardButtons buttons;
    // The second function answers the dialog itself: it reads the buttons while the box is still
    // open, then accepts it so that about() can return.
    const SeenModal seen = runAnsweringModal([&] { board.about(); },
                                             [&](QWidget *modal) {
                                                 auto *box = qobject_cast<QMessageBox *>(modal);
                                                 buttons = box->standardButtons();
                                                 box->accept();
                                             });
    QVERIFY(seen.seen);
    // The title is "About " followed by the name of the file without its ending, here "about me".
    QCOMPARE(seen.title, QStringLiteral("About about me"));
    QCOMPARE(seen.text, board.grid().info);
    QCOMPARE(seen.format, Qt::PlainText);
    QCOMPARE(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(paints.count, 0);
    QCOMPARE(settingsFile(), before);
}

void TestCommands::undo_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("reset") << "reset";
    QTest::newRow("solve") << "solve";
}

void TestCommands::undo()
{
    QFETCH(QString, command);
    ShownBoard shown;
    Board &board = shown.board;
    QVERIFY(shown.loadRows(rows, QStringLiteral("cmd")));
    // A wrong letter, two empty cells and a right letter: neither the solved grid nor the empty
    // one looks like this, so undo() can only match it by restoring the earlier entries.
    board.setState(QStringLiteral("X..D,1"));
    // Created after the load and setState(), so the counts cover just the command and the undo.
    QSignalSpy available(&board, &Board::undoAvailable);
    QVERIFY(!board.canUndo());

    QMetaObject::invokeMethod(&board, command.toLatin1().constData());
    QVERIFY(board.canUndo());
    QCOMPARE(available.count(), 1);
    QCOMPARE(available.at(0).at(0).toBool(), true);
    // The word that is current when taking it back stays current.
    boardWordList(board)->setCurrentIndex(2);
    PaintCounter paints(boardDrawArea(board));

    board.undo();
    QCOMPARE(entries(board), QStringLiteral("X  D"));
    QVERIFY(paints.count > 0);
    QCOMPARE(boardWordList(board)->currentIndex(), 2);
    // The entries go back to those before the command, but the word does not: 1 was current then,
    // 2 is current now, and 2 is saved.
    QCOMPARE(savedState(), QStringLiteral("cmd=X..D,2"));
    QVERIFY(!board.canUndo());
    QCOMPARE(available.count(), 2);
    QCOMPARE(available.at(1).at(0).toBool(), false);

    // Once only.
    board.undo();
    // A second undo() neither brings the command back nor goes further into the past.
    QCOMPARE(entries(board), QStringLiteral("X  D"));
}

void TestCommands::undoEndsWithTheNextEntry_data()
{
    QTest::addColumn<QString>("entry");
    QTest::newRow("rotation") << "rotate";
    QTest::newRow("another puzzle") << "load";
    QTest::newRow("another reset") << "reset";
}

void TestCommands::undoEndsWithTheNextEntry()
{
    QFETCH(QString, entry);
    ShownBoard shown;
    Board &board = shown.board;
    QVERIFY(shown.loadRows(rows, QStringLiteral("cmd")));
    board.solve();
    if (entry == QLatin1String("rotate")) {
        // Starts from the solved grid and steps the first cell by one. The new entry makes the
        // solve final, so the undo() below must leave the grid alone.
        board.requestRotateEntry(0, 0, 1);
        QVERIFY(!board.canUndo());
        // Taking back the solve now would throw away the letter just entered.
        board.undo();
        QCOMPARE(entries(board), QStringLiteral("BBCD")); // A stepped on to B
    } else if (entry == QLatin1String("load")) {
        // The same Board takes a second puzzle of the same size. Restoring ABCD would fit its grid
        // but belong to the other puzzle, so the cells must stay empty.
        QVERIFY(shown.loadRows({"XY", "ZW"}, QStringLiteral("other")));
        QVERIFY(!board.canUndo());
        board.undo();
        QCOMPARE(entries(board), QStringLiteral("    "));
    } else {
        // Only the last command is taken back: a reset after the solve, to the solved grid.
        board.reset();
        board.undo();
        // reset() replaced what solve() had kept for undo, so one step leads to the solved grid
        // and not to the empty one before it.
        QCOMPARE(entries(board), QStringLiteral("ABCD"));
    }
}

QTEST_MAIN(TestCommands)
#include "tst_commands.moc"
