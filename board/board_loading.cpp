// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/board.h"

#include "board/boarddrawarea.h"
#include "board/cluelists.h"
#include "board/gridaccessible.h"
#include "platform/puzzledocument.h"
#include "puzzle/wordlabel.h"

#include "board/wordlistmodel.h"

#include <QMessageBox>
#include <QTimer>

bool Board::load(const DocLnk &link)
{
    if (doc)
        writeConfig();

    const PuzzleReader reader = readerFor(link.file());
    if (!reader)
        emit loadFailing();
    const bool result = reader && loadWith(link, reader);
    if (result) {
        doc = std::make_unique<DocLnk>(link);
        wordModel->wordsChanged();
        notesPending = !readConfig() && !notes.isEmpty();
        followInClueLists();
        // The saved time, else the file's.
        solvingClock.setSeconds(elapsedSeconds);
        rememberEntries();
        updateClock();
        emit solvingTimeChanged(elapsedSeconds);
        // The word list told the first word before the saved letters were back.
        announceEntries(drawArea);
    } else {
        notesPending = false;
        clearData();
        doc.reset();
        forgetUnsaved();
    }
    // A document opened from outside arrives while the board is on screen: no resize
    // follows, so fit the new grid now.
    if (shown) {
        fitToView();
        scrollToWord(currentWord());
        drawArea->repaint(); // once
        // What noteChange() would find without building the progress again: it is the one
        // readConfig() has just taken, or there is no puzzle.
        forgetUnsaved();
    }
    return result;
}

bool Board::loadPuz(const DocLnk &link)
{
    return loadWith(link, readPuz);
}

bool Board::loadTpz(const DocLnk &link)
{
    return loadWith(link, readTpz);
}

bool Board::loadWith(const DocLnk &link, PuzzleReader reader)
{
    clearData();
    Grid grid;
    const LoadError error = readDocument(link, reader, grid);
    if (error != LoadError::None) {
        emit loadFailing();
        showMessage(loadErrorMessage(error, link.name()));
        return false;
    }
    static_cast<Grid &>(*this) = std::move(grid);
    rebusSolutions = hasRebus();
    return true;
}

void Board::setShowNumbers(bool on)
{
    if (on == showNumbers)
        return;
    showNumbers = on;
    wordModel->setNumbersShown(on);
    clueLists->setNumbersShown(on);
    repaintGrid();
}

void Board::showPendingNotes()
{
    if (!doc || !notesPending)
        return;
    notesPending = false;
    QMessageBox box(QMessageBox::Information, tr("Notes on %1").arg(doc->name()),
                    displayedNotes(notes), QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
