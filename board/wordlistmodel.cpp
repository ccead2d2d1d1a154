// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/wordlistmodel.h"

#include "puzzle/grid.h"
#include "puzzle/wordlabel.h"

WordListModel::WordListModel(const Grid &grid, QObject *parent)
    : QAbstractListModel(parent), grid(grid)
{}

int WordListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : grid.numWords;
}

QVariant WordListModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= grid.numWords)
        return QVariant();
    if (!measured.isEmpty() && !measured.contains(index.row()))
        return QString();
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

void WordListModel::setNumbersShown(bool shown)
{
    if (shown == numbersShown)
        return;
    numbersShown = shown;
    if (grid.numWords > 0)
        emit dataChanged(index(0), index(grid.numWords - 1), {Qt::DisplayRole});
}
