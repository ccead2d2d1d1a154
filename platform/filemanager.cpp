#include "platform/filemanager.h"

#include "platform/doclnk.h"

#include <QFile>

bool FileManager::loadFile(const DocLnk &doc, QByteArray &data)
{
    QFile file(doc.file());
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // size() is 0 for pipes and the like, so the cap is also enforced while reading.
    if (file.size() > maxFileSize)
        return false;
    QByteArray bytes = file.read(maxFileSize + 1);
    if (bytes.size() > maxFileSize || file.error() != QFileDevice::NoError)
        return false;
    data = std::move(bytes);
    return true;
}
