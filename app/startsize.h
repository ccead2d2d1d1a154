// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>

// The window's size at a first start on a screen with this available size: about two thirds
// of a screen large enough, where the clue lists are wanted beside the grid; an empty size
// where the application's own size (the palmtop's 480 x 640) applies.
QSize firstStartSize(const QSize &available, bool clueLists);
