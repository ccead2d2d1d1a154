// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/kvadrel.h"

#include "app/menubarclock.h"
#include "board/board.h"

#include <QMenu>
#include <QMenuBar>

// Called from the constructor once the board exists. The entries act on the board directly,
// without passing through the window's update methods, so none of them is stored as a preference.
void Kvadrel::addAidsToGameMenu(QMenu *gameMenu)
{
    // addMenu() does not take ownership, so the window is the parent that releases the submenu.
    auto *check = new QMenu(tr("Chec&k"), this);
    check->setObjectName(QStringLiteral("check_menu"));
    check->addAction(tr("&Letter"), board, &Board::checkLetter)
        ->setObjectName(QStringLiteral("check_letter"));
    check->addAction(tr("&Word"), board, &Board::checkWord)
        ->setObjectName(QStringLiteral("check_word"));
    check->addAction(tr("&Puzzle"), board, &Board::checkPuzzle)
        ->setObjectName(QStringLiteral("check_puzzle"));
    gameMenu->addMenu(check);
    auto *reveal = new QMenu(tr("Re&veal"), this);
    reveal->setObjectName(QStringLiteral("reveal_menu"));
    reveal->addAction(tr("&Letter"), board, &Board::revealLetter)
        ->setObjectName(QStringLiteral("reveal_letter"));
    reveal->addAction(tr("&Word"), board, &Board::revealWord)
        ->setObjectName(QStringLiteral("reveal_word"));
    gameMenu->addMenu(reveal);

    QAction *pencil = gameMenu->addAction(tr("Pe&ncil"));
    pencil->setObjectName(QStringLiteral("pencil"));
    pencil->setCheckable(true);
    pencil->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    // Every change of the tick reaches the board, whether by menu, by shortcut or by setChecked().
    connect(pencil, &QAction::toggled, board, &Board::setPencil);
    QAction *pause = gameMenu->addAction(tr("Paus&e"));
    pause->setObjectName(QStringLiteral("pause"));
    pause->setCheckable(true);
    pause->setShortcuts({QKeySequence(Qt::Key_Pause), QKeySequence(Qt::Key_F7)});
    // The player's choice goes out through triggered, and the board's state comes back through
    // setChecked(), which does not emit triggered. The tick can thus follow a pause the board
    // reports without calling setPaused() again.
    connect(pause, &QAction::triggered, board, &Board::setPaused);
    connect(board, &Board::pausedChanged, pause, &QAction::setChecked);
    // On the window too, so that the keys work wherever the focus is.
    addActions({pencil, pause});
}

void Kvadrel::addAidsToConfigurationMenu(QMenu *confMenu)
{
    // Kept in a member because the constructor ticks it after readConfig().
    autoCheckAction = confMenu->addAction(tr("Show &wrong letters at once"));
    autoCheckAction->setObjectName(QStringLiteral("auto_check"));
    autoCheckAction->setCheckable(true);
    // updateAutoCheck() does not test for an unchanged value. With toggled, ticking the entry at
    // start would mark it as chosen and write the settings.
    connect(autoCheckAction, &QAction::triggered, this, &Kvadrel::updateAutoCheck);
}

void Kvadrel::addClock(QMenuBar *bar)
{
    auto *clock = new MenuBarClock(this, bar);
    // Connected during construction, before any puzzle is loaded, so the clock gets the times
    // reported from the first load on.
    connect(board, &Board::solvingTimeChanged, clock, &MenuBarClock::setSeconds);
}
