// SPDX-License-Identifier: GPL-3.0-or-later
#include "fuzz/gridcheck.h"

#include "puzzle/grid.h"

#include <QByteArray>

#include <cstdio>
#include <cstdlib>

void fuzzFailure(const char *condition, const char *file, int line)
{
    std::fprintf(stderr, "%s:%d: check failed: %s\n", file, line, condition);
    std::abort();
}

void fuzzReader(PuzzleReader reader, GridSource source, const uint8_t *data, size_t size)
{
    // Raw data, not a copy: the buffer ends exactly where the input does, so any read past
    // it is an ASan report, and nothing guarantees a terminating zero.
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    Grid grid;
    if (reader(bytes, grid) == LoadError::None)
        checkLoadedGrid(grid, source);
}

namespace {

void checkSquares(const Grid &grid, GridSource source)
{
    for (const Cell &c : grid.cells) {
        // The file's own fill lands on open squares only.
        if (c.solution == u' ')
            FUZZ_CHECK(c.entry == u' ' && c.entryRebus().isEmpty());
        FUZZ_CHECK(c.entryRebus().isEmpty() || c.entryRebus().at(0) == c.entry);
        FUZZ_CHECK(c.number == 0 || c.solution != u' ');
        FUZZ_CHECK(c.acrossIndex >= -1 && c.acrossIndex < grid.numWords);
        FUZZ_CHECK(c.downIndex >= -1 && c.downIndex < grid.numWords);
        if (c.acrossIndex >= 0)
            FUZZ_CHECK(grid.words.at(c.acrossIndex).across);
        if (c.downIndex >= 0)
            FUZZ_CHECK(!grid.words.at(c.downIndex).across);
        // A .tpz square opens only by receiving a letter; a .puz square may stand alone.
        if (source == GridSource::Tpz && c.acrossIndex < 0 && c.downIndex < 0)
            FUZZ_CHECK(c.solution == u' ');
    }
}

void checkWord(Grid &grid, int index, GridSource source)
{
    const Word &word = grid.words.at(index);
    FUZZ_CHECK(grid.contains(word.x, word.y));
    FUZZ_CHECK(word.length >= 1);
    const int lastX = word.across ? word.x + word.length - 1 : word.x;
    const int lastY = word.across ? word.y : word.y + word.length - 1;
    FUZZ_CHECK(grid.contains(lastX, lastY));
    FUZZ_CHECK(word.clueStart >= 0 && word.clueSize >= 0 &&
               qsizetype(word.clueStart) + word.clueSize <= grid.clueBytes.size());
    FUZZ_CHECK(grid.clue(index).size() <= word.clueSize);
    const QString answer = grid.answer(index);

    grid.setText(index, answer);
    const QString text = grid.getText(index);
    if (source == GridSource::Puz)
        FUZZ_CHECK(text == answer);
    else
        FUZZ_CHECK(answer.startsWith(text));
    for (int k = 0; k < text.size(); ++k) {
        const int x = word.across ? word.x + k : word.x;
        const int y = word.across ? word.y : word.y + k;
        FUZZ_CHECK(grid.getCharNum(x, y, index) == k + 1);
        if (text.at(k) != u' ')
            FUZZ_CHECK(grid.cell(x, y).solution == text.at(k));
    }
    // A longer text must not run past the word.
    grid.setText(index, answer + QStringLiteral("XYZ"));
    FUZZ_CHECK(grid.getText(index) == text);
}

void checkProgressRoundTrip(const Grid &grid)
{
    const int current = grid.numWords > 0 ? grid.numWords - 1 : -1;
    const QString state = grid.progressString(current);
    FUZZ_CHECK(state.size() > grid.cells.size());
    Grid fresh = grid;
    for (Cell &c : fresh.cells)
        c.setEntry(QChar(u' '));
    FUZZ_CHECK(fresh.applyProgress(state) == current);
    FUZZ_CHECK(fresh.progressString(current) == state);
}

} // namespace

void checkLoadedGrid(Grid &grid, GridSource source)
{
    FUZZ_CHECK(grid.width >= 1 && grid.width <= 255);
    FUZZ_CHECK(grid.height >= 1 && grid.height <= 255);
    FUZZ_CHECK(grid.cells.size() == qsizetype(grid.width) * grid.height);
    FUZZ_CHECK(grid.words.size() == grid.numWords);
    checkSquares(grid, source);
    for (int i = 0; i < grid.numWords; ++i)
        checkWord(grid, i, source);
    // Every answer is in its squares now: a .puz grid is solved unless an open square lies
    // in no word (a .tpz word can lose squares to a later one and leave some unreachable).
    // A locked grid is judged by the scrambled checksum instead.
    const bool solved = grid.solvedPuzzle();
    if (source == GridSource::Puz && !grid.locked) {
        bool reachable = true;
        for (const Cell &c : grid.cells)
            reachable &= c.solution == u' ' || c.acrossIndex >= 0 || c.downIndex >= 0 ||
                         c.isRight(); // the file's own fill may have it right already
        FUZZ_CHECK(solved == reachable);
    }
    checkProgressRoundTrip(grid);
}
