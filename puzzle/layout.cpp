// SPDX-License-Identifier: GPL-3.0-or-later
#include "puzzle/layout.h"

#include "puzzle/grid.h"

#include <algorithm>

namespace {

// Squares are never smaller than this; a grid that needs smaller ones scrolls.
constexpr int minimumCellSize = 20;

int shift(int first, int last, int pos, int extent)
{
    if (first < pos)
        return first - pos;
    if (last > pos + extent - 1)
        return last - (pos + extent - 1);
    return 0;
}

} // namespace

GridFit fitGrid(int columns, int rows, QSize available, QSize bars)
{
    const int W = available.width();
    const int H = available.height();
    GridFit fit;
    if (columns <= 0 || rows <= 0) {
        fit.drawArea = fit.visible = available;
        return fit;
    }

    // The grid's extent with the smallest squares; neighbours share one line.
    const int gw = columns * minimumCellSize + 1;
    const int gh = rows * minimumCellSize + 1;
    if (gw < W && gh < H) {
        fit.cellSize = std::min((W - 1) / columns, (H - 1) / rows);
        fit.offsetX = (W - (columns * fit.cellSize + 1)) / 2;
        fit.offsetY = (H - (rows * fit.cellSize + 1)) / 2;
        fit.drawArea = fit.visible = available;
    } else if (gw < W) {
        // Only the height overflows: centred in the width beside the vertical bar.
        const int V = gh > H ? W - bars.width() : W;
        fit.offsetX = (V - gw) / 2;
        fit.drawArea = QSize(V, gh);
        fit.visible = QSize(V, H);
    } else if (gh < H) {
        const int V = gw > W ? H - bars.height() : H;
        fit.offsetY = (V - gh) / 2;
        fit.drawArea = QSize(gw, V);
        fit.visible = QSize(W, V);
    } else {
        // Each bar shows when the grid overflows the room the other one leaves.
        const bool horizontal = gw > W || (gh > H && gw > W - bars.width());
        const bool vertical = gh > H || (gw > W && gh > H - bars.height());
        fit.drawArea = QSize(gw, gh);
        fit.visible =
            QSize(W - (vertical ? bars.width() : 0), H - (horizontal ? bars.height() : 0));
    }
    return fit;
}

QRect wordRect(const Word &word, int cellSize, int offsetX, int offsetY)
{
    const int length = word.length;
    const int left = offsetX + word.x * cellSize;
    const int top = offsetY + word.y * cellSize;
    const int right = left + cellSize * (word.across ? length : 1);
    const int bottom = top + cellSize * (word.across ? 1 : length);
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

QPoint scrollShift(const QRect &word, const QRect &visible)
{
    return QPoint(shift(word.left(), word.right(), visible.x(), visible.width()),
                  shift(word.top(), word.bottom(), visible.y(), visible.height()));
}
