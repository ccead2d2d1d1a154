#include "board/board.h"

#include "platform/config.h"
#include "puzzle/settingsfile.h"
#include "puzzle/savedgames.h"

#include <QComboBox>

#include <cstdio>

namespace {

QString nameKey(int slot)
{
    return QStringLiteral("Name%1").arg(slot);
}

QString stateKey(int slot)
{
    return QStringLiteral("State%1").arg(slot);
}

} // namespace

QString Board::getState() const
{
    return progressString(currentWord());
}

void Board::setState(const QString &state)
{
    const std::optional<int> word = applyProgress(state);
    if (word && *word >= 0 && *word < wordList->count())
        wordList->setCurrentIndex(*word);
}

bool Board::readConfig()
{
    if (!doc)
        return false;
    Config cfg(settingsFileName, Config::User);
    cfg.setGroup(settingsGroup);
    bool restored = false;
    for (int i = 0; i < savedGameSlots; ++i) {
        const QString name = cfg.readEntry(nameKey(i));
        const QString state = cfg.readEntry(stateKey(i));
        if (name == doc->name() && !state.isEmpty()) {
            setState(state);
            restored = true;
        }
    }
    return restored;
}

bool Board::writeConfig()
{
    if (!doc)
        return true;
    Config cfg(settingsFileName, Config::User);
    cfg.setGroup(settingsGroup);
    QList<SavedGame> previous;
    for (int i = 0; i < savedGameSlots; ++i)
        previous.append({cfg.readEntry(nameKey(i)), cfg.readEntry(stateKey(i))});
    const QList<SavedGame> store = storeAfterSave(previous, {doc->name(), getState()});
    for (int i = 0; i < store.size(); ++i) {
        cfg.writeEntry(nameKey(i), store.at(i).name);
        cfg.writeEntry(stateKey(i), store.at(i).state);
    }
    // Slots above the last one written hold only dropped pairs, possibly this puzzle's
    // older progress, which would win over the new one when the puzzle is opened again.
    for (int i = store.size(); i < savedGameSlots; ++i) {
        cfg.removeEntry(nameKey(i));
        cfg.removeEntry(stateKey(i));
    }
    if (cfg.sync())
        return true;
    const QString text = tr("The progress of %1 could not be saved in\n%2")
                             .arg(doc->name(), Config::filePath(settingsFileName));
    if (closing)
        std::fprintf(stderr, "%s\n", qPrintable(text));
    else
        showMessage(text);
    return false;
}
