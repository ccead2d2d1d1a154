#include "board/boarddrawarea.h"

#include "board/board.h"

#include <QPaintEvent>

BoardDrawArea::BoardDrawArea(QWidget *parent) : QWidget(parent)
{
    // Every paint covers the whole grid, so the background is never erased first.
    setAttribute(Qt::WA_OpaquePaintEvent);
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

void BoardDrawArea::paintEvent(QPaintEvent *e)
{
    if (board)
        board->requestRepaint(e->rect());
}
