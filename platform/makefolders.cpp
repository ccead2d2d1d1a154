// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/makefolders.h"

#include <cerrno>
#include <sys/stat.h>

namespace {

bool isFolder(const QByteArray &path)
{
    struct stat st = {};
    return ::stat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

} // namespace

bool makeFoldersFor(const QByteArray &filePath)
{
    const qsizetype end = filePath.lastIndexOf('/');
    // "f" gives -1 and means the current folder; "/f" gives 0 and means the root, taken as there.
    if (end <= 0)
        return end == 0 || isFolder(QByteArrayLiteral("."));
    const QByteArray folder = filePath.left(end);
    if (isFolder(folder))
        return true;
    // From the top down, so that each folder is made inside one that exists.
    for (qsizetype slash = folder.indexOf('/', 1);; slash = folder.indexOf('/', slash + 1)) {
        // For "/a/b/f" this makes "/a", then, with no slash left, "/a/b".
        const QByteArray part = slash < 0 ? folder : folder.left(slash);
        // A plain file of that name also gives EEXIST; the next mkdir() or the last isFolder()
        // then fails.
        if (::mkdir(part.constData(), 0700) != 0 && errno != EEXIST)
            return false;
        if (slash < 0)
            break;
    }
    return isFolder(folder);
}
