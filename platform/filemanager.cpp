// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/filemanager.h"

#include "platform/doclnk.h"
#include "platform/regularfile.h"

#include <QFile>

// Loads a document whole, from disk or the program's resources, under one size limit for both.
bool FileManager::loadFile(const DocLnk &doc, QByteArray &data)
{
    if (!doc.nativeFile().isEmpty())
        return readRegularFile(doc.nativeFile(), maxFileSize, data) == FileRead::Ok;

    // A built-in document, from the program's resources.
    QFile file(doc.file());
    if (!file.open(QIODevice::ReadOnly) || file.size() > maxFileSize)
        return false;
    data = file.readAll();
    // readAll() cannot report a failure itself, so the error state decides; data has been replaced
    // even when this is false.
    return file.error() == QFileDevice::NoError;
}
