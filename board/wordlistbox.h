// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QComboBox>
#include <QList>
#include <QListView>

class WordListModel;

// The popup list of the word list. It looks as the combo box's own list does (menu-like
// background, items as wide as the popup, the combo box's font) and lays out its rows as
// rows of one height, so a list of thousands of words is not measured row by row.
class WordListView : public QListView
{
public:
    explicit WordListView(QComboBox *combo);

    // A row as the list view lays it out, ending at the viewport's right edge.
    QRect visualRect(const QModelIndex &index) const override;
    void doItemsLayout() override;
    // Lays the rows out now if a layout is due.
    void layOutNow() { executeDelayedItemsLayout(); }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void initViewItemOption(QStyleOptionViewItem *option) const override;

private:
    QRect layoutRect(const QModelIndex &index) const;
    QRect withinViewport(QRect row) const;

    QComboBox *combo;
    // The first row's rectangle in contents coordinates and the distance between rows;
    // found from the list view's own layout, forgotten whenever that changes.
    mutable QRect firstRow;
    mutable int rowStep = 0;
};

// The Board's word list: a combo box over a WordListModel whose popup opens where the style
// puts it and shows whole clues, at about the same cost for 30,000 words as for 100.
class WordListBox : public QComboBox
{
public:
    WordListBox(WordListModel *words, QWidget *parent);

    void showPopup() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    int rowsForHeight();
    QList<int> measuredLabels(int rows) const;

    WordListModel *words;
    WordListView *list;
    QList<int> widestRows; // empty until the popup first opens after the labels changed
};
