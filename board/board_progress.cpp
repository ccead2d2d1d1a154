// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/board.h"

#include "platform/config.h"
#include "platform/progressstore.h"
#include "platform/savefailure.h"
#include "puzzle/settingsfile.h"

#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QTimer>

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
    bool restored = false;
    for (const SavedGame &slot : readSavedGames()) {
        if (slot.name == doc->name() && !slot.state.isEmpty()) {
            setState(slot.state);
            restored = true;
        }
    }
    savedState = getState();
    stateStored = false;
    return restored;
}

bool Board::writeConfig()
{
    const QString failure = saveProgress();
    if (!failure.isEmpty())
        reportFailedSave(this, tr("Kvadrel"), failure, SaveReport::MessageBox);
    else
        setSaveWarning({});
    return failure.isEmpty();
}

QString Board::saveProgress()
{
    if (!doc)
        return {};
    const SavedGame current{doc->name(), getState()};
    if (!storeProgress(current)) {
        return tr("The progress of %1 could not be saved in\n%2")
            .arg(doc->name(), Config::filePath(settingsFileName));
    }
    savedState = current.state;
    stateStored = true;
    forgetUnsaved();
    return {};
}

void Board::forgetUnsaved()
{
    unsaved.clear();
    saveTimer->stop();
}

// Every change to what the grid shows ends in repaintGrid(), which calls this.
void Board::noteChange()
{
    if (!doc)
        return;
    const QString state = getState();
    if (state == savedState) {
        forgetUnsaved();
        return;
    }
    unsaved.set({doc->name(), state});
    saveTimer->start();
}

void Board::saveInBackground()
{
    // A failure is said once, in the window: a box at every change would stop the play.
    // The next change tries again.
    setSaveWarning(saveProgress());
}

void Board::setSaveWarning(const QString &text)
{
    const bool wasShown = !saveWarning->isHidden();
    saveWarning->setText(text);
    saveWarning->setVisible(!text.isEmpty());
    if (wasShown != !text.isEmpty())
        keepGridInPlace();
}
