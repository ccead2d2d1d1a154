#include "platform/doclnk.h"

#include <QFileInfo>

DocLnk::DocLnk(const QString &path) : path(path)
{
    const QString fileName = QFileInfo(path).fileName();
    const qsizetype dot = fileName.lastIndexOf(u'.');
    displayName = dot > 0 ? fileName.left(dot) : fileName;
}
