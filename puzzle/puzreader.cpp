// SPDX-License-Identifier: GPL-3.0-or-later
#include "puzzle/readers.h"

#include "puzzle/grid.h"
#include "puzzle/puzsections.h"
#include "puzzle/puztext.h"

#include <QVarLengthArray>
#include <QtEndian>

#include <cstring>
#include <limits>

namespace {

constexpr int headerSize = 52;
constexpr qsizetype magicSearchLimit = 4096;
constexpr quint16 diagramlessType = 0x0401;
constexpr quint16 lockedState = 0x0004;
const QByteArray magic("ACROSS&DOWN\0", 12);

quint16 read16(QByteArrayView data, qsizetype offset)
{
    return qFromLittleEndian<quint16>(data.data() + offset);
}

// Reads zero-terminated strings one after another, never past the end. A string cut off
// by the end of the file is taken as far as it goes; missing ones are empty.
class StringReader
{
public:
    StringReader(QByteArrayView data, qsizetype pos) : data(data), pos(pos) {}

    QByteArrayView next()
    {
        while (pos < data.size() && data.at(pos) == ' ')
            ++pos;
        if (pos >= data.size())
            return {};
        // memchr itself: most texts are a few bytes, where the general search costs more.
        const char *start = data.data() + pos;
        const void *zero = std::memchr(start, '\0', size_t(data.size() - pos));
        const qsizetype length = zero ? static_cast<const char *>(zero) - start : data.size() - pos;
        pos += length + 1;
        return QByteArrayView(start, length);
    }

    qsizetype position() const { return pos; }

private:
    QByteArrayView data;
    qsizetype pos;
};

// Where the header starts: two bytes before the magic, which publishers' downloads may
// precede with a line of their own. -1 when the file's first bytes hold no magic.
qsizetype headerStart(const QByteArray &data)
{
    const qsizetype found = QByteArrayView(data)
                                .first(qMin(data.size(), magicSearchLimit))
                                .indexOf(QByteArrayView(magic), 2);
    return found < 0 ? -1 : found - 2;
}

bool isBlock(char byte)
{
    return byte == '.' || byte == ':';
}

// A blank in the solution grid is no letter either: the square is taken as blocked.
bool isOpen(char solutionByte)
{
    return !isBlock(solutionByte) && solutionByte != ' ';
}

// The letter the file's player grid holds for an open square, ' ' for none.
QChar playerLetter(char byte)
{
    if (isBlock(byte) || byte == '-' || quint8(byte) <= ' ')
        return QChar(u' ');
    return QChar::fromLatin1(byte);
}

// The squares, the words, the squares' word indexes and the printed numbers, in one pass
// over the file's grids. A square starts a run when it is open, the square before it is
// not and the one after it is; the first clueCount runs in reading order are the words,
// across before down where both start, and every run start is numbered. A run's length is
// known where it ends.
void readSquares(Grid &grid, const char *solution, const char *player, int clueCount)
{
    const int width = grid.width;
    const int height = grid.height;
    grid.cells.reserve(qsizetype(width) * height);
    grid.cells.resize(qsizetype(width) * height);
    grid.words.reserve(qMin(clueCount, width * height));
    Cell *cells = grid.cells.data();
    // The down word running through each column's last square, -1 for none.
    QVarLengthArray<qint32, 256> down(width, -1);
    // A run ends before the square at `end` (a column for across, a row for down).
    auto endWord = [&grid](qint32 word, int end) {
        if (word >= 0) {
            Word &w = grid.words[word];
            w.length = qint16(end - (w.across ? w.x : w.y));
        }
    };
    int number = 0;
    for (int y = 0; y < height; ++y) {
        qint32 across = -1;
        const qsizetype row = qsizetype(y) * width;
        for (int x = 0; x < width; ++x) {
            const qsizetype i = row + x;
            if (!isOpen(solution[i])) {
                endWord(across, x);
                endWord(down[x], y);
                across = -1;
                down[x] = -1;
                continue;
            }
            Cell &square = cells[i];
            square.solution = QChar::fromLatin1(solution[i]);
            square.entry = playerLetter(player[i]);
            const bool startsAcross =
                (x == 0 || !isOpen(solution[i - 1])) && x + 1 < width && isOpen(solution[i + 1]);
            const bool startsDown = (y == 0 || !isOpen(solution[i - width])) && y + 1 < height &&
                                    isOpen(solution[i + width]);
            if (startsAcross || startsDown)
                square.number = quint16(++number);
            if (startsAcross && grid.words.size() < clueCount) {
                across = qint32(grid.words.size());
                grid.words.append(Word{qint16(x), qint16(y), true, 0, number});
            }
            if (startsDown && grid.words.size() < clueCount) {
                down[x] = qint32(grid.words.size());
                grid.words.append(Word{qint16(x), qint16(y), false, 0, number});
            }
            square.acrossIndex = across;
            square.downIndex = down[x];
        }
        endWord(across, width);
    }
    for (int x = 0; x < width; ++x)
        endWord(down[x], height);
    // Fewer word starts than the header promises: the words found are the puzzle.
    grid.numWords = int(grid.words.size());
    grid.numbered = true;
}

// The rebus squares' whole solutions. A map value naming no table entry leaves the
// square an ordinary one, played by its letter.
void applyRebus(Grid &grid, QByteArrayView map, QByteArrayView table, PuzEncoding encoding)
{
    const QHash<int, QByteArrayView> entries = parseRebusTable(table);
    Cell *cells = grid.cells.data();
    for (qsizetype i = 0; i < grid.cells.size(); ++i) {
        if (map.at(i) == 0)
            continue;
        const auto found = entries.constFind(quint8(map.at(i)) - 1);
        Cell &square = cells[i];
        if (found == entries.cend() || square.solution == u' ')
            continue;
        const QString text = decodePuzText(*found, encoding);
        if (text.size() > 1)
            square.setSolutionRebus(text);
    }
}

// The player's own rebus entries: one zero-terminated string per square.
void applyRebusFill(Grid &grid, QByteArrayView strings, PuzEncoding encoding)
{
    qsizetype pos = 0;
    for (Cell &square : grid.cells) {
        if (pos >= strings.size())
            return;
        qsizetype end = strings.indexOf('\0', pos);
        if (end < 0)
            end = strings.size();
        const QByteArrayView text = strings.sliced(pos, end - pos);
        if (!text.isEmpty() && square.solution != u' ')
            square.setEntry(decodePuzText(text, encoding));
        pos = end + 1;
    }
}

void applySections(Grid &grid, QByteArrayView file, qsizetype pos, PuzEncoding encoding)
{
    const qsizetype squares = grid.cells.size();
    QByteArrayView rebusMap;
    QByteArrayView rebusTable;
    for (const PuzSection &section : readPuzSections(file, pos)) {
        if (section.name == "GRBS" && section.data.size() == squares)
            rebusMap = section.data;
        else if (section.name == "RTBL")
            rebusTable = section.data;
        else if (section.name == "RUSR")
            applyRebusFill(grid, section.data, encoding);
        else if (section.name == "GEXT" && section.data.size() == squares) {
            Cell *cells = grid.cells.data();
            for (qsizetype i = 0; i < squares; ++i)
                cells[i].circled = cells[i].solution != u' ' && (section.data[i] & 0x80);
        }
    }
    if (!rebusMap.isEmpty())
        applyRebus(grid, rebusMap, rebusTable, encoding);
}

} // namespace

