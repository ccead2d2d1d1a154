// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/board.h"

#include "dialogs/inputdialog.h"

#include <QComboBox>
#include <QKeyEvent>

namespace {

// Blanks before the first letter stay: the field mirrors the word square by square, so a
// text accepted unchanged leaves every letter where it was.
QString withoutTrailingSpace(const QString &s)
{
    qsizetype end = s.size();
    while (end > 0 && s.at(end - 1).isSpace())
        --end;
    return s.left(end);
}

} // namespace

void Board::requestKeyEntry(QKeyEvent *e)
{
    const int cur = currentWord();
    if (!doc || paused || cur < 0 || cur >= numWords)
        return;

    // In a puzzle with rebus squares a bracketed group such as [STAR] fills one square.
    const bool groups = rebusSolutions;
    QString text;
    if (e) {
        // A letter typed with Ctrl held carries a control character: never a square's entry.
        const QString typed = e->text().toUpper();
        for (const QChar ch : typed) {
            if (ch.isPrint())
                text += ch;
        }
    } else {
        text = withoutTrailingSpace(groups ? wordEntry(cur) : getText(cur));
    }

    const int length = words.at(cur).length;
    InputDialog dialog(this, tr("Kvadrel"),
                       tr("Enter the solution for\n%1").arg(wordList->currentText()), text,
                       groups ? length * (maxSquareLetters + 2) : length);
    const bool accepted = dialog.exec() == 1;
    if (accepted) {
        const QString typed = withoutTrailingSpace(dialog.getText().toUpper());
        if (groups)
            setWordEntry(cur, typed);
        else
            setText(cur, typed);
    }
    afterEntry(accepted);
}
