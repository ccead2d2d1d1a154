// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/unsavedprogress.h"

#include "platform/config.h"
#include "platform/progressstore.h"
#include "puzzle/settingsfile.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

namespace {

// A plain pointer, nothing to destroy: the list must still be there when exit handlers run.
UnsavedProgress *first = nullptr;

} // namespace

UnsavedProgress::UnsavedProgress()
{
    // Registered once the toolkit is up, so this handler runs before the toolkit's own
    // clean-up at exit() (handlers run in the reverse order of their registration).
    static const bool registered = std::atexit(saveAll) == 0;
    Q_UNUSED(registered);
    next = first;
    first = this;
}

UnsavedProgress::~UnsavedProgress()
{
    for (UnsavedProgress **link = &first; *link; link = &(*link)->next) {
        if (*link == this) {
            *link = next;
            break;
        }
    }
}

void UnsavedProgress::saveAll()
{
    for (UnsavedProgress *progress = first; progress; progress = progress->next) {
        if (!progress->pending)
            continue;
        const SavedGame game = progress->pending();
        if (!storeProgress(game)) {
            // No window is left to say it in.
            const QString text =
                QCoreApplication::translate("Board", "The progress of %1 could not be saved in\n%2")
                    .arg(game.name, Config::filePath(settingsFileName));
            std::fprintf(stderr, "%s\n", qPrintable(text));
        }
        progress->pending = nullptr;
    }
}
