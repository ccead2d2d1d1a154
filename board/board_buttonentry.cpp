#include "board/board.h"

#include "dialogs/buttondialog.h"

#include <QComboBox>

void Board::requestButtonEntry(int x, int y)
{
    const int cur = currentWord();
    if (!doc || !contains(x, y) || cur < 0 || cur >= numWords)
        return;

    Cell &square = cell(x, y);
    const char16_t entry = square.entry.unicode();
    ButtonDialog dialog(
        this, tr("Kvadrel"),
        tr("Enter character %1 of\n%2").arg(getCharNum(x, y, cur)).arg(wordList->currentText()),
        entry < 256 ? entry : 0);
    const int code = dialog.exec();
    if (code) {
        square.setEntry(QChar(code));
        entryChanged();
    }
    // The chosen letter is on the grid before the player is told the puzzle is solved.
    repaintGrid();
    if (code && solvedPuzzle())
        showSolvedMessage();
}