LoadError readPuz(const QByteArray &data, Grid &grid)
{
    grid.clearGrid();
    if (data.size() < 46)
        return LoadError::InvalidHeader;
    const qsizetype start = headerStart(data);
    if (start < 0)
        return LoadError::InvalidHeaderOrType;
    const QByteArrayView puz = QByteArrayView(data).sliced(start);
    if (puz.size() < 46)
        return LoadError::InvalidHeaderOrType;
    const int width = quint8(puz.at(44));
    const int height = quint8(puz.at(45));
    const qsizetype squares = qsizetype(width) * height;
    if (puz.size() < 4 * squares + 55)
        return LoadError::InvalidHeaderOrType;
    // An empty grid cannot be shown or played.
    if (squares == 0)
        return LoadError::InvalidHeaderOrType;
    // The words note where their clues lie as 32-bit offsets; no puzzle comes near that size.
    if (puz.size() > std::numeric_limits<qint32>::max())
        return LoadError::InvalidHeaderOrType;
    const int clueCount = read16(puz, 46);

    grid.width = width;
    grid.height = height;
    grid.diagramless = read16(puz, 48) == diagramlessType;
    grid.locked = read16(puz, 50) == lockedState;
    grid.scrambledChecksum = read16(puz, 30);
    const char *solution = puz.data() + headerSize;
    readSquares(grid, solution, solution + squares, clueCount);

    const qsizetype textsStart = headerSize + 2 * squares;
    StringReader strings(puz, textsStart);
    const QByteArrayView title = strings.next();
    const QByteArrayView author = strings.next();
    const QByteArrayView copyright = strings.next();
    // The clues stay as the file has them, in one copy: each word notes where its clue lies.
    const qsizetype cluesStart = qMin(strings.position(), puz.size());
    for (Word &word : grid.words) {
        const QByteArrayView clue = strings.next();
        word.clueStart = qint32(clue.isNull() ? 0 : clue.data() - puz.data() - cluesStart);
        word.clueSize = qint32(clue.size());
    }
    const qsizetype cluesEnd = qMin(strings.position(), puz.size());
    grid.clueBytes = puz.sliced(cluesStart, cluesEnd - cluesStart).toByteArray();
    // Files written without a notepad go straight on with their extra sections.
    const bool hasNotes = !knownSectionAt(puz, strings.position());
    const QByteArrayView notes = hasNotes ? strings.next() : QByteArrayView();

    const QByteArrayView allTexts =
        puz.sliced(textsStart, qMin(strings.position(), puz.size()) - textsStart);
    const PuzEncoding encoding = puzEncoding(puz.sliced(24, 4), allTexts);
    grid.clueEncoding = encoding;
    grid.info = decodePuzText(title, encoding) + u'\n' + decodePuzText(author, encoding) + u'\n' +
                decodePuzText(copyright, encoding);
    grid.notes = decodePuzText(notes, encoding);
    applySections(grid, puz, strings.position(), encoding);
    return LoadError::None;
}
