// SPDX-License-Identifier: GPL-3.0-or-later
#include "puzzle/puzcopy.h"

#include "puzzle/grid.h"
#include "puzzle/puzwriter.h"

#include <QCoreApplication>

#include <algorithm>
#include <numeric>

namespace {

// The GEXT bits a copy carries over from the marks.
constexpr int writtenMarks = 0x70;

// Builds a .puz from a grid in memory: puzCopy first refuses grids the format cannot hold, then
// gathers squares, clues, texts and progress in a PuzSource and hands that to writePuz. Rebus
// squares, circles and marks are keyed by the square's index in reading order. The text encoding
// is settled last, because it depends on the texts gathered before it.
bool fitsLatin1(const QString &text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() <= 0xff; });
}

// The words in the order a .puz stores their clues: by number, across first.
QList<int> clueOrder(const Grid &grid)
{
    // Indexes are sorted, not the words, so the grid and the word indexes its squares hold stay as
    // they are.
    QList<int> order(grid.words.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&grid](int a, int b) {
        const Word &first = grid.words.at(a);
        const Word &second = grid.words.at(b);
        if (first.number != second.number)
            return first.number < second.number;
        // Two words with the same number and direction compare as equal, which the sort needs, and
        // keep their order in the grid.
        return first.across && !second.across;
    });
    return order;
}

void addSquares(const Grid &grid, const QByteArray &marks, PuzSource &source)
{
    const QChar block = grid.diagramless ? u':' : u'.';
    QMap<QString, int> rebusEntries;
    for (int y = 0; y < grid.height; ++y) {
        QString row;
        QString player;
        for (int x = 0; x < grid.width; ++x) {
            const int i = y * grid.width + x;
            const Cell &square = grid.cell(x, y);
            // A blank solution marks a blocked square. Both grids get the block character, so
            // their rows stay equally long.
            if (square.solution == u' ') {
                row += block;
                player += block;
                continue;
            }
            row += square.solution;
            player += square.entry == u' ' ? u'-' : square.entry;
            // A letter a single byte cannot hold is kept whole beside the grid.
            if (!square.entryRebus().isEmpty() || square.entry.unicode() > 0xff)
                source.rebusFill.insert(i, square.entryText());
            if (!square.solutionRebus().isEmpty()) {
                // A solution seen before keeps its number, a new one takes the count so far: THE,
                // CAT, THE give 0, 1, 0. The count is read before insert() adds the entry.
                const auto entry = rebusEntries.insert(
                    square.solutionRebus(),
                    rebusEntries.value(square.solutionRebus(), int(rebusEntries.size())));
                source.rebusMap.insert(i, entry.value());
                source.rebusTable.insert(entry.value(), square.solutionRebus());
            }
            if (square.circled)
                source.circled << i;
            // The size is tested first, as marks without one byte for each square could be indexed
            // past their end.
            if (marks.size() == grid.cells.size() && (marks.at(i) & writtenMarks))
                source.marks.insert(i, marks.at(i) & writtenMarks);
        }
        source.rows << row;
        source.playerRows << player;
    }
}

} // namespace

PuzCopy puzCopy(const Grid &grid)
{
    // The header holds width and height in one byte each, hence the limit of 255.
    if (!grid.numbered || grid.width <= 0 || grid.height <= 0 || grid.width > 255 ||
        grid.height > 255) {
        return {{},
                QCoreApplication::translate(
                    "Board", "A .puz file holds crosswords whose clues are numbered across and "
                             "down; this puzzle's clues sit in its squares.")};
    }
    const auto barred = [](const Cell &square) {
        return (square.style & (BarTop | BarLeft | BarBottom | BarRight)) != 0;
    };
    if (std::any_of(grid.cells.cbegin(), grid.cells.cend(), barred)) {
        return {{},
                QCoreApplication::translate(
                    "Board", "A .puz file has no bars between squares; this puzzle's words end "
                             "at bars.")};
    }
    PuzSource source;
    addSquares(grid, grid.marks, source);
    const QStringList info = grid.info.split(u'\n');
    source.title = info.value(0);
    source.author = info.value(1);
    source.notice = info.mid(2).join(u'\n');
    for (const int word : clueOrder(grid))
        source.clues << grid.clue(word);
    source.notes = grid.notes;
    if (grid.diagramless)
        source.puzzleType = 0x0401;
    // A locked grid's letters are still scrambled, so the checksum that a key is tested against
    // must go along.
    if (grid.locked)
        source.scrambledChecksum = grid.scrambledChecksum;
    // The form is "seconds,state": 90 seconds are written as "90,0", and timerSeconds reads back
    // what stands before the comma.
    if (grid.elapsedSeconds > 0)
        source.timer = QStringLiteral("%1,0").arg(grid.elapsedSeconds);

    QStringList texts{grid.info, grid.notes};
    texts += source.clues;
    texts += source.rebusFill.values();
    texts += source.rebusTable.values();
    // One character above U+00FF in any of these texts, such as a curly quote in a clue, switches
    // the whole file to UTF-8. The version is set with it, since readPuz passes the header's
    // version to puzEncoding when it picks the encoding.
    source.utf8Text = !std::all_of(texts.cbegin(), texts.cend(), fitsLatin1);
    if (source.utf8Text)
        source.version = QByteArrayLiteral("2.0");
    return {writePuz(source), {}};
}
