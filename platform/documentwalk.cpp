// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/documentwalk.h"

#include "platform/threadplacement.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <system_error>
#include <thread>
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

using Subfolders = std::vector<std::pair<QString, QByteArray>>;

void walkEach(const Subfolders &folders, const QList<QByteArray> &extensions, int depthLeft,
              bool inParallel, QList<DocLnk> &out);

// A folder of the file system, read with readdir: its entry types come with the names, so
// a folder of thousands of files costs no call per file.
void walk(const QByteArray &folder, const QList<QByteArray> &extensions, int depthLeft,
          bool subfoldersInParallel, QList<DocLnk> &out)
{
    DIR *dir = opendir(folder.constData());
    if (!dir)
        return;
    NameList files;
    NameList undecodable;
    Subfolders subfolders;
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
    walkEach(subfolders, extensions, depthLeft - 1, subfoldersInParallel, out);
}

// Reading folders is mostly the system's work, and a thread reads one folder at a time: the
// documents folder's subfolders are walked by a few threads at once, each subfolder's tree
// by one, and their lists joined in order.
void walkEach(const Subfolders &folders, const QList<QByteArray> &extensions, int depthLeft,
              bool inParallel, QList<DocLnk> &out)
{
    if (!inParallel || folders.size() < 2) {
        for (const auto &folder : folders)
            walk(folder.second, extensions, depthLeft, false, out);
        return;
    }
    std::vector<QList<DocLnk>> found(folders.size());
    std::atomic<size_t> next{0};
    const auto work = [&] {
        for (size_t i = next++; i < folders.size(); i = next++)
            walk(folders[i].second, extensions, depthLeft, false, found[i]);
    };
    constexpr unsigned maxThreads = 4;
    const size_t helpers =
        std::min<size_t>(
            {folders.size(), std::max(1U, std::thread::hardware_concurrency()), maxThreads}) -
        1;
    std::vector<std::thread> threads;
    try {
        while (threads.size() < helpers)
            moveOffThisProcessor(threads.emplace_back(work));
    } catch (const std::system_error &) {
        // Fewer threads, or none: this one takes what they would have.
    }
    work();
    for (std::thread &thread : threads)
        thread.join();
    qsizetype total = out.size();
    for (const QList<DocLnk> &part : found)
        total += part.size();
    out.reserve(total);
    for (QList<DocLnk> &part : found)
        out.append(std::move(part));
}

} // namespace

void findDocuments(const QString &folder, const QStringList &extensions, int maxDepth,
                   QList<DocLnk> &out)
{
    if (folder.startsWith(u':')) {
        walkResources(folder, extensions, out);
        return;
    }
    QList<QByteArray> suffixes;
    for (const QString &extension : extensions)
        suffixes << extension.toLatin1();
    walk(QFile::encodeName(folder), suffixes, maxDepth, true, out);
}
