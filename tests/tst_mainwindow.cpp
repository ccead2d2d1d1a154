// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/board.h"
#include "platform/fileselector.h"
#include "support/fixtures.h"
#include "app/kvadrel.h"
#include "support/modal.h"
#include "app/startup.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

// An entry's text as the player reads it: the mnemonic's marker only underlines a letter.
QString plainText(const QAction *action)
{
    return action->text().remove(u'&');
}

QStringList actionTexts(const QMenu *menu)
{
    QStringList texts;
    for (const QAction *action : menu->actions())
        texts << (action->isSeparator() ? QStringLiteral("-") : plainText(action));
    return texts;
}

struct Window
{
    // boardFirst: as a start that opens a puzzle shows it.
    explicit Window(bool boardFirst = false)
    {
        if (boardFirst)
            window.showBoardFirst();
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            qFatal("main window not exposed");
        stack = window.findChild<QStackedWidget *>();
        selector = window.findChild<FileSelector *>(QStringLiteral("fileselector"));
        board = window.findChild<Board *>();
    }
    bool boardView() const
    {
        return stack->currentWidget() == board && window.menuBar()->isVisible();
    }
    bool selectorView() const
    {
        return stack->currentWidget() == selector && !window.menuBar()->isVisible();
    }
    void triggerGameEntry(const QString &text)
    {
        for (QAction *action : window.findChild<QMenu *>(QStringLiteral("game_menu"))->actions()) {
            if (plainText(action) == text)
                action->trigger();
        }
    }

    Kvadrel window;
    QStackedWidget *stack = nullptr;
    FileSelector *selector = nullptr;
    Board *board = nullptr;
};

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void construction();
    void menus();
    void loadSwitchesToBoard();
    void failedLoadKeepsSelector();
    void startWithPuzzle_data();
    void startWithPuzzle();
    void closeRequests();
    void selectPuzzleAndBack();
    void failedLoadAfterSuccess();
    void documentOpenedInBoardView();
    void closeEntryEndsProgram();
    void quitShortcut_data();
    void quitShortcut();
    void undoEntry();
    void menuKeys();
    void documentArgument_data();
    void documentArgument();
    void builtInPuzzlesListed();

private:
    QString puzzlePath(const QString &name);
    QTemporaryDir dir;
};

void TestMainWindow::init()
{
    isolateSettings();
}

QString TestMainWindow::puzzlePath(const QString &name)
{
    return writeFixture(dir, name + QStringLiteral(".puz"),
                        writePuz(puzFromRows({"CAT", "A.O", "BOP"})));
}

void TestMainWindow::construction()
{
    Window w;
    QCOMPARE(w.window.windowTitle(), QStringLiteral("Kvadrel"));
    QVERIFY(w.selectorView());
    QVERIFY(!w.window.windowIcon().isNull());
    QVERIFY(w.stack->indexOf(w.selector) == 0 && w.stack->indexOf(w.board) == 1);
    QVERIFY(!w.selector->findChild<QWidget *>(QStringLiteral("new"))->isVisible());
    QVERIFY(w.selector->findChild<QWidget *>(QStringLiteral("close"))->isVisible());
}

void TestMainWindow::menus()
{
    Window w;
    const QStringList game{"Select puzzle",
                           "Open file…",
                           "Save a copy…",
                           "Print…",
                           "-",
                           "About puzzle",
                           "Reset puzzle",
                           "Solve puzzle",
                           "Undo",
                           "-",
                           "Hint",
                           "Check",
                           "Reveal",
                           "Pencil",
                           "Pause",
                           "Several letters in square",
                           "-",
                           "Close"};
    QCOMPARE(actionTexts(w.window.findChild<QMenu *>(QStringLiteral("game_menu"))), game);
    QCOMPARE(actionTexts(w.window.findChild<QMenu *>(QStringLiteral("conf_menu"))),
             QStringList({"Long click action", "Long click timeout", "Hint timeout", "-",
                          "Show how to enter letters", "Show numbers",
                          "Clue lists beside the grid", "Show wrong letters at once"}));
    QCOMPARE(actionTexts(w.window.findChild<QMenu *>(QStringLiteral("check_menu"))),
             QStringList({"Letter", "Word", "Puzzle"}));
    QCOMPARE(actionTexts(w.window.findChild<QMenu *>(QStringLiteral("reveal_menu"))),
             QStringList({"Letter", "Word"}));
    QCOMPARE(actionTexts(w.window.findChild<QMenu *>(QStringLiteral("input_menu"))),
             QStringList({"Keyboard dialog", "Mouse dialog", "Rotate chars"}));
    QCOMPARE(actionTexts(w.window.findChild<QMenu *>(QStringLiteral("click_menu"))),
             QStringList({"100 ms", "250 ms", "333 ms", "500 ms", "750 ms", "1000 ms"}));
    QCOMPARE(actionTexts(w.window.findChild<QMenu *>(QStringLiteral("hint_menu"))),
             QStringList({"1 s", "2 s", "5 s", "10 s"}));
    QStringList bar;
    for (const QAction *action : w.window.menuBar()->actions())
        bar << action->text();
    QCOMPARE(bar, QStringList({"&Game", "&Configuration"}));
}

