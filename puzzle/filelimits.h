// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

// What the readers of text puzzle formats take at most: no puzzle comes near these.
constexpr int maximumSide = 255;   // squares along each side
constexpr int maximumNesting = 64; // arrays, objects or elements inside each other
constexpr qsizetype maximumFileSize = 4 * 1024 * 1024; // bytes, also for an archive's entry
