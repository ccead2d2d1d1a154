// SPDX-License-Identifier: GPL-3.0-or-later
#include "puzzle/readers.h"

#include "puzzle/grid.h"
#include "puzzle/puzsections.h"
#include "puzzle/puztext.h"
#include "puzzle/rowbits.h"
#include "puzzle/zerobytes.h"

#include <QVarLengthArray>
#include <QtEndian>

#include <array>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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
        // Blanks before a string are skipped.
        for (;; ++pos) {
            if (pos >= data.size())
                return {};
            if (data.at(pos) != ' ')
                break;
        }
        const qsizetype end = findZeroByte(data, pos);
        const QByteArrayView text(data.data() + pos, end - pos);
        pos = end + 1;
        return text;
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

// The file's bytes to keep with the grid: shared with the caller's array when it owns them
// (no copy), copied when it only lends them (QByteArray::fromRawData), as the lender's
// buffer may go before the grid does.
QByteArray keptBytes(const QByteArray &data)
{
    QByteArray kept = data;
    if (!kept.data_ptr().isMutable())
        kept.detach();
    return kept;
}

constexpr bool isBlock(char byte)
{
    return byte == '.' || byte == ':';
}

// A blank in the solution grid is no letter either: the square is taken as blocked.
constexpr bool isOpen(char solutionByte)
{
    return !isBlock(solutionByte) && solutionByte != ' ';
}

// The letter the file's player grid holds for an open square, ' ' for none.
constexpr char16_t playerLetter(char byte)
{
    if (isBlock(byte) || byte == '-' || quint8(byte) <= ' ')
        return u' ';
    return char16_t(quint8(byte));
}

// Both looked up, as they are asked about every square.
template <typename Value, Value (*classify)(char)> constexpr std::array<Value, 256> byteTable()
{
    std::array<Value, 256> table{};
    for (int byte = 0; byte < 256; ++byte)
        table[byte] = classify(char(byte));
    return table;
}
constexpr std::array<bool, 256> openBytes = byteTable<bool, isOpen>();
constexpr std::array<char16_t, 256> playerLetters = byteTable<char16_t, playerLetter>();

// The open squares of one row of the solution grid: 16 at a time where the processor has
// vector registers, closed where the byte is one of the three isOpen refuses.
RowBits openSquares(const char *row, int width)
{
    RowBits open;
    int x = 0;
#if defined(__SSE2__)
    const __m128i dots = _mm_set1_epi8('.');
    const __m128i colons = _mm_set1_epi8(':');
    const __m128i blanks = _mm_set1_epi8(' ');
    for (; x + 16 <= width; x += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(row + x));
        const __m128i closed =
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes, dots), _mm_cmpeq_epi8(bytes, colons)),
                         _mm_cmpeq_epi8(bytes, blanks));
        open.addSixteen(x, quint16(~_mm_movemask_epi8(closed)));
    }
#endif
    for (; x < width; ++x) {
        if (openBytes[quint8(row[x])])
            open.add(x);
    }
    return open;
}

