// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/kvadrel.h"

#include "board/board.h"
#include "platform/config.h"
#include "platform/savefailure.h"
#include "puzzle/settingsfile.h"

#include <QActionGroup>
#include <QMenu>

namespace {

const QString longClickActionKey = QStringLiteral("LongClickAction");
const QString longClickTimeoutKey = QStringLiteral("LongClickTimeout");
const QString hintTimeoutKey = QStringLiteral("HintTimeout");
const QString entryHelpKey = QStringLiteral("EntryHelp");
const QString showNumbersKey = QStringLiteral("ShowNumbers");
const QString clueListsKey = QStringLiteral("ClueLists");
const QString autoCheckKey = QStringLiteral("AutoCheck");

int mapInputMethod(int v)
{
    return v <= 0 ? 0 : v == 1 ? 1 : 2;
}

// Rounds up to the next offered value; beyond the largest, the largest.
int roundUpTo(int v, std::initializer_list<int> offered)
{
    for (int choice : offered) {
        if (v <= choice)
            return choice;
    }
    return *(offered.end() - 1);
}

// The stored preferences, brought onto the menus' values.
int storedInputMethod(const Config &cfg)
{
    return mapInputMethod(cfg.readNumEntry(longClickActionKey, 2));
}

int storedLongClickTimeout(const Config &cfg)
{
    return roundUpTo(cfg.readNumEntry(longClickTimeoutKey, 250), {100, 250, 333, 500, 750, 1000});
}

int storedHintTimeout(const Config &cfg)
{
    return roundUpTo(cfg.readNumEntry(hintTimeoutKey, 1000), {1000, 2000, 5000, 10000});
}

} // namespace

void Kvadrel::checkEntry(QMenu *menu, int id)
{
    for (QAction *action : menu->actions()) {
        if (action->data().toInt() == id) {
            action->setChecked(true); // the menu's exclusive group unchecks the one before
            return;
        }
    }
    // A value that no entry has (set from outside the menu) leaves no entry checked.
    if (QAction *checked = menu->actions().first()->actionGroup()->checkedAction())
        checked->setChecked(false);
}

void Kvadrel::readConfig()
{
    Config cfg(settingsFileName, Config::User);
    cfg.setGroup(settingsGroup);
    inputMethod = storedInputMethod(cfg);
    board->setInputMethod(inputMethod);
    longClickTimeout = storedLongClickTimeout(cfg);
    board->setLongClickTimeout(longClickTimeout);
    hintTimeout = storedHintTimeout(cfg);
    board->setHintTimeout(hintTimeout);
    entryHelp = cfg.readNumEntry(entryHelpKey, 1) != 0;
    board->setEntryHelp(entryHelp);
    showNumbers = cfg.readNumEntry(showNumbersKey, 1) != 0;
    board->setShowNumbers(showNumbers);
    clueLists = cfg.readNumEntry(clueListsKey, 1) != 0;
    board->setClueLists(clueLists);
    placeAtStart(cfg);
    autoCheck = cfg.readNumEntry(autoCheckKey, 0) != 0;
    board->setAutoCheck(autoCheck);
}

void Kvadrel::writeConfig()
{
    const QString failure = savePreferences();
    if (!failure.isEmpty())
        reportFailedSave(this, tr("Kvadrel"), failure, SaveReport::MessageBox);
}

QString Kvadrel::savePreferences()
{
    Config cfg(settingsFileName, Config::User);
    cfg.setGroup(settingsGroup);
    // A preference not chosen here keeps what the file holds now, which another window
    // may have chosen meanwhile; it is only brought onto the menu's values.
    const bool saved = cfg.update([this](Config &now) {
        now.writeEntry(longClickActionKey,
                       chosen.contains(longClickActionKey) ? inputMethod : storedInputMethod(now));
        now.writeEntry(longClickTimeoutKey, chosen.contains(longClickTimeoutKey)
                                                ? longClickTimeout
                                                : storedLongClickTimeout(now));
        now.writeEntry(hintTimeoutKey,
                       chosen.contains(hintTimeoutKey) ? hintTimeout : storedHintTimeout(now));
        // Stored only when switched off, so that the file of a player who keeps the
        // default holds exactly the keys it always did.
        for (const auto &[key, on] :
             {std::pair(entryHelpKey, entryHelp), std::pair(showNumbersKey, showNumbers),
              std::pair(clueListsKey, clueLists)}) {
            if (!chosen.contains(key))
                continue;
            if (on)
                now.removeEntry(key);
            else
                now.writeEntry(key, 0);
        }
        storePlacement(now);
        // Stored only when on, for the same reason.
        if (chosen.contains(autoCheckKey)) {
            if (autoCheck)
                now.writeEntry(autoCheckKey, 1);
            else
                now.removeEntry(autoCheckKey);
        }
    });
    if (saved)
        return {};
    return tr("The settings could not be saved in\n%1").arg(Config::filePath(settingsFileName));
}

void Kvadrel::updateInputMethod(int id)
{
    checkEntry(inputMenu, id);
    inputMethod = id;
    chosen.insert(longClickActionKey);
    writeConfig();
}

void Kvadrel::updateLongClickTimeout(int id)
{
    checkEntry(clickMenu, id);
    longClickTimeout = id;
    chosen.insert(longClickTimeoutKey);
    writeConfig();
}

void Kvadrel::updateHintTimeout(int id)
{
    checkEntry(hintMenu, id);
    hintTimeout = id;
    chosen.insert(hintTimeoutKey);
    writeConfig();
}

void Kvadrel::updateEntryHelp(bool on)
{
    entryHelp = on;
    chosen.insert(entryHelpKey);
    board->setEntryHelp(on);
    writeConfig();
}

void Kvadrel::updateShowNumbers(bool on)
{
    if (on == showNumbers)
        return;
    showNumbers = on;
    chosen.insert(showNumbersKey);
    board->setShowNumbers(on);
    writeConfig();
}

void Kvadrel::updateClueLists(bool on)
{
    if (on == clueLists)
        return;
    clueLists = on;
    chosen.insert(clueListsKey);
    board->setClueLists(on);
    writeConfig();
}

void Kvadrel::updateAutoCheck(bool on)
{
    autoCheck = on;
    chosen.insert(autoCheckKey);
    board->setAutoCheck(on);
    writeConfig();
}
