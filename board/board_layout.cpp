// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/board.h"

#include "board/boarddrawarea.h"
#include "puzzle/layout.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>

namespace {

// The room each scroll bar takes from the view when it shows, as the scroll area lays it out:
// the width of the vertical one and the height of the horizontal one.
QSize barExtents(const QScrollArea *view)
{
    QStyleOption option;
    option.initFrom(view);
    const QStyle *style = view->style();
    if (style->pixelMetric(QStyle::PM_ScrollView_ScrollBarOverlap, &option, view) != 0)
        return QSize(0, 0);
    const int spacing =
        style->styleHint(QStyle::SH_ScrollView_FrameOnlyAroundContents, &option, view)
            ? style->pixelMetric(QStyle::PM_ScrollView_ScrollBarSpacing, &option, view)
            : 0;
    return QSize(view->verticalScrollBar()->sizeHint().width() + spacing,
                 view->horizontalScrollBar()->sizeHint().height() + spacing);
}

} // namespace

void Board::calcSize()
{
    fitToView();
    repaintGrid();
}

void Board::fitToView()
{
    const GridFit fit = fitGrid(Grid::width, Grid::height, scrollView->contentsRect().size(),
                                barExtents(scrollView));
    cellSize = fit.cellSize;
    offsetX = fit.offsetX;
    offsetY = fit.offsetY;
    drawArea->resize(fit.drawArea);
    // Scroll bars show and hide through a queued call inside the scroll area; run it now, so
    // that the visible size and the scroll range are right for the word brought into view next.
    QCoreApplication::sendPostedEvents(scrollView, QEvent::MetaCall);
}

void Board::keepGridInPlace()
{
    layout()->activate();
    if (!shown)
        return;
    // The draw area still covers the view and the grid, and keeps the part scrolled past:
    // the view then scrolls, with a bar only where one is needed.
    QScrollBar *hbar = scrollView->horizontalScrollBar();
    QScrollBar *vbar = scrollView->verticalScrollBar();
    const QPoint scrolled(hbar->value(), vbar->value());
    const QSize grid(offsetX + Grid::width * cellSize + 1, offsetY + Grid::height * cellSize + 1);
    const QSize view = scrollView->contentsRect().size();
    const QSize bars = barExtents(scrollView);
    bool down = grid.height() > view.height() || scrolled.y() > 0;
    const bool across = grid.width() > view.width() - (down ? bars.width() : 0) || scrolled.x() > 0;
    down = down || grid.height() > view.height() - (across ? bars.height() : 0);
    const QSize visible(view.width() - (down ? bars.width() : 0),
                        view.height() - (across ? bars.height() : 0));
    drawArea->resize(grid.expandedTo(visible + QSize(scrolled.x(), scrolled.y())));
    QCoreApplication::sendPostedEvents(scrollView, QEvent::MetaCall);
    hbar->setValue(scrolled.x());
    vbar->setValue(scrolled.y());
    repaintGrid();
}

void Board::makeWordVisible(int word)
{
    scrollToWord(word);
    repaintGrid();
}

void Board::fitAndShowCurrentWord()
{
    fitToView();
    scrollToWord(currentWord());
    // The window is painted anew after a resize anyway: one paint, together with it.
    drawArea->update();
}

void Board::scrollToWord(int word)
{
    if (word >= 0 && word < numWords) {
        QScrollBar *hbar = scrollView->horizontalScrollBar();
        QScrollBar *vbar = scrollView->verticalScrollBar();
        const QRect visible(QPoint(hbar->value(), vbar->value()), scrollView->viewport()->size());
        const QPoint shift =
            scrollShift(wordRect(words.at(word), cellSize, offsetX, offsetY), visible);
        if (shift.x() != 0)
            hbar->setValue(visible.x() + shift.x());
        if (shift.y() != 0)
            vbar->setValue(visible.y() + shift.y());
    }
}

void Board::activated(int index)
{
    if (doc)
        makeWordVisible(index);
}
