// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/cluelistmodel.h"

#include "puzzle/grid.h"

#include <QCoreApplication>

#include <algorithm>

// Serves one direction's clues to a view and tells it which rows to redraw as the puzzle is
// played. wordsChanged() collects the word indexes of that direction and must run after each
// change of the puzzle's words, since rows, filled bits and the crossing row all rest on that
// list. Clue text is fetched from the grid on request, while entry changes are found by comparing
// each word's fresh state with its stored bit. The grid is held by reference and has to outlive
// the model.
ClueListModel::ClueListModel(const Grid &grid, bool across, QObject *parent)
    : QAbstractListModel(parent), grid(grid), across(across)
{}

int ClueListModel::rowCount(const QModelIndex &parent) const
{
    // Rows have no children, so a valid parent has none; covering hides the rows while the word
    // list stays.
    return parent.isValid() || covered ? 0 : int(words.size());
}

QVariant ClueListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return QVariant();
    const int row = index.row();
    const int word = words.at(row);
    // Asked between a change of the puzzle and the reset that follows it.
    if (word >= grid.numWords || word >= grid.words.size())
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole: {
        // Without printed numbers the word's index counts from one: index 4 shows as 5, in either
        // direction's list.
        const int number =
            grid.numbered && numbersShown ? int(grid.words.at(word).number) : word + 1;
        // Joined, not substituted: a clue holding "%1" stays as it is.
        return QString::number(number) + QStringLiteral("  ") + grid.clue(word);
    }
    case Qt::AccessibleDescriptionRole: {
        // What the highlight and the grey say to the eye.
        QStringList said;
        if (row == crossing)
            said << QCoreApplication::translate("ClueLists", "crossing clue");
        if (filled.testBit(row))
            said << QCoreApplication::translate("ClueLists", "filled in");
        return said.join(QStringLiteral(", "));
    }
    case FilledRole:
        return filled.testBit(row);
    case CrossingRole:
        return row == crossing;
    default:
        return QVariant();
    }
}

int ClueListModel::rowOf(int word) const
{
    // The binary search needs ascending words, which wordsChanged() ensures. With words 0, 3, 5,
    // word 3 gives row 1, while word 4 lands on 5, is not equal and gives -1.
    const auto at = std::lower_bound(words.cbegin(), words.cend(), word);
    return at != words.cend() && *at == word ? int(at - words.cbegin()) : -1;
}

int ClueListModel::wordAt(int row) const
{
    return row >= 0 && row < words.size() ? words.at(row) : -1;
}

void ClueListModel::wordsChanged()
{
    beginResetModel();
    words.clear();
    for (int word = 0; word < grid.numWords && word < grid.words.size(); ++word) {
        if (grid.words.at(word).across == across)
            words << word;
    }
    filled = QBitArray(int(words.size()));
    for (int row = 0; row < words.size(); ++row)
        filled.setBit(row, wordFilled(words.at(row)));
    // An old row number could mark an unrelated clue in the new list.
    crossing = -1;
    endResetModel();
}

void ClueListModel::setCovered(bool on)
{
    if (on == covered)
        return;
    // A reset, since the row count jumps between all and none. The filled bits are still kept up
    // to date while covered, so uncovering needs no recount.
    beginResetModel();
    covered = on;
    endResetModel();
}

void ClueListModel::setNumbersShown(bool shown)
{
    if (shown == numbersShown)
        return;
    numbersShown = shown;
    // Without rows, index(0) would be invalid, so there is nothing to announce.
    if (!words.isEmpty() && !covered)
        emit dataChanged(index(0), index(int(words.size()) - 1), {Qt::DisplayRole});
}

void ClueListModel::setCrossingRow(int row)
{
    if (row < 0 || row >= words.size())
        row = -1;
    if (row == crossing)
        return;
    const int before = crossing;
    // Stored before either signal, so a view that reads back at once finds the old row unmarked
    // and the new one marked.
    crossing = row;
    changed(before, CrossingRole);
    changed(crossing, CrossingRole);
}

void ClueListModel::entriesChanged()
{
    // One signal for each run of changed rows: Solve or Reset change thousands at once.
    int first = -1;
    // Goes one step past the last row, where nothing counts as changed, to close a run that
    // reaches the end: with five rows and 2 to 4 changed, row 5 sends the signal for 2 to 4.
    for (int row = 0; row <= words.size(); ++row) {
        bool change = false;
        if (row < words.size()) {
            const bool now = wordFilled(words.at(row));
            change = now != filled.testBit(row);
            filled.setBit(row, now);
        }
        if (change && first < 0)
            first = row;
        if (!change && first >= 0) {
            if (!covered)
                emit dataChanged(index(first), index(row - 1),
                                 {FilledRole, Qt::AccessibleDescriptionRole});
            first = -1;
        }
    }
}

void ClueListModel::wordEntriesChanged(int word)
{
    // A word of the other direction, or -1 for no word, has no row here, so callers can pass
    // either without checking.
    const int row = rowOf(word);
    if (row < 0)
        return;
    const bool now = wordFilled(word);
    if (now == filled.testBit(row))
        return;
    filled.setBit(row, now);
    changed(row, FilledRole);
}

bool ClueListModel::wordFilled(int word) const
{
    if (word >= grid.numWords || word >= grid.words.size())
        return false;
    // The word's squares as far as they carry its index, as the cursor walks them.
    const Word &w = grid.words.at(word);
    int squares = 0;
    for (int i = 0; i < w.length; ++i, ++squares) {
        const int x = w.across ? w.x + i : w.x;
        const int y = w.across ? w.y : w.y + i;
        if (!grid.contains(x, y))
            break;
        const Cell &square = grid.cell(x, y);
        // A square that carries another word's index ends the walk: if the third of five squares
        // does, only the first two decide.
        if ((w.across ? square.acrossIndex : square.downIndex) != word)
            break;
        if (square.entry == u' ')
            return false;
    }
    // A word that owns not even its first square is not filled, although no blank was met.
    return squares > 0;
}

void ClueListModel::changed(int row, int role)
{
    // A covered list has no rows to tell of: they are read anew when it shows again.
    if (row >= 0 && !covered)
        emit dataChanged(index(row), index(row), {role, Qt::AccessibleDescriptionRole});
}
