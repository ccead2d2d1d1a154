// SPDX-License-Identifier: GPL-3.0-or-later
#include "puzzle/rotation.h"

#include <algorithm>
#include <iterator>

namespace {

// The gaps in percent of the long-click timeout; the last one repeats.
constexpr int percent[] = {250, 150, 100, 75, 75, 50, 50, 50, 50, 50};

} // namespace

QChar rotatedLetter(QChar e, bool forward)
{
    // The blank sits between Z and A, so both cycles have 27 places.
    if (forward) {
        if (e >= u'A' && e <= u'Y')
            return QChar(e.unicode() + 1);
        return e == u'Z' ? QChar(u' ') : QChar(u'A');
    }
    if (e >= u'B' && e <= u'Z')
        return QChar(e.unicode() - 1);
    return e == u'A' ? QChar(u' ') : QChar(u'Z');
}

int RotationRepeat::nextGap(int longClickTimeout)
{
    steps = std::clamp(steps + 1, 1, int(std::size(percent)));
    return longClickTimeout * percent[steps - 1] / 100;
}
