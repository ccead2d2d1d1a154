// SPDX-License-Identifier: GPL-3.0-or-later
// A progress string, as read from the settings file, applied to a loaded grid.
// Input: one byte each for the width and height, one byte per square for the solution
// grid ('.' blocked), then the progress string in UTF-8, as the settings file holds it.
#include "fuzz/gridcheck.h"

#include "puzzle/grid.h"

namespace {

constexpr int maxSide = 24;

Grid emptyGrid(int width, int height)
{
    Grid grid;
    grid.width = width;
    grid.height = height;
    grid.cells.resize(qsizetype(width) * height);
    return grid;
}

bool isPlainIndex(const QString &text)
{
    if (text.isEmpty() || text.size() > 9)
        return false;
    for (const QChar ch : text) {
        if (ch < u'0' || ch > u'9')
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    Grid grid = emptyGrid(1 + data[0] % maxSide, 1 + data[1] % maxSide);
    size_t pos = 2;
    for (Cell &c : grid.cells) {
        if (pos < size) {
            const char byte = char(data[pos++]);
            c.solution = byte == '.' ? QChar(u' ') : QChar::fromLatin1(byte);
        }
    }
    const QString state =
        QString::fromUtf8(reinterpret_cast<const char *>(data) + pos, qsizetype(size - pos));

    const QList<Cell> before = grid.cells;
    const std::optional<int> word = grid.applyProgress(state);
    const qsizetype squares = grid.cells.size();
    const bool fits = squares + 1 < state.size() && state.at(squares) == u',';
    if (!word) {
        FUZZ_CHECK(!fits);
        for (qsizetype i = 0; i < squares; ++i)
            FUZZ_CHECK(grid.cells.at(i).entry == before.at(i).entry);
        return 0;
    }
    FUZZ_CHECK(fits);
    for (qsizetype i = 0; i < squares; ++i) {
        const QChar ch = state.at(i);
        const Cell &c = grid.cells.at(i);
        // A rebus field after the index may replace the square's character.
        if (c.entryRebus().isEmpty())
            FUZZ_CHECK(c.entry == (ch == u'.' ? QChar(u' ') : ch));
        else
            FUZZ_CHECK(c.entryRebus().size() > 1 && c.entry == c.entryRebus().at(0));
        FUZZ_CHECK(c.solution == before.at(i).solution);
        // Marks only on open squares, and only the bits there are.
        FUZZ_CHECK((grid.marksAt(i) & ~allSquareMarks) == 0);
        FUZZ_CHECK(c.solution != u' ' || grid.marksAt(i) == 0);
    }
    FUZZ_CHECK(grid.marks.isEmpty() || grid.marks.size() == squares);
    FUZZ_CHECK(grid.elapsedSeconds >= 0);
    const QString rest = state.mid(squares + 1);
    if (isPlainIndex(rest))
        FUZZ_CHECK(*word == rest.toInt());

    // What the next save writes must restore the same squares and word.
    const QString saved = grid.progressString(*word);
    Grid reopened = emptyGrid(grid.width, grid.height);
    // The same squares open: marks are kept on open squares only.
    for (qsizetype i = 0; i < squares; ++i)
        reopened.cells[i].solution = grid.cells.at(i).solution;
    FUZZ_CHECK(reopened.applyProgress(saved) == word);
    FUZZ_CHECK(reopened.progressString(*word) == saved);
    for (qsizetype i = 0; i < squares; ++i) {
        FUZZ_CHECK(reopened.cells.at(i).entryText() == grid.cells.at(i).entryText());
        FUZZ_CHECK(reopened.marksAt(i) == grid.marksAt(i));
    }
    FUZZ_CHECK(reopened.elapsedSeconds == grid.elapsedSeconds);
    return 0;
}
