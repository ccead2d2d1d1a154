// SPDX-License-Identifier: GPL-3.0-or-later
#include "puzzle/solvingclock.h"

#include <QElapsedTimer>

#include <limits>

namespace {

// Adds up solving time from a held sum and, while running, the source's advance since the last
// start. Stopping folds that advance into the sum and starting takes a new reference time, so
// pauses do not count.
qint64 steadyMs()
{
    static QElapsedTimer started = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return started.elapsed();
}

constexpr qint64 maxMs = qint64(std::numeric_limits<int>::max()) * 1000;

} // namespace

SolvingClock::SolvingClock() : source(steadyMs) {}

void SolvingClock::setSource(Source now)
{
    const bool wasRunning = running;
    // Banks the old source's time first, as readings of two sources cannot be subtracted.
    setRunning(false);
    source = std::move(now);
    setRunning(wasRunning);
}

void SolvingClock::setSeconds(int seconds)
{
    heldMs = qMax(0, seconds) * qint64(1000);
    since = source();
}

qint64 SolvingClock::elapsedMs() const
{
    // A clock that goes back adds nothing.
    const qint64 total = heldMs + (running ? qMax<qint64>(0, source() - since) : 0);
    return qMin(total, maxMs);
}

int SolvingClock::seconds() const
{
    return int(elapsedMs() / 1000);
}

int SolvingClock::msToNextSecond() const
{
    // At 2300 ms this is 700; on a full second it is 1000, never 0.
    return int(1000 - elapsedMs() % 1000);
}

void SolvingClock::setRunning(bool on)
{
    if (on == running)
        return;
    if (on) {
        since = source();
    } else {
        // Must come before running changes, or the last stretch would be lost.
        heldMs = elapsedMs();
    }
    running = on;
}

QString clockText(int seconds)
{
    const int h = seconds / 3600;
    const int m = seconds / 60 % 60;
    const int s = seconds % 60;
    // 65 gives 1:05, and 3665 gives 1:01:05.
    const QString mmss =
        QStringLiteral("%1:%2")
            .arg(h > 0 ? QStringLiteral("%1").arg(m, 2, 10, QChar(u'0')) : QString::number(m))
            .arg(s, 2, 10, QChar(u'0'));
    return h > 0 ? QString::number(h) + u':' + mmss : mmss;
}
