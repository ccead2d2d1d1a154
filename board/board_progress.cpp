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
    // The entries came from the string, not from an entry: the aids compare with them.
    rememberEntries();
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
    takeSavedState(getState());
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
    syncElapsed();
    const SavedGame current{doc->name(), getState()};
    if (!storeProgress(current)) {
        return tr("The progress of %1 could not be saved in\n%2")
            .arg(doc->name(), Config::filePath(settingsFileName));
    }
    takeSavedState(current.state);
    stateStored = true;
    forgetUnsaved();
    return {};
}

void Board::forgetUnsaved()
{
    unsaved.clear();
    saveTimer->stop();
}

namespace {

// A progress string's parts after its squares' letters: the word, then the fields.
QStringView wordOf(QStringView rest)
{
    const qsizetype fields = rest.indexOf(u';');
    return fields < 0 ? rest : rest.first(fields);
}

QStringView fieldsOf(QStringView rest)
{
    return rest.sliced(wordOf(rest).size());
}

} // namespace

void Board::takeSavedState(const QString &state)
{
    savedState = state;
    const qsizetype squares = cells.size();
    if (state.size() > squares && state.at(squares) == u',') {
        differing.fill(false, squares);
        savedWord = wordOf(QStringView(savedState).sliced(squares + 1)).toString();
    } else {
        differing.clear();
    }
    differingCount = 0;
    fieldsDiffer = false;
}

// Every change to what the grid shows ends in repaintGrid(), which calls this.
void Board::noteChange()
{
    followInClueLists();
    if (!doc)
        return;
    syncElapsed();
    const QString state = getState();
    const qsizetype squares = cells.size();
    if (differing.size() == squares) {
        differingCount = 0;
        for (qsizetype i = 0; i < squares; ++i) {
            const bool differs = state.at(i) != savedState.at(i);
            differing.setBit(i, differs);
            differingCount += differs;
        }
        const QStringView rest = QStringView(state).sliced(squares + 1);
        fieldsDiffer = fieldsOf(rest) != fieldsOf(QStringView(savedState).sliced(squares + 1));
    }
    if (state == savedState)
        forgetUnsaved();
    else
        noteProgress();
}

void Board::noteChange(QPoint changed)
{
    const qsizetype square = contains(changed.x(), changed.y())
                                 ? qsizetype(changed.y()) * Grid::width + changed.x()
                                 : -1;
    // A rebus entry is a field of its own: the whole string tells.
    if (!doc || differing.size() != cells.size() ||
        (square >= 0 && cells.at(square).mayHaveRebus())) {
        noteChange();
        return;
    }
    followInClueLists(changed);
    if (square >= 0) {
        const QChar entry = cells.at(square).entry;
        const bool differs = (entry == u' ' ? QChar(u'.') : entry) != savedState.at(square);
        if (differs != differing.testBit(square)) {
            differing.toggleBit(square);
            differingCount += differs ? 1 : -1;
        }
    }
    if (differingCount == 0 && !fieldsDiffer && savedWord == QString::number(currentWord()))
        forgetUnsaved();
    else
        noteProgress();
}

void Board::noteProgress()
{
    // The string is built when it is saved: building it costs every square.
    unsaved.set([this] { return SavedGame{doc->name(), getState()}; });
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
