// SPDX-License-Identifier: GPL-3.0-or-later
#include "puzzle/gridwords.h"

#include "puzzle/grid.h"

#include <QHash>

namespace {

// Turns a grid whose squares a reader has filled into one with words, numbers and clues.
// finishGrid first evens out the bars, then has findWords cut the runs of open squares into words
// and settle their numbers, and last matches each clue to a word by start square, by number or by
// order. The steps build on each other: clues are looked up through the starts and numbers that
// findWords leaves in grid.words. The clue texts end up in one byte buffer, with each word holding
// its offset and size.
bool isOpen(const Grid &grid, int x, int y)
{
    return grid.contains(x, y) && grid.cell(x, y).solution != u' ';
}

// A bar on one side of an edge is a bar on the other side too.
void mirrorBars(Grid &grid)
{
    // Looking only right and down from each square still visits every inner edge once. Bits are
    // only added, so a bar set for one edge never disturbs another.
    for (int y = 0; y < grid.height; ++y) {
        for (int x = 0; x < grid.width; ++x) {
            Cell &square = grid.cell(x, y);
            if (x + 1 < grid.width) {
                Cell &right = grid.cell(x + 1, y);
                if ((square.style & BarRight) || (right.style & BarLeft)) {
                    square.style |= BarRight;
                    right.style |= BarLeft;
                }
            }
            if (y + 1 < grid.height) {
                Cell &below = grid.cell(x, y + 1);
                if ((square.style & BarBottom) || (below.style & BarTop)) {
                    square.style |= BarBottom;
                    below.style |= BarTop;
                }
            }
        }
    }
}

// A word may run from the square (x, y) on to (x + dx, y + dy).
bool continues(const Grid &grid, int x, int y, int dx, int dy)
{
    // isOpen comes first and is false outside the grid, so callers may pass a square before the
    // first column or row.
    return isOpen(grid, x, y) && isOpen(grid, x + dx, y + dy) && !barBetween(grid, x, y, dx, dy);
}

void findWords(Grid &grid)
{
    grid.words.clear();
    bool fileNumbers = true;
    bool anyNumber = false;
    for (int y = 0; y < grid.height; ++y) {
        for (int x = 0; x < grid.width; ++x) {
            if (!isOpen(grid, x, y))
                continue;
            Cell &square = grid.cell(x, y);
            anyNumber |= square.number > 0;
            for (const bool across : {true, false}) {
                const int dx = across ? 1 : 0;
                const int dy = across ? 0 : 1;
                // A word starts here only if no run comes in from the square before and one goes
                // on to the square after. This keeps each run from being found again at its later
                // squares and leaves out single squares.
                if (continues(grid, x - dx, y - dy, dx, dy) || !continues(grid, x, y, dx, dy))
                    continue;
                fileNumbers &= square.number > 0;
                Word word;
                word.x = qint16(x);
                word.y = qint16(y);
                word.across = across;
                int length = 1;
                // With open squares at x = 2, 3 and 4, the steps 2 to 3 and 3 to 4 succeed and 4
                // to 5 fails, so the length is 3.
                while (continues(grid, x + (length - 1) * dx, y + (length - 1) * dy, dx, dy))
                    ++length;
                word.length = qint16(length);
                // Taken before the append, so it is the position the word is about to get in the
                // list.
                const qint32 index = qint32(grid.words.size());
                for (int k = 0; k < length; ++k) {
                    Cell &c = grid.cell(x + k * dx, y + k * dy);
                    (across ? c.acrossIndex : c.downIndex) = index;
                }
                grid.words.append(word);
            }
        }
    }
    if (fileNumbers && anyNumber) {
        for (Word &word : grid.words)
            word.number = grid.cell(word.x, word.y).number;
    } else {
        // One word start without a number discards all the file's numbers, also those on squares
        // where no word starts, so that old and new ones never mix.
        for (Cell &square : grid.cells)
            square.number = 0;
        int number = 0;
        for (Word &word : grid.words) {
            Cell &start = grid.cell(word.x, word.y);
            // A square that starts both an across and a down word is met twice. The second word
            // finds the number already set and shares it, which relies on the zeroing above.
            if (start.number == 0)
                start.number = quint16(++number);
            word.number = start.number;
        }
    }
    grid.numWords = int(grid.words.size());
    grid.numbered = true;
}

} // namespace

