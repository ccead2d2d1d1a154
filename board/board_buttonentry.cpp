// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/board.h"

#include "dialogs/buttondialog.h"

#include <QComboBox>

// Fills one square from a modal button dialog; choosing several letters hands over to
// requestSquareEntry() and leaves afterEntry() out here.
void Board::requestButtonEntry(int x, int y)
{
    const int cur = currentWord();
    if (!doc || paused || !contains(x, y) || cur < 0 || cur >= numWords)
        return;

    Cell &square = cell(x, y);
    const char16_t entry = square.entry.unicode();
    ButtonDialog dialog(
        this, tr("Kvadrel"),
        tr("Enter character %1 of\n%2").arg(getCharNum(x, y, cur)).arg(wordList->currentText()),
        entry < 256 ? entry : 0, rebusSolutions);
    const int code = dialog.exec();
    if (code == ButtonDialog::severalLetters) {
        requestSquareEntry(x, y);
        return;
    }
    if (code) {
        square.setEntry(QChar(code));
        // Squares count row by row: in a grid 15 wide, x 2 and y 3 give 47.
        writtenSquare = y * Grid::width + x;
    }
    afterEntry(code != 0, QPoint(x, y));
}
