// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/progressstore.h"

#include "platform/config.h"
#include "puzzle/settingsfile.h"

namespace {

QString nameKey(int slot)
{
    return QStringLiteral("Name%1").arg(slot);
}

QString stateKey(int slot)
{
    return QStringLiteral("State%1").arg(slot);
}

QList<SavedGame> readSlots(const Config &cfg)
{
    QList<SavedGame> store;
    for (int i = 0; i < savedGameSlots; ++i)
        store.append({cfg.readEntry(nameKey(i)), cfg.readEntry(stateKey(i))});
    return store;
}

} // namespace

QList<SavedGame> readSavedGames()
{
    Config cfg(settingsFileName, Config::User);
    cfg.setGroup(settingsGroup);
    return readSlots(cfg);
}

bool storeProgress(const SavedGame &current)
{
    Config cfg(settingsFileName, Config::User);
    cfg.setGroup(settingsGroup);
    return cfg.update([&current](Config &now) {
        const QList<SavedGame> store = storeAfterSave(readSlots(now), current);
        for (int i = 0; i < store.size(); ++i) {
            now.writeEntry(nameKey(i), store.at(i).name);
            now.writeEntry(stateKey(i), store.at(i).state);
        }
        // Slots above the last one written hold only dropped pairs, possibly this
        // puzzle's older progress, which would win over the new one at the next opening.
        for (int i = store.size(); i < savedGameSlots; ++i) {
            now.removeEntry(nameKey(i));
            now.removeEntry(stateKey(i));
        }
    });
}
