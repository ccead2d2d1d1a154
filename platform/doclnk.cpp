// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/doclnk.h"

#include <QFile>

DocLnk::DocLnk(const QString &path) : path(path)
{
    // The text after the last slash without its last extension, as QFileInfo would give it,
    // without its file system work and in one copy.
    const qsizetype start = path.lastIndexOf(u'/') + 1;
    const qsizetype dot = path.lastIndexOf(u'.');
    displayName = dot > start ? path.sliced(start, dot - start) : path.sliced(start);
}

DocLnk DocLnk::fromNativePath(const QByteArray &path)
{
    DocLnk link(QFile::decodeName(path));
    if (QFile::encodeName(link.path) != path)
        link.undecodablePath = path;
    return link;
}

QByteArray DocLnk::nativeFile() const
{
    if (!undecodablePath.isEmpty())
        return undecodablePath;
    return path.startsWith(u':') ? QByteArray() : QFile::encodeName(path);
}
