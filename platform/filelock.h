// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

#include <chrono>

// An exclusive lock, between processes and between objects of one process, kept on a file
// beside what it guards. It is the kernel's lock on that file, not the file's existence:
// a holder that crashed has let go at once, and a lock file left behind is simply free.
// The file stays where it is. Released at destruction.
class FileLock
{
public:
    explicit FileLock(const QByteArray &path);
    ~FileLock();
    FileLock(const FileLock &) = delete;
    FileLock &operator=(const FileLock &) = delete;

    // Waits up to the timeout; false when another holder keeps the lock that long, or when
    // the lock file cannot be used: a folder, a link or anything else but a regular file
    // in its place, or a folder it cannot be made in.
    bool lock(std::chrono::milliseconds timeout);

private:
    QByteArray path;
    int fd = -1;
};
