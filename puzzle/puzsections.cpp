// SPDX-License-Identifier: GPL-3.0-or-later
#include "puzzle/puzsections.h"

#include <QtEndian>

namespace {

// Walks the extra sections of a .puz file and splits a rebus table, all as views into the caller's
// bytes, which must outlive the results. The walk and the single-section test share one bounds
// check, which must pass before a name or data is sliced.
constexpr qsizetype sectionHeader = 8; // name, data length, checksum

qsizetype dataLength(QByteArrayView file, qsizetype pos)
{
    return qFromLittleEndian<quint16>(file.data() + pos + 4);
}

bool fits(QByteArrayView file, qsizetype pos)
{
    // The header test comes first, since dataLength() reads bytes 4 and 5 after pos unchecked.
    return pos >= 0 && file.size() - pos >= sectionHeader &&
           file.size() - pos - sectionHeader >= dataLength(file, pos);
}

} // namespace

bool knownSectionAt(QByteArrayView file, qsizetype pos)
{
    if (!fits(file, pos))
        return false;
    const QByteArrayView name = file.sliced(pos, 4);
    for (const char *known : {"GRBS", "RTBL", "RUSR", "LTIM", "GEXT"}) {
        if (name == QByteArrayView(known))
            return true;
    }
    return false;
}

QList<PuzSection> readPuzSections(QByteArrayView file, qsizetype pos)
{
    QList<PuzSection> sections;
    while (fits(file, pos)) {
        const qsizetype length = dataLength(file, pos);
        sections.append({file.sliced(pos, 4), file.sliced(pos + sectionHeader, length)});
        // Where the file ends without that byte, pos becomes size + 1, the remainder is -1 and the
        // loop ends.
        pos += sectionHeader + length + 1; // the data's closing zero byte
    }
    return sections;
}

QHash<int, QByteArrayView> parseRebusTable(QByteArrayView table)
{
    QHash<int, QByteArrayView> entries;
    qsizetype start = 0;
    while (start < table.size()) {
        qsizetype end = table.indexOf(';', start);
        if (end < 0)
            end = table.size();
        const QByteArrayView entry = table.sliced(start, end - start);
        const qsizetype colon = entry.indexOf(':');
        bool ok = false;
        const int key = colon < 0 ? -1 : entry.first(colon).trimmed().toInt(&ok);
        // " 0:STAR" gives 0 and STAR; "5:" is dropped, and a repeated key keeps its last text.
        if (ok && key >= 0 && colon + 1 < entry.size())
            entries.insert(key, entry.sliced(colon + 1));
        start = end + 1;
    }
    return entries;
}
