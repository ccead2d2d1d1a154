#include "tools/puzwriter.h"

#include <QtEndian>

namespace {

quint16 checksum(const QByteArray &bytes, quint16 sum)
{
    for (const char ch : bytes) {
        sum = (sum & 1) ? quint16((sum >> 1) + 0x8000) : quint16(sum >> 1);
        sum = quint16(sum + quint8(ch));
    }
    return sum;
}

void put16(QByteArray &data, int offset, quint16 value)
{
    qToLittleEndian(value, data.data() + offset);
}

bool open(const QStringList &rows, int x, int y)
{
    return y >= 0 && y < rows.size() && x >= 0 && x < rows.at(y).size() &&
           rows.at(y).at(x) != u'.' && rows.at(y).at(x) != u' ';
}

QByteArray zeroTerminated(const QString &text)
{
    return text.toLatin1() + QByteArray(1, '\0');
}

// The texts' share of a checksum: title, author and notice with their zero byte when
// not empty, the clues without it, and the notes with it when not empty (format 1.3).
quint16 textChecksum(const PuzSource &source, quint16 sum)
{
    for (const QString &text : {source.title, source.author, source.notice}) {
        if (!text.isEmpty())
            sum = checksum(zeroTerminated(text), sum);
    }
    for (const QString &clue : source.clues)
        sum = checksum(clue.toLatin1(), sum);
    if (!source.notes.isEmpty())
        sum = checksum(zeroTerminated(source.notes), sum);
    return sum;
}

} // namespace

int countWordStarts(const QStringList &rows)
{
    int count = 0;
    for (int y = 0; y < rows.size(); ++y) {
        for (int x = 0; x < rows.at(y).size(); ++x) {
            if (!open(rows, x, y))
                continue;
            if (!open(rows, x - 1, y) && open(rows, x + 1, y))
                ++count;
            if (!open(rows, x, y - 1) && open(rows, x, y + 1))
                ++count;
        }
    }
    return count;
}

QStringList numberedClues(const QStringList &rows)
{
    QStringList clues;
    const int count = countWordStarts(rows);
    for (int i = 1; i <= count; ++i)
        clues << QStringLiteral("Clue %1").arg(i);
    return clues;
}

QByteArray writePuz(const PuzSource &source)
{
    const int width = source.rows.isEmpty() ? 0 : int(source.rows.first().size());
    const int height = int(source.rows.size());

    QByteArray solution;
    QByteArray player;
    for (const QString &row : source.rows) {
        solution += row.toLatin1();
        if (source.playerRows.isEmpty()) {
            for (const QChar ch : row)
                player += ch == u'.' ? '.' : '-';
        }
    }
    for (const QString &row : source.playerRows)
        player += row.toLatin1();

    QByteArray header(52, '\0');
    header.replace(2, 12, QByteArray("ACROSS&DOWN\0", 12));
    header.replace(24, 4, QByteArray("1.3\0", 4));
    header[44] = char(source.widthOverride >= 0 ? source.widthOverride : width);
    header[45] = char(source.heightOverride >= 0 ? source.heightOverride : height);
    put16(header, 46,
          quint16(source.clueCountOverride >= 0 ? source.clueCountOverride : source.clues.size()));
    put16(header, 48, 1);

    QByteArray strings;
    for (const QString &text : {source.title, source.author, source.notice})
        strings += zeroTerminated(text);
    for (const QString &clue : source.clues)
        strings += zeroTerminated(clue);
    strings += zeroTerminated(source.notes);

    const quint16 cib = checksum(header.mid(44, 8), 0);
    const quint16 solutionSum = checksum(solution, 0);
    const quint16 playerSum = checksum(player, 0);
    const quint16 textSum = textChecksum(source, 0);
    const quint16 whole = textChecksum(source, checksum(player, checksum(solution, cib)));
    put16(header, 0, whole);
    put16(header, 14, cib);
    const quint16 sums[4] = {cib, solutionSum, playerSum, textSum};
    const char mask[] = "ICHEATED";
    for (int i = 0; i < 4; ++i) {
        header[16 + i] = char(mask[i] ^ (sums[i] & 0xff));
        header[20 + i] = char(mask[4 + i] ^ (sums[i] >> 8));
    }
    return header + solution + player + strings + source.trailer;
}
