// SPDX-License-Identifier: GPL-3.0-or-later
#include "puzzle/readers.h"

#include "puzzle/grid.h"
#include "puzzle/puzsections.h"
#include "puzzle/puztext.h"

#include <QtEndian>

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
        qsizetype end = data.indexOf('\0', pos);
        if (end < 0)
            end = data.size();
        const QByteArrayView text = data.sliced(pos, end - pos);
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

bool isBlock(char byte)
{
    return byte == '.' || byte == ':';
}

// The letter the file's player grid holds for an open square, ' ' for none.
QChar playerLetter(char byte)
{
    if (isBlock(byte) || byte == '-' || quint8(byte) <= ' ')
        return QChar(u' ');
    return QChar::fromLatin1(byte);
}

// The words, their answers, the squares' word indexes and the printed numbers. A square
// starts a run when it is open, the square before it is not and the one after it is; the
// first clueCount runs in reading order are the words, across before down where both
// start, and every run start is numbered.
void findWords(Grid &grid, int clueCount)
{
    const int width = grid.width;
    const int height = grid.height;
    Cell *cells = grid.cells.data();
    auto open = [cells, width](int x, int y) { return cells[y * width + x].solution != u' '; };
    grid.words.reserve(qMin(clueCount, int(grid.cells.size()) * 2));
    int number = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (!open(x, y))
                continue;
            const bool across = (x == 0 || !open(x - 1, y)) && x + 1 < width && open(x + 1, y);
            const bool down = (y == 0 || !open(x, y - 1)) && y + 1 < height && open(x, y + 1);
            if (!across && !down)
                continue;
            cells[y * width + x].number = ++number;
            if (across && grid.words.size() < clueCount)
                grid.words.append(Word{x, y, true, QString(), QString(), number});
            if (down && grid.words.size() < clueCount)
                grid.words.append(Word{x, y, false, QString(), QString(), number});
        }
    }
    // Fewer word starts than the header promises: the words found are the puzzle.
    grid.numWords = int(grid.words.size());
    grid.numbered = true;

    for (int index = 0; index < grid.numWords; ++index) {
        Word &word = grid.words[index];
        const int step = word.across ? 1 : width;
        const int end = word.across ? word.y * width + width : int(grid.cells.size());
        const int first = word.y * width + word.x;
        int last = first;
        while (last + step < end && cells[last + step].solution != u' ')
            last += step;
        // One allocation per answer, of its final length.
        word.answer = QString((last - first) / step + 1, Qt::Uninitialized);
        QChar *letter = word.answer.data();
        for (int i = first; i <= last; i += step) {
            *letter++ = cells[i].solution;
            (word.across ? cells[i].acrossIndex : cells[i].downIndex) = index;
        }
    }
}

// The rebus squares' whole solutions. A map value naming no table entry leaves the
// square an ordinary one, played by its letter.
void applyRebus(Grid &grid, QByteArrayView map, QByteArrayView table, PuzEncoding encoding)
{
    const QHash<int, QByteArrayView> entries = parseRebusTable(table);
    for (qsizetype i = 0; i < grid.cells.size(); ++i) {
        const auto found = entries.constFind(quint8(map.at(i)) - 1);
        Cell &square = grid.cells[i];
        if (map.at(i) == 0 || found == entries.cend() || square.solution == u' ')
            continue;
        const QString text = decodePuzText(*found, encoding);
        if (text.size() > 1)
            square.solutionRebus = text;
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
            for (qsizetype i = 0; i < squares; ++i)
                grid.cells[i].circled = grid.cells[i].solution != u' ' && (section.data[i] & 0x80);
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
    const int clueCount = read16(puz, 46);

    grid.width = width;
    grid.height = height;
    grid.diagramless = read16(puz, 48) == diagramlessType;
    grid.locked = read16(puz, 50) == lockedState;
    grid.scrambledChecksum = read16(puz, 30);
    grid.cells.resize(squares);
    const char *solution = puz.data() + headerSize;
    const char *player = solution + squares;
    Cell *cells = grid.cells.data();
    for (qsizetype i = 0; i < squares; ++i) {
        Cell &square = cells[i];
        square.solution = isBlock(solution[i]) ? QChar(u' ') : QChar::fromLatin1(solution[i]);
        if (square.solution != u' ')
            square.entry = playerLetter(player[i]);
    }
    findWords(grid, clueCount);

    const qsizetype textsStart = headerSize + 2 * squares;
    StringReader strings(puz, textsStart);
    QList<QByteArrayView> texts;
    texts.reserve(3 + grid.numWords);
    for (int i = 0; i < 3 + grid.numWords; ++i)
        texts.append(strings.next());
    // Files written without a notepad go straight on with their extra sections.
    const bool hasNotes = !knownSectionAt(puz, strings.position());
    const QByteArrayView notes = hasNotes ? strings.next() : QByteArrayView();

    const QByteArrayView allTexts =
        puz.sliced(textsStart, qMin(strings.position(), puz.size()) - textsStart);
    const PuzEncoding encoding = puzEncoding(puz.sliced(24, 4), allTexts);
    grid.info = decodePuzText(texts.at(0), encoding) + u'\n' +
                decodePuzText(texts.at(1), encoding) + u'\n' + decodePuzText(texts.at(2), encoding);
    for (int index = 0; index < grid.numWords; ++index)
        grid.words[index].clue = decodePuzText(texts.at(3 + index), encoding);
    grid.notes = decodePuzText(notes, encoding);
    applySections(grid, puz, strings.position(), encoding);
    return LoadError::None;
}
