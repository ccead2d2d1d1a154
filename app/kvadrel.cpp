// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/kvadrel.h"

#include "board/board.h"
#include "platform/doclnk.h"
#include "platform/fileselector.h"
#include "platform/openfiledialog.h"
#include "platform/qpemenubar.h"
#include "platform/resource.h"
#include "platform/savefailure.h"
#include "puzzle/formats.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QShortcut>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedWidget>

namespace {

// The first local puzzle file among dropped URLs, by the endings the readers know, as the
// system's bytes: a name that is not valid text comes percent-encoded.
QByteArray droppedPuzzle(const QMimeData *data)
{
    // Both drag handlers take an empty result as "nothing to open here", so a drag of plain text
    // is not accepted.
    if (!data || !data->hasUrls())
        return {};
    for (const QUrl &url : data->urls()) {
        if (!url.isLocalFile())
            continue;
        // The fully encoded path is plain ASCII, so toLatin1() loses nothing. A file whose name
        // holds the single byte E9 arrives as "%E9" and is decoded to that same byte; going
        // through a QString would have replaced it.
        const QByteArray path =
            QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
        if (isPuzzlePath(path))
            return path;
    }
    return {};
}

} // namespace

// The order matters. The board comes before the menus, whose actions connect to it, and the menus
// come before the final checks, which tick entries from the values that readConfig() has loaded.
Kvadrel::Kvadrel(QWidget *parent, const char *name, Qt::WindowFlags f) : QMainWindow(parent, f)
{
    if (name)
        setObjectName(QString::fromLatin1(name));
    setWindowTitle(tr("Kvadrel"));
    setWindowIcon(Resource::loadIcon(QStringLiteral("Kvadrel")));

    stack = new QStackedWidget(this);
    setCentralWidget(stack);

    selector = new FileSelector(documentType(), stack, "fileselector");
    selector->setNewVisible(false);
    selector->setCloseVisible(true);
    connect(selector, &FileSelector::closeMe, this, &Kvadrel::closeMe);
    connect(selector, &FileSelector::fileSelected, this, &Kvadrel::fileSelected);

    board = new Board(stack);
    stack->addWidget(selector); // index 0
    stack->addWidget(board);    // index 1
    stack->setCurrentWidget(selector);
    // A puzzle that does not open in a window that has none shows the document list, as at
    // any start, also while the board says why.
    connect(board, &Board::loadFailing, this, [this] {
        // doc is set by the first load that succeeds, so a later failure leaves the puzzle already
        // open on view.
        if (!doc)
            stack->setCurrentWidget(selector);
    });

    // The menus belong to the window, so they are released with it.
    auto *gameMenu = new QMenu(this);
    gameMenu->setObjectName(QStringLiteral("game_menu"));
    gameMenu->addAction(tr("&Select puzzle"), this, &Kvadrel::selectPuzzle);
    QAction *openAction = gameMenu->addAction(tr("Open &file…"), this, &Kvadrel::openFile);
    // Also on the window, so that the shortcut works while the menu bar is hidden.
    openAction->setShortcut(QKeySequence::Open);
    addAction(openAction);
    QAction *copyAction = gameMenu->addAction(tr("Save a cop&y…"), board, &Board::saveCopy);
    copyAction->setObjectName(QStringLiteral("save_copy"));
    QAction *printAction = gameMenu->addAction(tr("&Print…"), board, &Board::print);
    printAction->setObjectName(QStringLiteral("print"));
    printAction->setShortcut(QKeySequence::Print);
    addAction(printAction);
    gameMenu->addSeparator();
    gameMenu->addAction(tr("&About puzzle"), board, &Board::about);
    gameMenu->addAction(tr("&Reset puzzle"), board, &Board::reset);
    gameMenu->addAction(tr("S&olve puzzle"), board, &Board::solve);
    QAction *undo = gameMenu->addAction(tr("&Undo"), board, &Board::undo);
    undo->setObjectName(QStringLiteral("undo"));
    undo->setShortcut(QKeySequence::Undo);
    // The state is read once here because the signal connected below reports only what happens
    // from now on.
    undo->setEnabled(board->canUndo());
    connect(board, &Board::undoAvailable, undo, &QAction::setEnabled);
    gameMenu->addSeparator();
    gameMenu->addAction(tr("&Hint"), board, &Board::hint);
    addAidsToGameMenu(gameMenu);
    // Only a puzzle with rebus squares takes several letters in one square.
    squareEntryAction =
        gameMenu->addAction(tr("Several &letters in square"), board, &Board::squareEntry);
    squareEntryAction->setObjectName(QStringLiteral("square_entry"));
    // fileSelected() sets this again after each successful load, from the grid just read.
    squareEntryAction->setEnabled(false);
    gameMenu->addSeparator();
    QAction *quit = gameMenu->addAction(tr("&Close"), this, &QWidget::close);
    quit->setObjectName(QStringLiteral("close"));
    // The desktop's own quit keys; Ctrl+Q where its scheme has none (as on Windows).
    QList<QKeySequence> quitKeys = QKeySequence::keyBindings(QKeySequence::Quit);
    if (quitKeys.isEmpty())
        quitKeys.append(QKeySequence(Qt::CTRL | Qt::Key_Q));
    quit->setShortcuts(quitKeys);
    // The window holds it too, so that it quits from the document list as well.
    addAction(quit);

    inputMenu = makeChoiceMenu(
        "input_menu",
        {{tr("&Keyboard dialog"), 0}, {tr("&Mouse dialog"), 1}, {tr("&Rotate chars"), 2}},
        &Kvadrel::updateInputMethod, &Board::setInputMethod);
    // Each number is both the milliseconds given to the board and the id that checkEntry() looks
    // for. The values must match those that readConfig() rounds to: a stored 300 becomes 333 and
    // is ticked here, while a value missing from this list would leave no entry ticked.
    clickMenu = makeChoiceMenu("click_menu",
                               {{tr("100 ms"), 100},
                                {tr("250 ms"), 250},
                                {tr("333 ms"), 333},
                                {tr("500 ms"), 500},
                                {tr("750 ms"), 750},
                                {tr("1000 ms"), 1000}},
                               &Kvadrel::updateLongClickTimeout, &Board::setLongClickTimeout);
    hintMenu = makeChoiceMenu(
        "hint_menu", {{tr("1 s"), 1000}, {tr("2 s"), 2000}, {tr("5 s"), 5000}, {tr("10 s"), 10000}},
        &Kvadrel::updateHintTimeout, &Board::setHintTimeout);

    auto *confMenu = new QMenu(this);
    confMenu->setObjectName(QStringLiteral("conf_menu"));
    inputMenu->setTitle(tr("&Long click action"));
    clickMenu->setTitle(tr("Long click &timeout"));
    hintMenu->setTitle(tr("&Hint timeout"));
    confMenu->addMenu(inputMenu);
    confMenu->addMenu(clickMenu);
    confMenu->addMenu(hintMenu);
    confMenu->addSeparator();
    helpAction = confMenu->addAction(tr("Show how to &enter letters"));
    helpAction->setObjectName(QStringLiteral("entry_help"));
    helpAction->setCheckable(true);
    // Connected to triggered, which setChecked() does not emit. Ticking the entry at the end of
    // the constructor therefore neither counts as a choice of the player nor writes the settings
    // file.
    connect(helpAction, &QAction::triggered, this, &Kvadrel::updateEntryHelp);
    numbersAction = confMenu->addAction(tr("Show &numbers"));
    numbersAction->setObjectName(QStringLiteral("show_numbers"));
    numbersAction->setCheckable(true);
    // toggled also fires for setChecked(). When the constructor ticks this entry,
    // updateShowNumbers() is called with the value it already holds and returns before saving; the
    // clue list entry below relies on the same test.
    connect(numbersAction, &QAction::toggled, this, &Kvadrel::updateShowNumbers);
    clueListsAction = confMenu->addAction(tr("Clue lists &beside the grid"));
    clueListsAction->setObjectName(QStringLiteral("clue_lists"));
    clueListsAction->setCheckable(true);
    connect(clueListsAction, &QAction::toggled, this, &Kvadrel::updateClueLists);
    addAidsToConfigurationMenu(confMenu);

    auto *menu = new QPEMenuBar(this);
    menu->setObjectName(QStringLiteral("menu"));
    gameMenu->setTitle(tr("&Game"));
    confMenu->setTitle(tr("&Configuration"));
    menu->addMenu(gameMenu);
    menu->addMenu(confMenu);
    addClock(menu);
    // The window starts without a puzzle on view. showBoardView() shows the bar and selectPuzzle()
    // hides it again.
    menu->hide();
    // F10 opens the menus, as on most desktops.
    auto *openMenus = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(openMenus, &QShortcut::activated, this, [this, gameMenu] {
        // On the document list the bar is hidden, and the key does nothing.
        if (menuBar()->isVisible())
            menuBar()->setActiveAction(gameMenu->menuAction());
    });

    setAcceptDrops(true);

    // Must come before the checks below, which copy the members it fills onto the menus. Those
    // checks do not emit QMenu::triggered, so nothing is saved during construction.
    readConfig();
    checkEntry(inputMenu, inputMethod);
    checkEntry(clickMenu, longClickTimeout);
    checkEntry(hintMenu, hintTimeout);
    helpAction->setChecked(entryHelp);
    numbersAction->setChecked(showNumbers);
    clueListsAction->setChecked(clueLists);
    autoCheckAction->setChecked(autoCheck);
}