void TestMainWindow::loadSwitchesToBoard()
{
    Window w;
    w.window.setDocument(puzzlePath(QStringLiteral("Morning")));
    QCOMPARE(w.window.windowTitle(), QStringLiteral("Kvadrel: Morning"));
    QVERIFY(w.boardView());
    QVERIFY(w.board->isLoaded());
}

void TestMainWindow::failedLoadKeepsSelector()
{
    Window w;
    // An extension the program does not read fails without a message.
    w.window.setDocument(dir.filePath(QStringLiteral("notes.txt")));
    QCOMPARE(w.window.windowTitle(), QStringLiteral("Kvadrel"));
    QVERIFY(w.selectorView());

    // The first close request after it returns to the selection, the second ends.
    emit w.selector->closeMe();
    QCOMPARE(w.window.windowTitle(), QStringLiteral("Kvadrel: Select puzzle"));
    QVERIFY(w.window.isVisible());
    emit w.selector->closeMe();
    QVERIFY(!w.window.isVisible());
}

void TestMainWindow::startWithPuzzle_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<bool>("message");
    QTest::newRow("puzzle") << QStringLiteral("Morning.puz") << true << false;
    QTest::newRow("broken") << QStringLiteral("Broken.puz") << false << true;
    QTest::newRow("not a puzzle") << QStringLiteral("notes.txt") << false << false;
}

void TestMainWindow::startWithPuzzle()
{
    QFETCH(QString, file);
    QFETCH(bool, opens);
    QFETCH(bool, message);
    const QString path = file == QLatin1String("Morning.puz")
                             ? puzzlePath(QStringLiteral("Morning"))
                             : writeFixture(dir, file, QByteArray("too short"));
    // The same start as it always was: the document list shown, then the puzzle opened.
    Window before;
    const SeenModal seenBefore = runAnsweringModal([&] { before.window.setDocument(path); });

    Window w(true);
    bool listBehindMessage = false;
    const SeenModal seen = runAnsweringModal([&] { w.window.setDocument(path); },
                                             [&](QWidget *box) {
                                                 listBehindMessage =
                                                     w.stack->currentWidget() == w.selector &&
                                                     !w.selector->documents().isEmpty();
                                                 box->close();
                                             });
    QCOMPARE(seen.seen, message);
    QCOMPARE(seen.text, seenBefore.text);
    QCOMPARE(listBehindMessage, message);
    QCOMPARE(w.window.windowTitle(), before.window.windowTitle());
    QCOMPARE(w.boardView(), opens);
    QCOMPARE(w.selectorView(), !opens);
    QCOMPARE(before.selectorView(), !opens);
    // A puzzle that opens never needed the list: it has not been read.
    QCOMPARE(w.selector->documents().isEmpty(), opens);
    QCOMPARE(w.selector->documents().size(), before.selector->documents().size() * !opens);
    QCOMPARE(w.window.focusWidget() ? w.window.focusWidget()->objectName() : QString(),
             before.window.focusWidget() ? before.window.focusWidget()->objectName() : QString());
}

void TestMainWindow::closeRequests()
{
    Window w;
    emit w.selector->closeMe(); // nothing ever loaded or tried: the program ends
    QVERIFY(!w.window.isVisible());
}

