// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "puzzle/savedgames.h"

#include <functional>

// Progress that is not in the settings file yet, saved by an exit handler when the process
// ends through exit() without the program's own saves: the toolkit ends it that way when
// the connection to the display breaks. Each object is one puzzle's; while it is set, the
// progress its source gives at such an end is saved, with the same writer as every save.
// The source is asked only then, so that a change costs nothing in the puzzle's size.
class UnsavedProgress
{
public:
    UnsavedProgress();
    ~UnsavedProgress();
    UnsavedProgress(const UnsavedProgress &) = delete;
    UnsavedProgress &operator=(const UnsavedProgress &) = delete;

    void set(std::function<SavedGame()> source) { pending = std::move(source); }
    void clear() { pending = nullptr; }
    bool isSet() const { return bool(pending); }

private:
    static void saveAll();

    std::function<SavedGame()> pending;
    UnsavedProgress *next = nullptr;
};
