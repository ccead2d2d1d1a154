// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/board.h"

#include "board/boarddrawarea.h"
#include "board/gridaccessible.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QScrollArea>

#include <optional>

namespace {

// A letter or digit typed without Ctrl, Alt or Meta: those keys belong to shortcuts.
QChar typedLetter(const QKeyEvent &e)
{
    if (e.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return {};
    const QString text = e.text();
    // Keys that type nothing give an empty text; the null QChar returned here means that no letter
    // was typed.
    if (text.size() != 1 || !text.at(0).isLetterOrNumber())
        return {};
    return text.at(0).toUpper();
}

// Insert opens the dialog for several letters in the cursor's square.
bool isSquareEntryKey(const QKeyEvent &e)
{
    return e.key() == Qt::Key_Insert &&
           !(e.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

std::optional<CursorKey> cursorKeyFor(const QKeyEvent &e)
{
    if (!typedLetter(e).isNull())
        return CursorKey::Letter;
    // Shift is not in this mask, so Shift+Tab still reaches the switch below.
    if (e.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return std::nullopt;
    switch (e.key()) {
    case Qt::Key_Backspace:
        return CursorKey::Backspace;
    case Qt::Key_Delete:
        return CursorKey::Delete;
    case Qt::Key_Left:
        return CursorKey::Left;
    case Qt::Key_Right:
        return CursorKey::Right;
    case Qt::Key_Up:
        return CursorKey::Up;
    case Qt::Key_Down:
        return CursorKey::Down;
    case Qt::Key_Tab:
        return e.modifiers() & Qt::ShiftModifier ? CursorKey::PreviousWord : CursorKey::NextWord;
    case Qt::Key_Backtab:
        return CursorKey::PreviousWord;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return CursorKey::SwitchWord;
    case Qt::Key_Home:
        return CursorKey::WordStart;
    case Qt::Key_End:
        return CursorKey::WordEnd;
    default:
        // No value makes requestGridKey() ignore the event, and Qt then offers it to the parent
        // widget.
        return std::nullopt;
    }
}

} // namespace

bool Board::cursorShown() const
{
    // A cursor left in another word stays hidden, and contains() covers one whose square lies
    // outside the present grid.
    return keyboardUsed && doc && drawArea->hasFocus() && cursor.word >= 0 &&
           cursor.word == currentWord() && contains(cursor.x, cursor.y);
}

void Board::requestGridKey(QKeyEvent *e)
{
    if (isSquareEntryKey(*e) && doc && !paused && rebusSolutions && numWords > 0) {
        keyboardUsed = true;
        const GridCursor at = cursorInWord(*this, cursor, currentWord());
        cursor = at;
        // Accepted letters fill the square as one: typing goes on at the next square.
        if (requestSquareEntry(at.x, at.y) && cursor == at)
            cursor = applyCursorKey(*this, at, CursorKey::Forward).cursor;
        showCursorSquare();
        return;
    }
    // A letter ends a pause and is not typed; no other key changes anything meanwhile.
    if (paused) {
        if (!typedLetter(*e).isNull())
            setPaused(false);
        return;
    }
    const std::optional<CursorKey> key = cursorKeyFor(*e);
    if (!doc || numWords == 0 || !key) {
        e->ignore();
        return;
    }
    keyboardUsed = true;
    const int before = currentWord();
    const GridCursor at = cursorInWord(*this, cursor, before);
    const CursorStep step = applyCursorKey(*this, at, *key, typedLetter(*e));
    if (*key == CursorKey::Letter)
        writtenSquare = at.y * Grid::width + at.x;
    cursor = step.cursor;
    if (step.wrote)
        entryChanged(step.written);
    if (cursor.word != before) {
        wordList->setCurrentIndex(cursor.word);
        makeWordVisible(cursor.word);
    }
    showCursorSquare(step.wrote ? step.written : QPoint(-1, -1));
    if (step.wrote && *key == CursorKey::Letter && solvedPuzzle(solvedFrom))
        showSolvedMessage();
}

void Board::gridFocusChanged(bool in, Qt::FocusReason reason)
{
    if (!doc)
        return;
    // Reached from the keyboard: the cursor starts where the next letter is wanted.
    if (in && (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)) {
        keyboardUsed = true;
        cursor = cursorAtWordStart(*this, currentWord());
        showCursorSquare();
    } else if (keyboardUsed) {
        repaintGrid();
    }
    // Back from a dialog or another window too: the square, not the grid, has the focus.
    if (in)
        announceCursorSoon(drawArea);
}

void Board::showCursorSquare(QPoint written)
{
    if (contains(cursor.x, cursor.y)) {
        const int half = cellSize / 2;
        scrollView->ensureVisible(offsetX + cursor.x * cellSize + half,
                                  offsetY + cursor.y * cellSize + half, half + 1, half + 1);
    }
    drawArea->repaint();
    noteChange(written);
    announceCursor(drawArea);
}
