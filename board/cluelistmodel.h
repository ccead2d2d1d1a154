// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractListModel>
#include <QBitArray>
#include <QList>

struct Grid;

// One direction's clues ("Across" or "Down") as rows "number  clue", read from the puzzle's
// words when a view asks for them: the list keeps one index per row and one bit for whether
// the row's word is filled in, no text. Rows follow the words' order.
class ClueListModel : public QAbstractListModel
{
public:
    enum Role {
        FilledRole = Qt::UserRole + 1, // bool: every square of the word holds a letter
        CrossingRole,                  // bool: the word crossing the current one here
    };

    ClueListModel(const Grid &grid, bool across, QObject *parent);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;

    // The row that lists the word, -1 when the word runs the other way.
    int rowOf(int word) const;
    int wordAt(int row) const;
    // Call right after the puzzle's words change (a load, a clear).
    void wordsChanged();
    // Printed numbers, or running numbers as in the word list without them.
    void setNumbersShown(bool shown);
    // Marks the row as the crossing clue; -1 for none.
    void setCrossingRow(int row);
    int crossingRow() const { return crossing; }
    // Reads anew which words are filled in; only rows that changed are told.
    void entriesChanged();
    // The same for one word, after a change to one of its squares.
    void wordEntriesChanged(int word);
    // Covered, the list has no rows: no clue can be read, not even by a screen reader.
    void setCovered(bool on);

private:
    bool wordFilled(int word) const;
    void changed(int row, int role);

    const Grid &grid;
    const bool across;
    bool numbersShown = false;
    bool covered = false;
    int crossing = -1;
    QList<int> words; // the word of each row, ascending
    QBitArray filled; // by row
};
