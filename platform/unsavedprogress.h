// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "puzzle/savedgames.h"

#include <optional>

// Progress that is not in the settings file yet, saved by an exit handler when the process
// ends through exit() without the program's own saves: the toolkit ends it that way when
// the connection to the display breaks. Each object is one puzzle's; while it holds
// progress, that progress is saved at such an end, with the same writer as every save.
class UnsavedProgress
{
public:
    UnsavedProgress();
    ~UnsavedProgress();
    UnsavedProgress(const UnsavedProgress &) = delete;
    UnsavedProgress &operator=(const UnsavedProgress &) = delete;

    void set(const SavedGame &game) { pending = game; }
    void clear() { pending.reset(); }
    bool isSet() const { return pending.has_value(); }

private:
    static void saveAll();

    std::optional<SavedGame> pending;
    UnsavedProgress *next = nullptr;
};
