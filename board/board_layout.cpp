#include "board/board.h"

#include "board/boarddrawarea.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QScrollArea>
#include <QScrollBar>

namespace {

// Scroll bars appear through a queued call inside the scroll area; run it now so the
// visible size can be read right after the draw area was resized.
int visibleWidth(QScrollArea *view)
{
    QCoreApplication::sendPostedEvents(view, QEvent::MetaCall);
    return view->viewport()->width();
}

int visibleHeight(QScrollArea *view)
{
    QCoreApplication::sendPostedEvents(view, QEvent::MetaCall);
    return view->viewport()->height();
}

} // namespace

void Board::calcSize()
{
    const QSize available = scrollView->contentsRect().size();
    const int W = available.width();
    const int H = available.height();

    if (Grid::width <= 0 || Grid::height <= 0) {
        // Nothing to fit after a failed load: an empty area the size of the view.
        cellSize = 20;
        offsetX = offsetY = 0;
        drawArea->resize(W, H);
    } else {
        const int gw = Grid::width * 20 + 1;
        const int gh = Grid::height * 20 + 1;
        if (gw < W && gh < H) {
            cellSize = qMin((W - 1) / Grid::width, (H - 1) / Grid::height);
            offsetX = (W - (Grid::width * cellSize + 1)) / 2;
            offsetY = (H - (Grid::height * cellSize + 1)) / 2;
            drawArea->resize(W, H);
        } else if (gw < W) {
            cellSize = 20;
            offsetY = 0;
            drawArea->resize(gw, gh);
            const int V = visibleWidth(scrollView);
            offsetX = (V - gw) / 2;
            drawArea->resize(V, gh);
        } else if (gh < H) {
            cellSize = 20;
            offsetX = 0;
            drawArea->resize(gw, gh);
            const int V = visibleHeight(scrollView);
            offsetY = (V - gh) / 2;
            drawArea->resize(gw, V);
        } else {
            cellSize = 20;
            offsetX = offsetY = 0;
            drawArea->resize(gw, gh);
        }
    }
    repaintGrid();
}

void Board::makeWordVisible(int word)
{
    if (word >= 0 && word < numWords) {
        const Word &w = words.at(word);
        const int length = int(w.answer.size());
        const int left = offsetX + w.x * cellSize;
        const int top = offsetY + w.y * cellSize;
        const int right = left + cellSize * (w.across ? length : 1);
        const int bottom = top + cellSize * (w.across ? 1 : length);

        QScrollBar *hbar = scrollView->horizontalScrollBar();
        QScrollBar *vbar = scrollView->verticalScrollBar();
        const int cx = hbar->value();
        const int cy = vbar->value();
        const int vw = scrollView->viewport()->width();
        const int vh = scrollView->viewport()->height();

        auto shift = [](int first, int last, int pos, int extent) {
            if (first < pos)
                return first - pos;
            if (last > pos + extent - 1)
                return last - (pos + extent - 1);
            return 0;
        };
        const int dx = shift(left, right, cx, vw);
        const int dy = shift(top, bottom, cy, vh);
        if (dx != 0)
            hbar->setValue(cx + dx);
        if (dy != 0)
            vbar->setValue(cy + dy);
    }
    repaintGrid();
}

void Board::activated(int index)
{
    if (doc)
        makeWordVisible(index);
}