void TestMainWindow::selectPuzzleAndBack()
{
    Window w;
    w.window.setDocument(puzzlePath(QStringLiteral("Evening")));
    w.triggerGameEntry(QStringLiteral("Select puzzle"));
    QCOMPARE(w.window.windowTitle(), QStringLiteral("Kvadrel: Select puzzle"));
    QVERIFY(w.selectorView());
    emit w.selector->closeMe();
    QCOMPARE(w.window.windowTitle(), QStringLiteral("Kvadrel: Evening"));
    QVERIFY(w.boardView());
}

void TestMainWindow::failedLoadAfterSuccess()
{
    Window w;
    w.window.setDocument(puzzlePath(QStringLiteral("First")));
    // A broken document opened from outside while the board is shown.
    const QString broken = writeFixture(dir, QStringLiteral("Broken.puz"), QByteArray("too short"));
    const SeenModal seen = runAnsweringModal([&] { w.window.setDocument(broken); });
    QVERIFY(seen.seen);
    QCOMPARE(seen.title, QStringLiteral("Kvadrel"));
    QCOMPARE(seen.text, QStringLiteral("Puzzle Broken\nhas invalid header"));
    QCOMPARE(seen.format, Qt::PlainText);
    QVERIFY(w.boardView());
    QVERIFY(!w.board->isLoaded());
    QCOMPARE(w.board->grid().width, 0);
    // The window keeps the earlier puzzle's caption for the way back.
    w.triggerGameEntry(QStringLiteral("Select puzzle"));
    emit w.selector->closeMe();
    QCOMPARE(w.window.windowTitle(), QStringLiteral("Kvadrel: First"));
    QVERIFY(w.boardView());
}

void TestMainWindow::documentOpenedInBoardView()
{
    Window w;
    w.window.setDocument(puzzlePath(QStringLiteral("Monday")));
    w.window.setDocument(puzzlePath(QStringLiteral("Tuesday")));
    QCOMPARE(w.window.windowTitle(), QStringLiteral("Kvadrel: Tuesday"));
    QVERIFY(w.boardView());
    QCOMPARE(w.board->document()->name(), QStringLiteral("Tuesday"));
    // Back from the selection, the caption is the newer puzzle's.
    w.triggerGameEntry(QStringLiteral("Select puzzle"));
    emit w.selector->closeMe();
    QCOMPARE(w.window.windowTitle(), QStringLiteral("Kvadrel: Tuesday"));
}

void TestMainWindow::closeEntryEndsProgram()
{
    Window w;
    w.window.setDocument(puzzlePath(QStringLiteral("Noon")));
    w.triggerGameEntry(QStringLiteral("Close"));
    QVERIFY(!w.window.isVisible());
}

void TestMainWindow::quitShortcut_data()
{
    QTest::addColumn<bool>("boardView");
    QTest::newRow("board view") << true;
    QTest::newRow("document list") << false;
}

void TestMainWindow::quitShortcut()
{
    QFETCH(bool, boardView);
    Window w;
    w.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    if (boardView) {
        w.window.setDocument(puzzlePath(QStringLiteral("Noon")));
        QVERIFY(w.boardView());
        w.window.findChild<QWidget *>(QStringLiteral("word_list"))->setFocus();
    }
    QAction *close = w.window.findChild<QAction *>(QStringLiteral("close"));
    for (const QKeySequence &keys : QKeySequence::keyBindings(QKeySequence::Quit))
        QVERIFY(close->shortcuts().contains(keys));
    const QKeySequence ctrlQ(Qt::CTRL | Qt::Key_Q);
    QVERIFY(close->shortcuts().contains(ctrlQ));
    // Ctrl+Q quits; it never reaches the word list as a letter.
    const SeenModal seen = runAnsweringModal([&] {
        QTest::keySequence(&w.window, ctrlQ);
        QCoreApplication::processEvents();
    });
    QVERIFY(!seen.seen);
    QVERIFY(!w.window.isVisible());
}

