// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "puzzle/readers.h"

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

// One kind of puzzle file the player reads. Every place that knows the kinds (the reader
// choice, the document list, the Open dialog, drops, the command line) reads this table.
struct PuzzleFormat
{
    const char *ending; // without the dot, case-sensitive: "puz"
    PuzzleReader reader;
    const char *mimeType;
    const char *filterName; // for the Open dialog, translated in the context "Formats"
};

const QList<PuzzleFormat> &puzzleFormats();

// The format whose ending the path has (".puz", ...); null for any other path.
const PuzzleFormat *formatFor(QStringView path);
bool isPuzzlePath(QByteArrayView path);

// The endings without dots, in the table's order: "puz", "tpz", ...
QStringList puzzleEndings();
// "*.puz *.tpz ...": every ending as a file name pattern.
QString puzzlePatterns();
