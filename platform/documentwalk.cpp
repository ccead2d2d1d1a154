// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/documentwalk.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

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

// The names of one folder's files, copied out of readdir's buffer one after another (each
// with its terminating zero), so a folder of thousands of files costs no allocation per name.
class NameList
{
public:
    void add(const char *name)
    {
        offsets.push_back(text.size());
        text.append(name, qsizetype(std::strlen(name)) + 1);
    }
    // In the order of their bytes, which for text is the order of its characters.
    void sort()
    {
        std::sort(offsets.begin(), offsets.end(),
                  [this](qsizetype a, qsizetype b) { return std::strcmp(at(a), at(b)) < 0; });
    }
    const char *at(qsizetype offset) const { return text.constData() + offset; }
    const std::vector<qsizetype> &order() const { return offsets; }

private:
    QByteArray text;
    std::vector<qsizetype> offsets;
};

// A folder of the file system, read with readdir: its entry types come with the names, so
// a folder of thousands of files costs no call per file.
void walk(const QByteArray &folder, const QList<QByteArray> &extensions, int depthLeft,
          QList<DocLnk> &out)
{
    DIR *dir = opendir(folder.constData());
    if (!dir)
        return;
    NameList files;
    NameList undecodable;
    std::vector<std::pair<QString, QByteArray>> subfolders;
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
                subfolders.emplace_back(QFile::decodeName(raw), folder + '/' + raw);
            continue;
        }
        if (type != DT_REG || !hasExtension(raw, extensions))
            continue;
        // A name that does not survive decoding could not be opened again by its text.
        if (isAscii(raw) || QFile::encodeName(QFile::decodeName(raw)) == raw)
            files.add(raw);
        else if (faccessat(dirfd(dir), raw, R_OK, 0) == 0)
            undecodable.add(raw);
    }
    closedir(dir);

    files.sort();
    const QString prefix = QFile::decodeName(folder) + u'/';
    for (const qsizetype offset : files.order()) {
        const char *raw = files.at(offset);
        if (!isAscii(raw)) {
            out << DocLnk(prefix + QFile::decodeName(raw));
            continue;
        }
        // One allocation for the path: an ASCII name's bytes are its characters.
        const qsizetype length = qsizetype(std::strlen(raw));
        QString path(prefix.size() + length, Qt::Uninitialized);
        QChar *to = std::copy(prefix.cbegin(), prefix.cend(), path.data());
        std::transform(raw, raw + length, to, [](char c) { return QLatin1Char(c); });
        out << DocLnk(path);
    }
    undecodable.sort();
    for (const qsizetype offset : undecodable.order())
        out << DocLnk::fromNativePath(folder + '/' + undecodable.at(offset));
    std::sort(subfolders.begin(), subfolders.end());
    for (const auto &sub : subfolders)
        walk(sub.second, extensions, depthLeft - 1, out);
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
