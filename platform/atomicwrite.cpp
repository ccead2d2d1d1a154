// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/atomicwrite.h"

#include "platform/regularfile.h"

#include <QFile>
#include <QSaveFile>

bool writeFileAtomically(const QString &path, const QByteArray &bytes)
{
    // QSaveFile would rename its new file over whatever the link names, a device node too.
    if (!isRegularOrMissing(QFile::encodeName(path)))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The write is buffered: only the flush shows a full disk or a size limit.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        // The old file stays.
        file.cancelWriting();
        file.commit();
        return false;
    }
    return file.commit();
}