bool barBetween(const Grid &grid, int x, int y, int dx, int dy)
{
    // The edge counts as a bar, and the test also keeps the cell() calls below inside the grid.
    if (!grid.contains(x, y) || !grid.contains(x + dx, y + dy))
        return true;
    const quint8 here = grid.cell(x, y).style;
    const quint8 there = grid.cell(x + dx, y + dy).style;
    if (dx > 0)
        return (here & BarRight) || (there & BarLeft);
    if (dx < 0)
        return (here & BarLeft) || (there & BarRight);
    if (dy > 0)
        return (here & BarBottom) || (there & BarTop);
    return (here & BarTop) || (there & BarBottom);
}

LoadError finishGrid(Grid &grid, const QList<FileClue> &clues)
{
    mirrorBars(grid);
    findWords(grid);

    // Each key packs the direction into the lowest bit: number 5 gives 11 across and 10 down. In a
    // grid 15 wide the square (2, 1) is 17, so 35 across and 34 down. The 64 bits keep the
    // doubling from overflowing for a large clue number.
    QHash<qint64, int> byNumber; // (number, across) -> word
    QHash<qint64, int> byStart;  // (square, across) -> word
    for (int i = 0; i < grid.words.size(); ++i) {
        const Word &w = grid.words.at(i);
        byNumber.insert(qint64(w.number) * 2 + w.across, i);
        byStart.insert((qint64(w.y) * grid.width + w.x) * 2 + w.across, i);
    }
    QList<QString> texts(grid.words.size());
    QList<bool> given(grid.words.size(), false);
    int nextAcross = 0;
    int nextDown = 0;
    for (const FileClue &clue : clues) {
        int word = -1;
        // A start square wins over a number. One that lies outside the grid, or has only one
        // coordinate, leaves word at -1 and is refused below.
        if (clue.x >= 0 && clue.y >= 0 && grid.contains(clue.x, clue.y)) {
            word = byStart.value((qint64(clue.y) * grid.width + clue.x) * 2 + clue.across, -1);
        } else if (clue.x < 0 && clue.number >= 0) {
            word = byNumber.value(qint64(clue.number) * 2 + clue.across, -1);
        } else if (clue.x < 0) {
            // The reference moves the counter of the clue's own direction. Words that already got
            // a clue by number or square are passed over.
            int &next = clue.across ? nextAcross : nextDown;
            while (next < grid.words.size() &&
                   (grid.words.at(next).across != clue.across || given.at(next)))
                ++next;
            word = next < grid.words.size() ? next : -1;
        }
        // A second clue for the same word fails the whole grid. A word that gets no clue is
        // accepted and keeps an empty text.
        if (word < 0 || given.at(word))
            return LoadError::InvalidContent;
        texts[word] = clue.text;
        given[word] = true;
    }
    grid.clueBytes.clear();
    grid.clueEncoding = PuzEncoding::Utf8;
    // Texts are packed in word order, not in the order of the file: "Cat" and "Dog" become
    // "CatDog" with start and size 0, 3 and 3, 3. Sizes count UTF-8 bytes, not characters.
    for (int i = 0; i < grid.words.size(); ++i) {
        const QByteArray bytes = texts.at(i).toUtf8();
        grid.words[i].clueStart = qint32(grid.clueBytes.size());
        grid.words[i].clueSize = qint32(bytes.size());
        grid.clueBytes += bytes;
    }
    return LoadError::None;
}

QString barSides(quint8 style)
{
    QString sides;
    if (style & BarTop)
        sides += u'T';
    if (style & BarLeft)
        sides += u'L';
    if (style & BarBottom)
        sides += u'B';
    if (style & BarRight)
        sides += u'R';
    return sides;
}
