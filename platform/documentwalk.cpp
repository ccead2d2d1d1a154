// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/documentwalk.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool hasExtension(const QString &name, const QStringList &extensions)
{
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot >= 0 && extensions.contains(QStringView(name).mid(dot + 1), Qt::CaseInsensitive);
}

// The same test on a name as the file system gives it, before any text is made of it.
bool hasExtension(const char *name, const QList<QByteArray> &extensions)
{
    const char *dot = std::strrchr(name, '.');
    if (!dot)
        return false;
    for (const QByteArray &extension : extensions) {
        if (qstricmp(dot + 1, extension.constData()) == 0)
            return true;
    }
    return false;
}

bool isAscii(const char *name)
{
    for (; *name; ++name) {
        if (static_cast<unsigned char>(*name) >= 0x80)
            return false;
    }
    return true;
}

// The program's own resources, which only Qt can list.
void walkResources(const QString &folder, const QStringList &extensions, QList<DocLnk> &out)
{
    QStringList files = QDir(folder).entryList(QDir::Files, QDir::Name);
    for (const QString &name : std::as_const(files)) {
        if (hasExtension(name, extensions))
            out << DocLnk(folder + u'/' + name);
    }
}

// A folder of the file system, read with readdir: its entry types come with the names, so
// a folder of thousands of files costs no call per file.
void walk(const QByteArray &folder, const QList<QByteArray> &extensions, int depthLeft,
          QList<DocLnk> &out)
{
    DIR *dir = opendir(folder.constData());
    if (!dir)
        return;
    QStringList files;
    QList<QByteArray> undecodable;
    QList<QByteArray> subfolders;
    while (const dirent *entry = readdir(dir)) {
        const char *raw = entry->d_name;
        if (raw[0] == '.')
            continue;
        unsigned char type = entry->d_type;
        if (type == DT_UNKNOWN || type == DT_LNK) {
            // Links to files count as files, links to folders are not followed.
            struct stat info;
            const int flags = type == DT_LNK ? 0 : AT_SYMLINK_NOFOLLOW;
            if (fstatat(dirfd(dir), raw, &info, flags) != 0)
                continue;
            type = S_ISREG(info.st_mode)                              ? DT_REG
                   : S_ISDIR(info.st_mode) && entry->d_type != DT_LNK ? DT_DIR
                                                                      : DT_UNKNOWN;
        }
        if (type == DT_DIR) {
            if (depthLeft > 0)
                subfolders << folder + '/' + raw;
            continue;
        }
        if (type != DT_REG || !hasExtension(raw, extensions))
            continue;
        if (isAscii(raw)) {
            files << QString::fromLatin1(raw);
            continue;
        }
        const QString name = QFile::decodeName(raw);
        // A name that does not survive decoding could not be opened again by its text.
        if (QFile::encodeName(name) == raw)
            files << name;
        else if (faccessat(dirfd(dir), raw, R_OK, 0) == 0)
            undecodable << folder + '/' + raw;
    }
    closedir(dir);
    files.sort();
    const QString prefix = QFile::decodeName(folder) + u'/';
    for (const QString &name : std::as_const(files))
        out << DocLnk(prefix + name);
    std::sort(undecodable.begin(), undecodable.end());
    for (const QByteArray &path : std::as_const(undecodable))
        out << DocLnk::fromNativePath(path);
    std::sort(subfolders.begin(), subfolders.end(), [](const QByteArray &a, const QByteArray &b) {
        return QFile::decodeName(a) < QFile::decodeName(b);
    });
    for (const QByteArray &sub : std::as_const(subfolders))
        walk(sub, extensions, depthLeft - 1, out);
}

} // namespace

QList<DocLnk> findDocuments(const QString &folder, const QStringList &extensions, int maxDepth)
{
    QList<DocLnk> out;
    if (folder.startsWith(u':')) {
        walkResources(folder, extensions, out);
        return out;
    }
    QList<QByteArray> suffixes;
    for (const QString &extension : extensions)
        suffixes << extension.toLatin1();
    walk(QFile::encodeName(folder), suffixes, maxDepth, out);
    return out;
}
