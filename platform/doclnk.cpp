// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/doclnk.h"

#include <QFile>

DocLnk::DocLnk(const QString &path)
    : path(path), nativePath(path.startsWith(u':') ? QByteArray() : QFile::encodeName(path))
{
    // The text after the last slash, as QFileInfo::fileName gives it, without its file system
    // work: the document list makes thousands of links.
    const QString fileName = path.mid(path.lastIndexOf(u'/') + 1);
    const qsizetype dot = fileName.lastIndexOf(u'.');
    displayName = dot > 0 ? fileName.left(dot) : fileName;
}

DocLnk DocLnk::fromNativePath(const QByteArray &path)
{
    DocLnk link(QFile::decodeName(path));
    link.nativePath = path;
    return link;
}
