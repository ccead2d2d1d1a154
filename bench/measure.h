// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <valgrind/callgrind.h>

#include <QElapsedTimer>
#include <QList>

#include <algorithm>
#include <cstdio>
#include <functional>

// Measures one piece of work, run `repeat` times. Under callgrind (started with
// --collect-atstart=no) only the work is counted and written as a dump named NAME, which
// script/bench reads; otherwise the median wall time of the runs is printed as
// "NAME ms VALUE".
inline void measure(const char *name, int repeat, const std::function<void()> &work)
{
    if (RUNNING_ON_VALGRIND) {
        CALLGRIND_ZERO_STATS;
        CALLGRIND_TOGGLE_COLLECT;
        for (int i = 0; i < repeat; ++i)
            work();
        CALLGRIND_TOGGLE_COLLECT;
        CALLGRIND_DUMP_STATS_AT(name);
        return;
    }
    QList<double> times;
    for (int i = 0; i < repeat; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        times << timer.nsecsElapsed() / 1e6;
    }
    std::sort(times.begin(), times.end());
    std::printf("%s ms %.4f\n", name, times.at(times.size() / 2));
    std::fflush(stdout);
}
