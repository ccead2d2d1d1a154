#include "board/board.h"

#include <QTimer>

#include <iterator>

namespace {

// The gaps between auto-repeat steps, in percent of the long-click timeout: the letters
// start slowly and then speed up.
constexpr int percent[] = {250, 150, 100, 75, 75, 50, 50, 50, 50, 50};

} // namespace

void Board::requestRotateEntry(int x, int y, int delta)
{
    if (!doc || !contains(x, y))
        return;
    // The blank sits between Z and A, so both cycles have 27 places.
    QChar &e = cell(x, y).entry;
    if (delta >= 0) {
        if (e >= u'A' && e <= u'Y')
            e = QChar(e.unicode() + 1);
        else
            e = e == u'Z' ? QChar(u' ') : QChar(u'A');
    } else {
        if (e >= u'B' && e <= u'Z')
            e = QChar(e.unicode() - 1);
        else
            e = e == u'A' ? QChar(u' ') : QChar(u'Z');
    }
    repaintGrid();
}

void Board::autoRepeatStep()
{
    repeatCount = qBound(1, repeatCount + 1, int(std::size(percent)));
    timer->start(longClickTimeout * percent[repeatCount - 1] / 100);
}
