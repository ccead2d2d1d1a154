#include "app/kvadrel.h"

#include "board/board.h"
#include "platform/config.h"
#include "puzzle/settingsfile.h"

#include <QActionGroup>
#include <QMenu>
#include <QMessageBox>

#include <cstdio>

namespace {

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
    inputMethod = mapInputMethod(cfg.readNumEntry(QStringLiteral("LongClickAction"), 2));
    board->setInputMethod(inputMethod);
    longClickTimeout = roundUpTo(cfg.readNumEntry(QStringLiteral("LongClickTimeout"), 250),
                                 {100, 250, 333, 500, 750, 1000});
    board->setLongClickTimeout(longClickTimeout);
    hintTimeout =
        roundUpTo(cfg.readNumEntry(QStringLiteral("HintTimeout"), 1000), {1000, 2000, 5000, 10000});
    board->setHintTimeout(hintTimeout);
    entryHelp = cfg.readNumEntry(QStringLiteral("EntryHelp"), 1) != 0;
    board->setEntryHelp(entryHelp);
    showNumbers = cfg.readNumEntry(QStringLiteral("ShowNumbers"), 1) != 0;
    board->setShowNumbers(showNumbers);
}

void Kvadrel::writeConfig()
{
    Config cfg(settingsFileName, Config::User);
    cfg.setGroup(settingsGroup);
    cfg.writeEntry(QStringLiteral("LongClickAction"), inputMethod);
    cfg.writeEntry(QStringLiteral("LongClickTimeout"), longClickTimeout);
    cfg.writeEntry(QStringLiteral("HintTimeout"), hintTimeout);
    // Stored only when switched off, so that the file of a player who keeps the default
    // holds exactly the keys it always did.
    if (entryHelp)
        cfg.removeEntry(QStringLiteral("EntryHelp"));
    else
        cfg.writeEntry(QStringLiteral("EntryHelp"), 0);
    if (showNumbers)
        cfg.removeEntry(QStringLiteral("ShowNumbers"));
    else
        cfg.writeEntry(QStringLiteral("ShowNumbers"), 0);
    if (cfg.sync())
        return;
    const QString text =
        tr("The settings could not be saved in\n%1").arg(Config::filePath(settingsFileName));
    if (closing) {
        std::fprintf(stderr, "%s\n", qPrintable(text));
        return;
    }
    QMessageBox box(QMessageBox::Information, tr("Kvadrel"), text, QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void Kvadrel::updateInputMethod(int id)
{
    checkEntry(inputMenu, id);
    inputMethod = id;
    writeConfig();
}

void Kvadrel::updateLongClickTimeout(int id)
{
    checkEntry(clickMenu, id);
    longClickTimeout = id;
    writeConfig();
}

void Kvadrel::updateHintTimeout(int id)
{
    checkEntry(hintMenu, id);
    hintTimeout = id;
    writeConfig();
}

void Kvadrel::updateEntryHelp(bool on)
{
    entryHelp = on;
    board->setEntryHelp(on);
    writeConfig();
}

void Kvadrel::updateShowNumbers(bool on)
{
    if (on == showNumbers)
        return;
    showNumbers = on;
    board->setShowNumbers(on);
    writeConfig();
}
