// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "puzzle/puzwriter.h"

#include <QByteArray>
#include <QString>

class QTemporaryDir;

// Writes bytes to a file in the folder and returns its path.
QString writeFixture(const QTemporaryDir &dir, const QString &fileName, const QByteArray &bytes);

// The published puzzles beside the project's checkout, which a bare clone has not: a test
// that needs one skips with publishedPuzzlesMissing() when the file is not there.
QString publishedPuzzle(const QString &fileName);
QString publishedPuzzlesFolder();
QString publishedPuzzlesMissing();

// A small .puz source whose clues are "Clue 1", "Clue 2", ... in file order, padded
// to the size the reader asks of a file of that grid.
PuzSource puzFromRows(const QStringList &rows);

// Points the settings file at a fresh folder; call from init().
void isolateSettings();
// The settings file the program writes.
QString settingsFilePath();

struct Grid;
// The grid the .puz reader makes of these rows ('.' blocked); fails the test on refusal.
Grid gridFromRows(const QStringList &rows);
// The grid the .puz reader makes of the file this source gives; fails the test on refusal.
Grid gridFromSource(const PuzSource &source);

// True when typing every word's answer into its squares completes the grid: no open
// square lies outside every word, and no word's squares disagree with its answer.
bool solvableWordByWord(Grid grid);
