// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/board.h"

#include "board/cluelists.h"

#include <QComboBox>
#include <QLayout>
#include <QScrollArea>
#include <QStyle>

void Board::setClueLists(bool on)
{
    if (on == clueListsOn)
        return;
    clueListsOn = on;
    arrangeClueLists();
    if (shown)
        fitAndShowCurrentWord();
}

void Board::arrangeClueLists()
{
    if (!clueLists)
        return;
    // Room for both lists beside a grid area at least as wide as they are together.
    const int lists = clueLists->narrowestWidth();
    const int spacing = qMax(0, style()->layoutSpacing(QSizePolicy::DefaultType,
                                                       QSizePolicy::DefaultType, Qt::Horizontal));
    const int room = QWidget::width() - spacing;
    const bool wide = clueListsOn && room >= 2 * lists;
    const bool wasShown = !clueLists->isHidden();
    if (wide) {
        // The grid takes the width its squares use at the view's height, as far as the
        // lists keep their narrowest width; what is left widens the lists.
        int gridWidth = room - lists;
        if (Grid::width > 0 && Grid::height > 0) {
            const int squares = qMax(20, (scrollView->height() - 1) / Grid::height);
            gridWidth = qBound(lists, Grid::width * squares + 1, room - lists);
        }
        scrollView->setMaximumWidth(gridWidth);
        clueLists->setMaximumWidth(room - gridWidth);
    } else if (wasShown) {
        scrollView->setMaximumWidth(QWIDGETSIZE_MAX);
    }
    clueLists->setVisible(wide);
    layout()->activate();
    if (wide && !wasShown)
        followInClueLists();
}

int Board::crossingWord() const
{
    const int current = currentWord();
    if (current < 0 || current >= numWords)
        return -1;
    const Word &word = words.at(current);
    const bool atCursor = cursor.word == current && contains(cursor.x, cursor.y);
    const int x = atCursor ? cursor.x : word.x;
    const int y = atCursor ? cursor.y : word.y;
    if (!contains(x, y))
        return -1;
    const Cell &square = cell(x, y);
    const int crossing = word.across ? square.downIndex : square.acrossIndex;
    return crossing == current ? -1 : crossing;
}

bool Board::clueListsShown() const
{
    // Hidden lists cost nothing; they catch up when they show.
    return clueLists && !clueLists->isHidden();
}

void Board::followInClueLists()
{
    if (!clueListsShown())
        return;
    clueLists->entriesChanged();
    clueLists->follow(currentWord(), crossingWord());
}

void Board::followInClueLists(QPoint changed)
{
    if (!clueListsShown())
        return;
    if (contains(changed.x(), changed.y())) {
        const Cell &square = cell(changed.x(), changed.y());
        clueLists->squareChanged(square.acrossIndex, square.downIndex);
    }
    clueLists->follow(currentWord(), crossingWord());
}

void Board::chooseWord(int word)
{
    if (!doc || word < 0 || word >= numWords)
        return;
    wordList->setCurrentIndex(word);
    activated(word);
}