// Reached with savedAtClose false after "Close anyway", after a stop by signal, or when the window
// is destroyed without a close. The preferences are then tried once more, and a failure goes to
// standard error since no question can be asked any longer.
Kvadrel::~Kvadrel()
{
    doc.reset();
    if (savedAtClose)
        return;
    const QString failure = savePreferences();
    if (!failure.isEmpty())
        reportFailedSave(this, tr("Kvadrel"), failure, SaveReport::StandardError);
}

void Kvadrel::endOnRequest()
{
    // Set before close(), which runs closeEvent() at once: the flag makes it skip its saves and
    // the question. If the question is already open, the flag also ends the loop waiting behind
    // it.
    endingOnRequest = true;
    close();
}

// Each pass saves both the progress and the preferences. Retry simply starts another pass, so the
// loop ends when both succeed, when the player gives up on saving or cancels, or when a stop is
// requested.
void Kvadrel::closeEvent(QCloseEvent *event)
{
    // Saved here, while the user can still be asked; the saves at destruction follow.
    while (!endingOnRequest) {
        QStringList failures;
        // Both saves run while the list is built, before either result is looked at, so a failure
        // of the first does not keep the second from being tried. Two failures appear in one
        // question.
        for (const QString &failure : {board->saveProgress(), savePreferences()}) {
            if (!failure.isEmpty())
                failures << failure;
        }
        if (failures.isEmpty()) {
            // Set on this path alone. After "Close anyway" it stays false, and the destructor
            // tries the preferences again.
            savedAtClose = true;
            break;
        }
        const AfterFailedSave choice = askAfterFailedSave(failures.join(QStringLiteral("\n\n")));
        // A stop by signal while the question was open closed it: end as asked.
        if (endingOnRequest || choice == AfterFailedSave::CloseAnyway)
            break;
        if (choice == AfterFailedSave::Cancel) {
            // Returns without the base handler, which would accept the event and let the window
            // close.
            event->ignore();
            return;
        }
    }
    QMainWindow::closeEvent(event);
}

