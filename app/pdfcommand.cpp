// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/pdfcommand.h"

#include "app/startup.h"
#include "board/printedpage.h"
#include "platform/doclnk.h"
#include "platform/progressstore.h"
#include "platform/puzzledocument.h"

#include <QCoreApplication>
#include <QFileInfo>

// Carries out one PDF request in stages: check the output path, load the grid, choose its letters,
// then write. Each stage that fails returns its message before writePuzzlePdf() is called, and an
// empty string means success.
QString writePdf(const PdfRequest &request)
{
    const DocLnk doc = DocLnk::fromNativePath(request.document);
    // The pages never take the place of the puzzle they show.
    const QString puzzle = QFileInfo(doc.file()).canonicalFilePath();
    // Canonical paths resolve links and relative parts, so another route to the same file is
    // caught too. A missing file gives an empty path, hence the first test: two missing files must
    // not count as equal.
    if (!puzzle.isEmpty() && puzzle == QFileInfo(request.output).canonicalFilePath()) {
        return QCoreApplication::translate("Kvadrel", "The PDF file would replace the puzzle %1.")
            .arg(doc.name());
    }
    const PuzzleReader reader = readerFor(doc.file());
    Grid grid;
    // With no reader for the file, nothing is read and the error is Unreadable.
    const LoadError error = reader ? readDocument(doc, reader, grid) : LoadError::Unreadable;
    if (error != LoadError::None)
        return loadErrorMessage(error, doc.name());
    if (request.withLetters) {
        // As the board restores it: the file's own letters unless progress was saved.
        for (const SavedGame &slot : readSavedGames()) {
            // An empty state is skipped, which leaves the letters the file came with.
            if (slot.name == doc.name() && !slot.state.isEmpty())
                grid.applyProgress(slot.state);
        }
    } else {
        grid = emptiedGrid(std::move(grid));
    }
    // A locked puzzle can still be printed without its solution.
    if (request.withSolution && grid.locked) {
        return QCoreApplication::translate("Kvadrel",
                                           "The solution of %1 is locked: it cannot be printed.")
            .arg(doc.name());
    }
    if (!writePuzzlePdf(request.output, grid, request.withSolution))
        return QCoreApplication::translate("Kvadrel", "Could not write %1").arg(request.output);
    return {};
}
