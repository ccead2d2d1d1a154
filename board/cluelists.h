// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include <array>
#include <utility>

class ClueListModel;
class QListView;
struct Grid;

// The Across and the Down clues side by side, each a list view over a ClueListModel under its
// heading. The current word's clue is selected in its list, the clue crossing it at the
// current square is marked with a lighter highlight in the other; a click or Return on a
// clue asks for its word.
class ClueLists : public QWidget
{
    Q_OBJECT
public:
    ClueLists(const Grid &grid, QWidget *parent);

    QListView *acrossView() const { return across; }
    QListView *downView() const { return down; }
    // The width of the two lists at their narrowest: about 30 characters each.
    int narrowestWidth() const;

    // Call right after the puzzle's words change. Hidden, the lists read them when they show.
    void wordsChanged();
    void setNumbersShown(bool shown);
    // Selects the current word's clue and marks the crossing word's (-1: none); both are
    // scrolled into view. Nothing moves when they are the ones shown already.
    void follow(int current, int crossing);
    void entriesChanged();
    // After a change to one square: only its two words can have been filled or emptied.
    void squareChanged(int acrossWord, int downWord);
    // Covered, the lists show no clue (their headings stay) and follow nothing; uncovered,
    // the next follow() selects anew.
    void setCovered(bool on);

signals:
    void wordChosen(int word);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void catchUp();
    std::array<std::pair<QListView *, ClueListModel *>, 2> listsAndModels() const;
    QListView *makeList(const QString &heading, QWidget *column);
    void choose(const QModelIndex &index);

    ClueListModel *acrossModel = nullptr;
    ClueListModel *downModel = nullptr;
    QListView *across = nullptr;
    QListView *down = nullptr;
    int followed = -1; // the current word as last shown
    int followedCrossing = -1;
    bool covered = false;
    bool stale = false; // the words changed while the lists were hidden (or never shown)
};
