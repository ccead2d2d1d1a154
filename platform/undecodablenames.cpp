// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/undecodablenames.h"

#include <QStringDecoder>

#include <algorithm>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Walks one folder with the system's own directory calls and keeps names as raw bytes, so that a
// name that does not decode still leads to its file. The name tests come first, so stat() and
// access() run only for entries that pass them.
bool validUtf8(const QByteArray &name)
{
    QStringDecoder decoder(QStringDecoder::Utf8);
    // Decoding happens only on conversion to a QString; without it hasError() would have nothing
    // to report.
    [[maybe_unused]] const QString text = decoder(name);
    return !decoder.hasError();
}

bool hasExtension(const QByteArray &name, const QStringList &extensions)
{
    return std::any_of(extensions.cbegin(), extensions.cend(), [&](const QString &ext) {
        const QByteArray suffix = '.' + ext.toLatin1().toLower();
        // Strictly longer, so for "puz" the name "a.PUZ" matches but a bare ".puz" does not.
        return name.size() > suffix.size() && name.right(suffix.size()).toLower() == suffix;
    });
}

} // namespace

QList<QByteArray> undecodableFiles(const QByteArray &folder, const QStringList &extensions)
{
    QList<QByteArray> files;
    DIR *dir = ::opendir(folder.constData());
    if (!dir)
        return files;
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (validUtf8(name) || !hasExtension(name, extensions))
            continue;
        const QByteArray path = folder + '/' + name;
        struct stat st = {};
        if (::stat(path.constData(), &st) == 0 && S_ISREG(st.st_mode) &&
            ::access(path.constData(), R_OK) == 0)
            files.append(path);
    }
    ::closedir(dir);
    // readdir() gives entries in no set order.
    std::sort(files.begin(), files.end());
    return files;
}