Kvadrel::AfterFailedSave Kvadrel::askAfterFailedSave(const QString &failures)
{
    QMessageBox box(QMessageBox::Warning, tr("Kvadrel"),
                    failures + QStringLiteral("\n\n") +
                        tr("Try to save again, close without saving, or keep the program open?"),
                    QMessageBox::NoButton, this);
    // The text holds file paths, which automatic detection could take for markup.
    box.setTextFormat(Qt::PlainText);
    QPushButton *retry = box.addButton(tr("Retry"), QMessageBox::AcceptRole);
    QPushButton *anyway = box.addButton(tr("Close anyway"), QMessageBox::DestructiveRole);
    QPushButton *cancel = box.addButton(tr("Cancel"), QMessageBox::RejectRole);
    box.setDefaultButton(retry);
    // Escape and the box's own close button count as Cancel, so dismissing the question never
    // discards anything.
    box.setEscapeButton(cancel);
    box.exec();
    // With custom buttons the result of exec() does not tell which one was pressed, so the buttons
    // are compared. No button at all also ends as Cancel, which keeps the window open.
    if (box.clickedButton() == retry)
        return AfterFailedSave::Retry;
    return box.clickedButton() == anyway ? AfterFailedSave::CloseAnyway : AfterFailedSave::Cancel;
}

