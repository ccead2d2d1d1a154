// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

// The solving time: seconds gathered while it runs, read from a clock that tests replace.
class SolvingClock
{
public:
    // Milliseconds from any fixed point; only differences count.
    using Source = std::function<qint64()>;

    SolvingClock();
    void setSource(Source now);

    // Starts from these seconds, running as before.
    void setSeconds(int seconds);
    int seconds() const;
    // Milliseconds until seconds() next changes, while running.
    int msToNextSecond() const;

    void setRunning(bool on);
    bool isRunning() const { return running; }

private:
    qint64 elapsedMs() const;

    Source source;
    qint64 heldMs = 0; // gathered until the last start
    qint64 since = 0;  // the source's time at the last start
    bool running = false;
};

// m:ss, or h:mm:ss from an hour on.
QString clockText(int seconds);
