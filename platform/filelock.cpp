// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/filelock.h"

#include <QDeadlineTimer>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

// Holds an exclusive flock on a file, created if missing, from a successful lock() until
// destruction. The path is checked, opened and checked again before the lock is polled for. The
// descriptor is stored only once the lock is held, so the failing paths close it themselves.
FileLock::FileLock(const QByteArray &path) : path(path) {}

FileLock::~FileLock()
{
    if (fd >= 0)
        ::close(fd); // releases the lock
}

bool FileLock::lock(std::chrono::milliseconds timeout)
{
    if (fd >= 0)
        return true;
    // Whatever is not a regular file is left alone, unopened: opening a device can act on
    // it, and a link could lead anywhere.
    struct stat existing = {};
    const bool exists = ::lstat(path.constData(), &existing) == 0;
    if (exists && !S_ISREG(existing.st_mode))
        return false;
    const int opened = ::open(
        path.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600);
    if (opened < 0)
        return false;
    struct stat st = {};
    // A path replaced between lstat and open shows as another device or inode number.
    if (::fstat(opened, &st) != 0 || !S_ISREG(st.st_mode) ||
        (exists && (st.st_dev != existing.st_dev || st.st_ino != existing.st_ino))) {
        ::close(opened);
        return false;
    }

    const QDeadlineTimer deadline(timeout);
    int pause = 1;
    for (;;) {
        if (::flock(opened, LOCK_EX | LOCK_NB) == 0) {
            fd = opened;
            return true;
        }
        // Tested after an attempt, so even a timeout of zero tries once.
        if ((errno != EWOULDBLOCK && errno != EINTR) || deadline.hasExpired())
            break;
        QThread::msleep(ulong(std::min<qint64>(pause, deadline.remainingTime())));
        // Pauses run 1, 2, 4, 8, 16, 32, then 50 ms.
        pause = std::min(pause * 2, 50);
    }
    ::close(opened);
    return false;
}
