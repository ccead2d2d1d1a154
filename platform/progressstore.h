// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "puzzle/savedgames.h"

// The saved-games store in the program's settings file: slot i is the pair of keys
// "Name<i>" and "State<i>" in the settings group. A slot's progress is only carried,
// never looked into.

// The ten slots as stored, missing keys read as empty.
QList<SavedGame> readSavedGames();

// Saves one puzzle's progress into the store as the file holds it at that moment, under
// the file's lock, so that what other programs saved meanwhile stays; the pairs above the
// last written slot go. False when the settings file could not be read or written.
bool storeProgress(const SavedGame &current);
