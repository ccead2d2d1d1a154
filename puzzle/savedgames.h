// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

// One slot of the saved-games store: a document's name and its progress string.
struct SavedGame
{
    QString name;
    QString state;

    bool operator==(const SavedGame &other) const
    {
        return name == other.name && state == other.state;
    }
};

// The store holds this many slots, oldest save first.
constexpr int savedGameSlots = 10;

// The store after saving `current` over the slots as read: the pairs that have both a name
// and a progress string and are not the current document's, in their order, then the
// current one. When that would make more than savedGameSlots, the oldest go.
QList<SavedGame> storeAfterSave(const QList<SavedGame> &previous, const SavedGame &current);