// Builds a submenu whose entries all share two handlers, given as member pointers. The entries
// must not be empty, because checkEntry() reads the first action when no id matches.
QMenu *Kvadrel::makeChoiceMenu(const char *objectName, const QList<QPair<QString, int>> &entries,
                               void (Kvadrel::*update)(int), void (Board::*apply)(int))
{
    auto *menu = new QMenu(this);
    menu->setObjectName(QString::fromLatin1(objectName));
    // Each entry's id is its value; the window updates first, then the board.
    connect(menu, &QMenu::triggered, this,
            [this, update](QAction *a) { (this->*update)(a->data().toInt()); });
    // Qt calls slots in the order they were connected, so this one runs after the window has
    // stored and saved the value.
    connect(menu, &QMenu::triggered, board,
            [this, apply](QAction *a) { (board->*apply)(a->data().toInt()); });
    // One entry of the submenu is checked at a time, and choosing it again keeps it checked.
    auto *group = new QActionGroup(menu);
    group->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    for (const auto &[text, id] : entries) {
        QAction *action = menu->addAction(text);
        action->setCheckable(true);
        action->setData(id);
        group->addAction(action);
    }
    return menu;
}

QString Kvadrel::documentType()
{
    return QStringLiteral("application/kvadrel");
}

void Kvadrel::showBoardFirst()
{
    // Title and menu bar stay as they are until a load succeeds. If it fails, doc is still empty
    // and the loadFailing handler brings the document list back.
    stack->setCurrentWidget(board);
}

// doc is kept, so closing the list returns to the puzzle that was open.
void Kvadrel::selectPuzzle()
{
    setWindowTitle(tr("Kvadrel: Select puzzle"));
    stack->setCurrentWidget(selector);
    menuBar()->hide();
}

void Kvadrel::showBoardView(const DocLnk &link)
{
    setWindowTitle(tr("Kvadrel: %1").arg(link.name()));
    stack->setCurrentWidget(board);
    menuBar()->show();
}

void Kvadrel::fileSelected(const DocLnk &link)
{
    // A failed load leaves doc, the title and the menus untouched; the flag tells closeMe() about
    // it.
    if (!board->load(link)) {
        loadFailed = true;
        return;
    }
    showBoardView(link);
    doc = std::make_unique<DocLnk>(link);
    loadFailed = false;
    squareEntryAction->setEnabled(board->grid().hasRebus());
    // Comes last, when the board is on view and doc, title and menus already belong to the new
    // puzzle.
    board->showPendingNotes();
}

// Closing the list goes back to the open puzzle if there is one. Without one, the first close
// after a failed load only returns to the list and clears the flag; the next close ends the
// program through closeEvent().
void Kvadrel::closeMe()
{
    if (doc) {
        showBoardView(*doc);
    } else if (loadFailed) {
        selectPuzzle();
        loadFailed = false;
    } else {
        close();
    }
}

void Kvadrel::setDocument(const QString &path)
{
    fileSelected(DocLnk(path));
}

void Kvadrel::openFile()
{
    const QString path = OpenFileDialog::ask(this);
    // An empty path means no file was chosen, and the present puzzle stays.
    if (!path.isEmpty())
        setDocument(path);
}

void Kvadrel::dragEnterEvent(QDragEnterEvent *event)
{
    // Qt delivers the drop only if the drag was accepted here, so other files are refused while
    // still being dragged.
    if (!droppedPuzzle(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void Kvadrel::dropEvent(QDropEvent *event)
{
    // Copied out now, since the event's data does not outlive this handler and the load runs
    // later.
    const QByteArray path = droppedPuzzle(event->mimeData());
    if (path.isEmpty())
        return;
    event->acceptProposedAction();
    // After the drop has finished: a failed load shows a message with its own event loop.
    QMetaObject::invokeMethod(
        this, [this, path] { fileSelected(DocLnk::fromNativePath(path)); }, Qt::QueuedConnection);
}
