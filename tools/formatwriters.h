// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

struct Grid;

// The grid as a file of another format, for the round trip of the built-in samples and the
// fuzz seeds: what each writes is what its reader reads back (squares, numbers, clues,
// circles, shades, bars, rebus solutions, info and notes). The program itself never
// writes puzzles.
QByteArray writeIpuz(const Grid &grid);
QByteArray writeJpz(const Grid &grid);
QByteArray writeXd(const Grid &grid);

// A zip archive holding the bytes as its one entry `name`; empty when libzip fails.
QByteArray zipSingle(const QByteArray &name, const QByteArray &contents);
