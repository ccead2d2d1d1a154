// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <thread>

// A new thread is queued on the processor of the thread that made it, and there the two take
// turns until the scheduler moves one of them: work begun beside the window's thread would
// hold that thread up by as long as it runs. This moves the new thread at once to the other
// processors the program may use, when it has any.
void moveOffThisProcessor(std::thread &thread);
