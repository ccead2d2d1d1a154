// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/board.h"

#include "dialogs/inputdialog.h"

#include <QComboBox>

bool Board::requestSquareEntry(int x, int y)
{
    if (!doc || paused || !rebusSolutions || !contains(x, y))
        return false;
    Cell &square = cell(x, y);
    if (square.acrossIndex < 0 && square.downIndex < 0)
        return false;
    // The square's word becomes current, so the prompt names the word it belongs to.
    const int current = currentWord();
    if (current != square.acrossIndex && current != square.downIndex) {
        wordList->setCurrentIndex(square.acrossIndex >= 0 ? square.acrossIndex : square.downIndex);
        makeWordVisible(currentWord());
    }
    const int cur = currentWord();

    InputDialog dialog(this, tr("Kvadrel"),
                       tr("Enter the letters for square %1 of\n%2")
                           .arg(getCharNum(x, y, cur))
                           .arg(wordList->currentText()),
                       square.entry == u' ' ? QString() : square.entryText(), maxSquareLetters);
    const bool accepted = dialog.exec() == 1;
    if (accepted) {
        square.setEntry(dialog.getText().toUpper().remove(u' '));
        writtenSquare = y * Grid::width + x;
    }
    afterEntry(accepted, QPoint(x, y));
    return accepted;
}

void Board::squareEntry()
{
    // The cursor's square (a tap moves the cursor too), or else the square pressed last.
    if (cursor.word >= 0 && cursor.word == currentWord())
        requestSquareEntry(cursor.x, cursor.y);
    else
        requestSquareEntry(pressX, pressY);
}
