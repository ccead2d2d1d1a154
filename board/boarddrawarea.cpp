// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/boarddrawarea.h"

#include "board/board.h"

#include <QKeyEvent>
#include <QPaintEvent>

BoardDrawArea::BoardDrawArea(QWidget *parent) : QWidget(parent)
{
    // Every paint covers the whole grid, so the background is never erased first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Takes focus by click as well as by Tab; without focus no key would reach the grid.
    setFocusPolicy(Qt::StrongFocus);
}

// QWidget::event would use a plain Tab to move the focus before keyPressEvent saw it, so the key
// is handed over here and reported as handled. With Ctrl or Alt held it takes the usual path.
bool BoardDrawArea::event(QEvent *e)
{
    // Tab and Shift+Tab move between words here; Ctrl+Tab leaves the grid (keyPressEvent).
    if (e->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(e);
        const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        if (tab && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            keyPressEvent(key);
            return true;
        }
    }
    return QWidget::event(e);
}

void BoardDrawArea::mousePressEvent(QMouseEvent *e)
{
    if (board)
        board->requestMouseEntry(e, true);
}

void BoardDrawArea::mouseReleaseEvent(QMouseEvent *e)
{
    if (board)
        board->requestMouseEntry(e, false);
}

void BoardDrawArea::keyPressEvent(QKeyEvent *e)
{
    const bool tab = e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab;
    if (tab && (e->modifiers() & Qt::ControlModifier)) {
        // Shift+Tab may arrive as Key_Backtab or as Key_Tab with Shift held; both go backwards.
        const bool forward = e->key() == Qt::Key_Tab && !(e->modifiers() & Qt::ShiftModifier);
        QWidget::focusNextPrevChild(forward);
        return;
    }
    if (board)
        board->requestGridKey(e);
    else
        e->ignore();
}

void BoardDrawArea::focusInEvent(QFocusEvent *e)
{
    QWidget::focusInEvent(e);
    if (board)
        board->gridFocusChanged(true, e->reason());
}

void BoardDrawArea::focusOutEvent(QFocusEvent *e)
{
    QWidget::focusOutEvent(e);
    if (board)
        board->gridFocusChanged(false, e->reason());
}

void BoardDrawArea::paintEvent(QPaintEvent *e)
{
    // Passes on just the rectangle that needs painting, so a small change need not repaint the
    // whole grid.
    if (board)
        board->requestRepaint(e->rect());
}
