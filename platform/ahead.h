// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/threadplacement.h"

#include <optional>
#include <thread>
#include <utility>

// Work begun on a thread of its own before its result is needed, so that it runs while the
// program does other things: what a start shows first, made while the window is built. One
// at a time of a kind; only the first taker may have it, and only when it asks for the same
// key, as a result from long before might no longer be what the files hold. The taker waits
// for the work to end. Made, taken and dropped on one thread.
template <typename Key, typename Result> class Ahead
{
public:
    template <typename Work>
    Ahead(Key key, Work work) : key(std::move(key)), thread([this, work] { result = work(); })
    {
        moveOffThisProcessor(thread);
        if (!pending)
            pending = this;
    }
    // Waits for the work, whose result goes unused unless it was taken.
    ~Ahead()
    {
        if (thread.joinable())
            thread.join();
        if (pending == this)
            pending = nullptr;
    }
    Ahead(const Ahead &) = delete;
    Ahead &operator=(const Ahead &) = delete;

    // The result of the work begun ahead for this key; nothing when there is none, and for
    // any call after the first.
    static std::optional<Result> takeFirst(const Key &asked)
    {
        Ahead *ahead = std::exchange(pending, nullptr);
        if (!ahead || !(ahead->key == asked))
            return std::nullopt;
        ahead->thread.join();
        return std::move(ahead->result);
    }

private:
    static inline Ahead *pending = nullptr;
    const Key key;
    Result result{};
    std::thread thread; // after the result, which the work writes
};
