// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <thread>
#include <utility>

// Work begun on a thread of its own before its result is needed, so that it runs while the
// program does other things. The result is taken once, after waiting for the work to end.
template <typename Result> class Ahead
{
public:
    template <typename Work> explicit Ahead(Work work) : thread([this, work] { result = work(); })
    {}
    // Waits for the work, whose result goes unused unless it was taken.
    ~Ahead()
    {
        if (thread.joinable())
            thread.join();
    }
    Ahead(const Ahead &) = delete;
    Ahead &operator=(const Ahead &) = delete;

    Result take()
    {
        thread.join();
        return std::move(result);
    }

private:
    Result result{};
    std::thread thread; // after the result, which the work writes
};
