// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/puzwriter.h"

#include "puzzle/lockedsolution.h"

#include <QtEndian>

namespace {

// The sum argument is the starting value, so passing one call's result to the next continues a
// checksum over several pieces; 0 starts a new one.
quint16 checksum(const QByteArray &bytes, quint16 sum)
{
    return puzChecksum(bytes, sum);
}

// Writes two bytes in place, low byte first on every host. The array must already reach offset +
// 2, as nothing here grows it.
void put16(QByteArray &data, int offset, quint16 value)
{
    qToLittleEndian(value, data.data() + offset);
}

// '.' blocks a square, and so does ':' (diagramless files), and a space.
bool isBlock(char ch)
{
    return ch == '.' || ch == ':' || ch == ' ';
}

// A position outside the rows counts as not open, so callers may ask for x - 1 or y + 1 at an edge
// and the edge acts like a block.
bool open(const QStringList &rows, int x, int y)
{
    return y >= 0 && y < rows.size() && x >= 0 && x < rows.at(y).size() &&
           !isBlock(rows.at(y).at(x).toLatin1());
}

QByteArray encoded(const PuzSource &source, const QString &text)
{
    return source.utf8Text ? text.toUtf8() : text.toLatin1();
}

// The zero is appended explicitly because the terminator QByteArray keeps behind its data is not
// part of its size and would be lost when joining.
QByteArray zeroTerminated(const PuzSource &source, const QString &text)
{
    return encoded(source, text) + QByteArray(1, '\0');
}

// The texts' share of a checksum: title, author and notice with their zero byte when
// not empty, the clues without it, and the notes with it when not empty (format 1.3).
quint16 textChecksum(const PuzSource &source, quint16 sum)
{
    for (const QString &text : {source.title, source.author, source.notice}) {
        if (!text.isEmpty())
            sum = checksum(zeroTerminated(source, text), sum);
    }
    for (const QString &clue : source.clues)
        sum = checksum(encoded(source, clue), sum);
    if (!source.notes.isEmpty())
        sum = checksum(zeroTerminated(source, source.notes), sum);
    return sum;
}

// Layout: four name bytes, the data's length and its checksum as 16-bit values, the data, then a
// zero byte that neither value covers. One byte per square fits the length even at 255 x 255,
// which is 65025.
QByteArray section(const char *name, const QByteArray &data)
{
    QByteArray bytes(name, 4);
    bytes += QByteArray(4, '\0');
    qToLittleEndian(quint16(data.size()), bytes.data() + 4);
    qToLittleEndian(checksum(data, 0), bytes.data() + 6);
    return bytes + data + QByteArray(1, '\0');
}

QByteArray sections(const PuzSource &source, int squares)
{
    QByteArray bytes;
    if (!source.rebusMap.isEmpty()) {
        QByteArray map(squares, '\0');
        // Entries are stored one higher, since 0 marks a square without a rebus: table entry 0
        // becomes 1 in the map, while RTBL below keeps the plain number. Each key must be less
        // than squares.
        for (auto it = source.rebusMap.cbegin(); it != source.rebusMap.cend(); ++it)
            map[it.key()] = char(it.value() + 1);
        bytes += section("GRBS", map);
    }
    if (!source.rebusTable.isEmpty()) {
        QByteArray table;
        // Numbers are padded to two characters, so entry 3 with HEART becomes " 3:HEART;".
        for (auto it = source.rebusTable.cbegin(); it != source.rebusTable.cend(); ++it)
            table += QByteArray::number(it.key()).rightJustified(2, ' ') + ':' +
                     encoded(source, it.value()) + ';';
        bytes += section("RTBL", table);
    }
    if (!source.rebusFill.isEmpty()) {
        QByteArray fill;
        // Every square gets a string, a lone zero byte if it has no entry, because the strings
        // carry no index and are matched to squares by position.
        for (int i = 0; i < squares; ++i)
            fill += zeroTerminated(source, source.rebusFill.value(i));
        bytes += section("RUSR", fill);
    }
    if (!source.timer.isEmpty())
        bytes += section("LTIM", source.timer);
    if (!source.circled.isEmpty() || !source.squareFlags.isEmpty()) {
        QByteArray flags(squares, '\0');
        for (const int i : source.circled)
            flags[i] = char(0x80);
        // The flags are or-ed onto the circles set above, so a circled square given 0x10 here ends
        // as 0x90.
        for (auto it = source.squareFlags.cbegin(); it != source.squareFlags.cend(); ++it)
            flags[it.key()] = char(quint8(flags[it.key()]) | it.value());
        bytes += section("GEXT", flags);
    }
    return bytes;
}

// The open squares' letters in column order, the order a locked solution is scrambled in.
QByteArray openLetters(const QByteArray &solution, int width, int height)
{
    // Rows AB and CD give ACBD. The solution must hold width * height bytes, so all rows need the
    // same length.
    QByteArray letters;
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            if (!isBlock(solution.at(y * width + x)))
                letters += solution.at(y * width + x);
        }
    }
    return letters;
}

