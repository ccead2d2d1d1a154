// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChar>

// The letter after `entry` when a held square is rotated: blank, A ... Z, blank again
// forward; the reverse backward. Anything else (a lower-case letter, a digit) is not on the
// cycle and steps to A forward, to Z backward.
QChar rotatedLetter(QChar entry, bool forward);

// The gaps between the steps of a rotation held down: slow at first, then faster, in
// proportion to the long-click timeout.
class RotationRepeat
{
public:
    // A new press: the next gap is the first one again.
    void restart() { steps = 0; }
    // The gap, in milliseconds, before the step after the one just made.
    int nextGap(int longClickTimeout);

private:
    int steps = 0;
};
