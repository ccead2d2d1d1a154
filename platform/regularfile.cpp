// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/regularfile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct Descriptor
{
    int fd;
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

FileRead failure()
{
    return errno == ENOENT ? FileRead::Missing : FileRead::Unreadable;
}

} // namespace

FileRead readRegularFile(const QByteArray &path, qint64 maxSize, QByteArray &data)
{
    // Opening a device can act on it, so its kind is checked before; O_NONBLOCK and the
    // second check cover a FIFO put there in between.
    struct stat before = {};
    if (::stat(path.constData(), &before) != 0)
        return failure();
    if (!S_ISREG(before.st_mode))
        return FileRead::NotRegular;
    const Descriptor file{::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
    if (file.fd < 0)
        return failure();
    struct stat opened = {};
    if (::fstat(file.fd, &opened) != 0)
        return FileRead::Unreadable;
    if (!S_ISREG(opened.st_mode))
        return FileRead::NotRegular;
    if (opened.st_size > maxSize)
        return FileRead::TooLarge;

    // Read straight into the result. The size can change while reading; the cap holds for
    // what is read, and one byte more than the file had shows whether it grew.
    QByteArray bytes(qsizetype(qMin<qint64>(opened.st_size, maxSize)) + 1, Qt::Uninitialized);
    qsizetype filled = 0;
    for (;;) {
        if (filled == bytes.size()) {
            if (filled > maxSize)
                return FileRead::TooLarge;
            bytes.resize(qMin<qsizetype>(qsizetype(maxSize) + 1, filled * 2));
        }
        const ssize_t got = ::read(file.fd, bytes.data() + filled, size_t(bytes.size() - filled));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return FileRead::Unreadable;
        if (got == 0)
            break;
        filled += got;
    }
    if (filled > maxSize)
        return FileRead::TooLarge;
    bytes.truncate(filled);
    data = std::move(bytes);
    return FileRead::Ok;
}

bool isRegularOrMissing(const QByteArray &path)
{
    // A dangling link is followed too: the new file is made where it points.
    struct stat st = {};
    if (::stat(path.constData(), &st) == 0)
        return S_ISREG(st.st_mode);
    return errno == ENOENT;
}
