// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/board.h"

#include "board/boarddrawarea.h"
#include "puzzle/layout.h"

#include <QComboBox>
#include <QCoreApplication>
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
