// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>
#include <QString>

// The size the program's window is given: what it takes at its first start.
inline constexpr QSize startWindowSize(480, 640);

// Measurements of the program's window with a puzzle open (see measure.h). Each returns the
// process's exit status.

// Board paints of the blank, the hinted and the solved grid: `repeat` repaints each.
int benchPaint(const QString &path, int repeat);
// The process's CPU time while a letter rotates at the fastest rate for `seconds`, in a
// window of `size` (one wide enough shows the clue lists beside the grid).
int benchRotate(const QString &path, double seconds, QSize size = startWindowSize);
// Letters typed on the grid, and taken back: `repeat` keys.
int benchType(const QString &path, int repeat);
// Opening the word list until its first paint, and closing it again.
int benchPopup(const QString &path, int repeat);
// Draw-area paints per window resize.
int benchResize(const QString &path);
