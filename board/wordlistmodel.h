// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractListModel>
#include <QSet>

struct Grid;

// The word list's items, read from the puzzle's words when a view asks for them: no label
// string and no item object is kept per word. Row i is word i, labelled by wordListText.
class WordListModel : public QAbstractListModel
{
public:
    WordListModel(const Grid &grid, QObject *parent);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;

    QString label(int word) const;
    // Call right after the puzzle's words change (a load, a clear), before the event loop
    // runs again: the views read the list anew.
    void wordsChanged();
    // Labels with or without printed numbers.
    void setNumbersShown(bool shown);
    // While set, only these rows give their text and the others read as empty: the combo
    // box measures the text of every row each time its popup opens, and the widest rows
    // are known to be among these. Empty: every row gives its text.
    void setMeasuredRows(const QSet<int> &rows) { measured = rows; }

private:
    const Grid &grid;
    bool numbersShown = false;
    QSet<int> measured;
};
