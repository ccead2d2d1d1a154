// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/wordlistmodel.h"

#include "puzzle/grid.h"
#include "puzzle/wordlabel.h"

WordListModel::WordListModel(const Grid &grid, QObject *parent)
    : QAbstractListModel(parent), grid(grid)
{}

QModelIndex WordListModel::index(int row, int column, const QModelIndex &parent) const
{
    // Counted against the words, not rowCount(): a stand-in leaves every word its index.
    if (row < 0 || row >= grid.numWords || column != 0 || parent.isValid())
        return QModelIndex();
    return createIndex(row, column);
}

int WordListModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    return standingIn ? int(standInLabels.size()) : grid.numWords;
}

QVariant WordListModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= grid.numWords)
        return QVariant();
    if (standingIn && index.row() < standInLabels.size()) {
        const int word = standInLabels.at(index.row());
        return word >= 0 && word < grid.numWords ? label(word) : QString();
    }
    return label(index.row());
}

QString WordListModel::label(int word) const
{
    return wordListText(grid, word, numbersShown);
}

void WordListModel::wordsChanged()
{
    beginResetModel();
    endResetModel();
}

void WordListModel::standIn(const QList<int> &labelsOf)
{
    standingIn = true;
    // Cut to the word count, so rowCount() never promises a row that index() refuses.
    standInLabels = labelsOf.mid(0, grid.numWords);
}

void WordListModel::endStandIn()
{
    standingIn = false;
    standInLabels.clear();
}

void WordListModel::setNumbersShown(bool shown)
{
    if (shown == numbersShown)
        return;
    numbersShown = shown;
    // Without words there is no valid index to name as the changed range.
    if (grid.numWords > 0)
        emit dataChanged(index(0), index(grid.numWords - 1), {Qt::DisplayRole});
}
