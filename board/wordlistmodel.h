// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractListModel>
#include <QList>

class QFont;
struct Grid;

// The word list's items, read from the puzzle's words when a view asks for them: no label
// string and no item object is kept per word. Row i is word i, labelled by wordListText.
class WordListModel : public QAbstractListModel
{
public:
    WordListModel(const Grid &grid, QObject *parent);

    QModelIndex index(int row, int column = 0,
                      const QModelIndex &parent = QModelIndex()) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;

    QString label(int word) const;
    // The few words whose labels can be the widest in `font` (widestTextCandidates over the
    // labels), found from the clues' bytes and the numbers without building a label.
    QList<int> widestLabelCandidates(const QFont &font) const;
    // Call right after the puzzle's words change (a load, a clear), before the event loop
    // runs again: the views read the list anew.
    void wordsChanged();
    // Labels with or without printed numbers.
    void setNumbersShown(bool shown);
    // Until endStandIn(), the list counts only labelsOf.size() rows (at most all), row i
    // giving the label of word labelsOf[i] (an empty text for -1). Every word keeps its
    // index, and rows past the stand-in their own labels. No view is told: this is for the
    // calls inside QComboBox::showPopup, which measures every row it is given, while the
    // views keep the layout of all rows.
    void standIn(const QList<int> &labelsOf);
    void endStandIn();

private:
    const Grid &grid;
    bool numbersShown = false;
    bool standingIn = false;
    QList<int> standInLabels;
};
