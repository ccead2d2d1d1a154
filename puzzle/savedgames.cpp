// SPDX-License-Identifier: GPL-3.0-or-later
#include "puzzle/savedgames.h"

// Rebuilds the store so that a game saved again moves to the newest place.
QList<SavedGame> storeAfterSave(const QList<SavedGame> &previous, const SavedGame &current)
{
    QList<SavedGame> store;
    for (const SavedGame &slot : previous) {
        if (!slot.name.isEmpty() && !slot.state.isEmpty() && slot.name != current.name)
            store.append(slot);
    }
    // 10 kept slots lose the first, leaving 9 plus the current one.
    if (store.size() >= savedGameSlots)
        store.erase(store.begin(), store.end() - (savedGameSlots - 1));
    store.append(current);
    return store;
}
