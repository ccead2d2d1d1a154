#include "platform/doclnk.h"

#include <QFile>
#include <QFileInfo>

DocLnk::DocLnk(const QString &path)
    : path(path), nativePath(path.startsWith(u':') ? QByteArray() : QFile::encodeName(path))
{
    const QString fileName = QFileInfo(path).fileName();
    const qsizetype dot = fileName.lastIndexOf(u'.');
    displayName = dot > 0 ? fileName.left(dot) : fileName;
}

DocLnk DocLnk::fromNativePath(const QByteArray &path)
{
    DocLnk link(QFile::decodeName(path));
    link.nativePath = path;
    return link;
}
