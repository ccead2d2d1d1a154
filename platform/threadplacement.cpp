// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/threadplacement.h"

#include <pthread.h>
#include <sched.h>

// Takes the calling thread's processor mask, removes the processor it runs on and gives the rest
// to the new thread.
void moveOffThisProcessor(std::thread &thread)
{
    cpu_set_t allowed;
    const int here = sched_getcpu();
    if (here < 0 || here >= CPU_SETSIZE
        || pthread_getaffinity_np(pthread_self(), sizeof allowed, &allowed) != 0)
        return;
    CPU_CLR(here, &allowed);
    // With one allowed processor the mask is now empty, and the thread stays where it is.
    if (CPU_COUNT(&allowed) > 0)
        pthread_setaffinity_np(thread.native_handle(), sizeof allowed, &allowed);
}