// The squares, the words, the squares' word indexes and the printed numbers, in one pass
// over the file's grids, row by row. A square starts a run when it is open, the square
// before it is not and the one after it is; the first clueCount runs in reading order are
// the words, across before down where both start, and every run start is numbered. The
// rows' open squares are sets of bits, so that only open squares are visited one by one.
// An across word's length is known where it starts, a down word's where its run ends.
void readSquares(Grid &grid, const char *solution, const char *player, int clueCount)
{
    const int width = grid.width;
    const int height = grid.height;
    grid.cells.resize(qsizetype(width) * height);
    // A run takes two squares and a block after it, so a row holds at most (width + 1) / 3
    // across words and a column (height + 1) / 3 down words. The words are written in place,
    // without a capacity or sharing check each, and the list is cut to those found.
    const qsizetype mostWords =
        qsizetype(height) * ((width + 1) / 3) + qsizetype(width) * ((height + 1) / 3);
    grid.words.resize(qMin<qsizetype>(clueCount, mostWords));
    const qint32 wordLimit = qint32(grid.words.size());
    Word *words = grid.words.data();
    Cell *cells = grid.cells.data();
    qint32 wordCount = 0;
    // The words stand made (by resize): a start says where the next one lies.
    auto startWord = [words, &wordCount](int x, int y, bool across, int number) {
        Word &word = words[wordCount];
        word.x = qint16(x);
        word.y = qint16(y);
        word.across = across;
        word.number = number;
        return wordCount++;
    };
    // The down word running through each column's last square, -1 for none.
    QVarLengthArray<qint32, 256> down(width, -1);
    qint32 *downWord = down.data();
    int number = 0;
    RowBits above; // nothing above the first row
    RowBits open = openSquares(solution, width);
    for (int y = 0; y < height; ++y) {
        const qsizetype rowStart = qsizetype(y) * width;
        const RowBits below =
            y + 1 < height ? openSquares(solution + rowStart + width, width) : RowBits();
        // The down runs that ended on the row before.
        above.without(open).forEach([&](int x, quint64, int) {
            if (downWord[x] >= 0)
                words[downWord[x]].length = qint16(y - words[downWord[x]].y);
            downWord[x] = -1;
        });
        const RowBits runStarts = open.without(open.shiftedRight());
        const RowBits acrossStarts = runStarts & open.shiftedLeft();
        const RowBits downStarts = open.without(above) & below;
        qint32 across = -1;
        open.forEach([&](int x, quint64 bit, int word) {
            const qsizetype i = rowStart + x;
            Cell &square = cells[i];
            square.solution = QChar::fromLatin1(solution[i]);
            square.entry = QChar(playerLetters[quint8(player[i])]);
            const bool startsAcross = acrossStarts.inWord(word, bit);
            const bool startsDown = downStarts.inWord(word, bit);
            if (startsAcross || startsDown)
                square.number = quint16(++number);
            if (runStarts.inWord(word, bit))
                across = -1;
            if (startsAcross && wordCount < wordLimit) {
                across = startWord(x, y, true, number);
                words[across].length = qint16(open.nextGap(x) - x);
            }
            if (startsDown && wordCount < wordLimit)
                downWord[x] = startWord(x, y, false, number);
            square.acrossIndex = across;
            square.downIndex = downWord[x];
        });
        above = open;
        open = below;
    }
    for (int x = 0; x < width; ++x) {
        if (downWord[x] >= 0)
            words[downWord[x]].length = qint16(height - words[downWord[x]].y);
    }
    // Fewer word starts than the header promises: the words found are the puzzle.
    grid.words.resize(wordCount);
    grid.numWords = wordCount;
    grid.numbered = true;
}

// The rebus squares' whole solutions, one character long too ("3" standing for THREE). A
// map value naming no table entry leaves the square an ordinary one, played by its letter.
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
        square.setSolutionRebus(decodePuzText(*found, encoding));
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

// Circles, and the marks a player left: once wrong, wrong now, revealed. A square marked
// wrong was wrong, so it keeps that mark once its letter changes.
void applySquareFlags(Grid &grid, QByteArrayView flags)
{
    Cell *cells = grid.cells.data();
    const qsizetype squares = grid.cells.size();
    for (qsizetype i = 0; i < squares; ++i) {
        if (cells[i].solution == u' ')
            continue;
        const auto bits = quint8(flags[i]);
        cells[i].circled = bits & 0x80;
        quint8 marks = bits & (MarkWasWrong | MarkWrong | MarkRevealed);
        if (marks & MarkWrong)
            marks |= MarkWasWrong;
        if (marks)
            grid.setMarks(i, marks);
    }
}

// The timer text "seconds,state": its seconds, 0 when they do not read as a number.
int timerSeconds(QByteArrayView text)
{
    const qsizetype comma = text.indexOf(',');
    bool ok = false;
    const int seconds = (comma < 0 ? text : text.first(comma)).trimmed().toInt(&ok);
    return ok && seconds > 0 ? seconds : 0;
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
        else if (section.name == "GEXT" && section.data.size() == squares)
            applySquareFlags(grid, section.data);
        else if (section.name == "LTIM")
            grid.elapsedSeconds = timerSeconds(section.data);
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
    if (data.size() > std::numeric_limits<qint32>::max())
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
    // The clues stay where the file has them: the grid keeps the file's bytes and each word
    // notes where in them its clue lies.
    grid.clueBytes = keptBytes(data);
    const char *const file = data.constData();
    for (Word &word : grid.words) {
        const QByteArrayView clue = strings.next();
        word.clueStart = qint32(clue.isNull() ? 0 : clue.data() - file);
        word.clueSize = qint32(clue.size());
    }
    // The header may promise more clues than the grid has words: those strings are there
    // all the same, before the notes. A file that holds fewer goes on with its sections.
    for (int extra = int(grid.words.size()); extra < clueCount; ++extra) {
        if (knownSectionAt(puz, strings.position()))
            break;
        strings.next();
    }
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