void TestMainWindow::undoEntry()
{
    Window w;
    w.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    w.window.setDocument(puzzlePath(QStringLiteral("Noon")));
    QAction *undo = w.window.findChild<QAction *>(QStringLiteral("undo"));
    QCOMPARE(undo->shortcut(), QKeySequence(QKeySequence::Undo));
    QVERIFY(!undo->isEnabled());
    w.triggerGameEntry(QStringLiteral("Solve puzzle"));
    QVERIFY(undo->isEnabled());
    QVERIFY(w.board->grid().solvedPuzzle());
    QTest::keySequence(&w.window, QKeySequence::Undo);
    QVERIFY(!undo->isEnabled());
    QCOMPARE(w.board->grid().getText(0), QStringLiteral("   "));
}

void TestMainWindow::menuKeys()
{
    Window w;
    w.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    w.window.setDocument(puzzlePath(QStringLiteral("Noon")));
    auto *game = w.window.findChild<QMenu *>(QStringLiteral("game_menu"));
    auto *conf = w.window.findChild<QMenu *>(QStringLiteral("conf_menu"));
    QCOMPARE(game->title(), QStringLiteral("&Game"));
    QCOMPARE(conf->title(), QStringLiteral("&Configuration"));
    // Every entry of the Game menu has a letter of its own.
    QSet<QChar> letters;
    qsizetype entries = 0;
    for (const QAction *action : game->actions()) {
        if (action->isSeparator())
            continue;
        ++entries;
        const qsizetype amp = action->text().indexOf(u'&');
        QVERIFY2(amp >= 0, qPrintable(action->text()));
        letters.insert(action->text().at(amp + 1).toLower());
    }
    QCOMPARE(entries, 15);
    QCOMPARE(letters.size(), entries);

    // F10 opens the Game menu.
    QTest::keyClick(&w.window, Qt::Key_F10);
    QCOMPARE(w.window.menuBar()->activeAction(), game->menuAction());
    QTRY_VERIFY(game->isVisible());
    game->close();
    QTRY_VERIFY(!game->isVisible());
    // Alt with the underlined letter opens a menu, even while the word list has the focus.
    w.window.findChild<QWidget *>(QStringLiteral("word_list"))->setFocus();
    QTest::keyClick(w.window.focusWidget(), Qt::Key_C, Qt::AltModifier);
    QTRY_VERIFY(conf->isVisible());
    conf->close();
}

void TestMainWindow::documentArgument_data()
{
    QTest::addColumn<QByteArrayList>("arguments");
    QTest::addColumn<QByteArray>("document");
    QTest::newRow("-f path") << QByteArrayList{"kvadrel", "-f", "a.puz"} << QByteArray("a.puz");
    QTest::newRow("no arguments") << QByteArrayList{"kvadrel"} << QByteArray();
    QTest::newRow("two paths") << QByteArrayList{"kvadrel", "-f", "a.puz", "b.puz"} << QByteArray();
    QTest::newRow("-F") << QByteArrayList{"kvadrel", "-F", "a.puz"} << QByteArray();
    QTest::newRow("path alone") << QByteArrayList{"kvadrel", "a.puz"} << QByteArray();
    QTest::newRow("-f glued") << QByteArrayList{"kvadrel", "-fa.puz", "x"} << QByteArray();
    QTest::newRow("name not valid UTF-8")
        << QByteArrayList{"kvadrel", "-f", "caf\xe9.puz"} << QByteArray("caf\xe9.puz");
}

void TestMainWindow::documentArgument()
{
    QFETCH(QByteArrayList, arguments);
    QFETCH(QByteArray, document);
    QCOMPARE(::documentArgument(arguments).value_or(QByteArray()), document);
}

void TestMainWindow::builtInPuzzlesListed()
{
    Window w;
    const QList<DocLnk> docs = w.selector->documents();
    int builtIn = 0;
    for (const DocLnk &doc : docs)
        builtIn += doc.file().startsWith(u':');
    QVERIFY2(builtIn >= 2, "the document list shows the built-in puzzles");
    QStringList names;
    for (const DocLnk &doc : docs)
        names << doc.name();
    QStringList sorted = names;
    std::sort(sorted.begin(), sorted.end(),
              [](const QString &a, const QString &b) { return a.localeAwareCompare(b) < 0; });
    QCOMPARE(names, sorted);
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