// The solution with its letters scrambled, as locked files store it.
QByteArray scrambled(const QByteArray &solution, int width, int height, int key)
{
    const QByteArray mixed =
        scrambleLetters(QString::fromLatin1(openLetters(solution, width, height)), key).toLatin1();
    QByteArray out = solution;
    // The walk repeats the column order of openLetters, putting each mixed letter back on an open
    // square while blocks keep their places. The mixed text must have as many letters as there are
    // open squares.
    qsizetype next = 0;
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            if (!isBlock(out.at(y * width + x)))
                out[y * width + x] = mixed.at(next++);
        }
    }
    return out;
}

} // namespace

int countWordStarts(const QStringList &rows)
{
    int count = 0;
    for (int y = 0; y < rows.size(); ++y) {
        for (int x = 0; x < rows.at(y).size(); ++x) {
            if (!open(rows, x, y))
                continue;
            // A word starts where the square before is not open and the one after is, so a run of
            // one square is no word. One square can start two: an open 2 x 2 grid counts 4.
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
                player += isBlock(ch.toLatin1()) ? ch.toLatin1() : '-';
        }
    }
    for (const QString &row : source.playerRows)
        player += row.toLatin1();

    QByteArray header(52, '\0');
    header.replace(2, 12, QByteArray("ACROSS&DOWN\0", 12));
    // Padding and then cutting to four bytes keeps the header at 52 and every later offset in
    // place; "1.3" gets one zero byte.
    header.replace(24, 4, (source.version + QByteArray(4, '\0')).left(4));
    if (source.lockKey >= 0) {
        // This checksum is taken from the plain letters, so it must precede the scrambling. The
        // later sums cover the scrambled solution, as it is stored.
        put16(header, 30, checksum(openLetters(solution, width, height), 0));
        put16(header, 50, 0x0004);
        solution = scrambled(solution, width, height, source.lockKey);
    }
    // An override of 0 counts, as -1 stands for none. It changes the header alone; the squares and
    // sections keep the real size.
    header[44] = char(source.widthOverride >= 0 ? source.widthOverride : width);
    header[45] = char(source.heightOverride >= 0 ? source.heightOverride : height);
    put16(header, 46,
          quint16(source.clueCountOverride >= 0 ? source.clueCountOverride : source.clues.size()));
    put16(header, 48, source.puzzleType);

    QByteArray strings;
    for (const QString &text : {source.title, source.author, source.notice})
        strings += zeroTerminated(source, text);
    for (const QString &clue : source.clues)
        strings += zeroTerminated(source, clue);
    strings += zeroTerminated(source, source.notes);

    // Covers header bytes 44 to 51, so size, clue count, puzzle type and the lock flag must be set
    // by now.
    const quint16 cib = checksum(header.mid(44, 8), 0);
    const quint16 solutionSum = checksum(solution, 0);
    const quint16 playerSum = checksum(player, 0);
    const quint16 textSum = textChecksum(source, 0);
    // The nesting runs from the inside out: header part, solution, player's grid, texts, each
    // continuing the sum before it.
    const quint16 whole = textChecksum(source, checksum(player, checksum(solution, cib)));
    put16(header, 0, whole);
    put16(header, 14, cib);
    const quint16 sums[4] = {cib, solutionSum, playerSum, textSum};
    const char mask[] = "ICHEATED";
    // The low bytes of the four sums go to 16 to 19, masked with "ICHE", and the high bytes to 20
    // to 23, masked with "ATED".
    for (int i = 0; i < 4; ++i) {
        header[16 + i] = char(mask[i] ^ (sums[i] & 0xff));
        header[20 + i] = char(mask[4 + i] ^ (sums[i] >> 8));
    }
    // Header offsets count from the header, not from the leading bytes. No header checksum covers
    // leading, the sections or trailer.
    return source.leading + header + solution + player + strings +
           sections(source, width * height) + source.trailer;
}
