// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPageSize>
#include <QString>

class QLocale;
class QPagedPaintDevice;
struct Grid;

// The paper a locale prints on: Letter where it measures in US units, A4 elsewhere.
QPageSize localePageSize(const QLocale &locale);

// The puzzle as a newspaper sets it: the title in bold, the author and the notice, the grid
// with its numbers, and the clues in columns beside and below it, continued on further pages
// when they are many; an arrow-word's grid holds its clues and has no lists. The squares show
// the grid's entries. With `answerKey`, a last page shows the grid with every answer.
// Painted in the device's own page size, from the page it is at; false when the device
// could not be painted on.
bool paintPuzzlePages(QPagedPaintDevice &device, const Grid &grid, bool answerKey);

// The pages as a PDF file on the locale's paper; false, and no file, when it could not be
// written.
bool writePuzzlePdf(const QString &path, const Grid &grid, bool answerKey);

// The grid with every entry taken out, or with every square's solution entered.
Grid emptiedGrid(Grid grid);
Grid answeredGrid(Grid grid);
