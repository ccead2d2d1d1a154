// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "puzzle/readers.h"

#include <cstddef>
#include <cstdint>

struct Grid;

// A broken invariant is a finding like a sanitizer report: say which and abort, so that
// libFuzzer keeps the input.
[[noreturn]] void fuzzFailure(const char *condition, const char *file, int line);
#define FUZZ_CHECK(condition) ((condition) ? void(0) : fuzzFailure(#condition, __FILE__, __LINE__))

enum class GridSource {
    Puz, // every word's run is exactly its answer (.puz, .ipuz, .jpz, .xd)
    Tpz, // a later word of the same direction may take over squares of an earlier one
};

// Runs a reader over the bytes as the program does and, when it accepts them, checks the
// grid and drives the operations the board performs on a loaded puzzle.
void fuzzReader(PuzzleReader reader, GridSource source, const uint8_t *data, size_t size);

// Checks a grid a reader accepted; writes entries into it.
void checkLoadedGrid(Grid &grid, GridSource source);
