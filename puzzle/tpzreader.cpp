// SPDX-License-Identifier: GPL-3.0-or-later
#include "puzzle/readers.h"

#include "puzzle/grid.h"

#include <QByteArrayView>

#include <limits>

namespace {

constexpr qsizetype minimumSize = 18;
constexpr int maximumSide = 255;
constexpr qsizetype maximumDirection = 4;
constexpr qsizetype maximumAnswer = 256;
constexpr qsizetype maximumClue = 1024;
// Numbers saturate here: far beyond any grid, and far from overflowing the arithmetic
// done with them.
constexpr qint64 saturation = qint64(1) << 32;

struct Direction
{
    const char *code;
    int dx; // first square relative to the clue square
    int dy;
    bool across;
};

constexpr Direction directions[] = {
    {"ES", 0, 1, true},  {"SE", 1, 0, false},  {"EE", 1, 0, true},
    {"EN", 0, -1, true}, {"SW", -1, 0, false}, {"SS", 0, 1, false},
};

const Direction *findDirection(QByteArrayView code)
{
    for (const Direction &direction : directions) {
        if (code == QByteArrayView(direction.code))
            return &direction;
    }
    return nullptr;
}

// The lines of the file, each without its line feed and a carriage return before it.
// A line feed at the very end does not start another line.
class LineReader
{
public:
    explicit LineReader(const QByteArray &data) : data(data) {}

    bool next(QByteArrayView &line)
    {
        if (pos >= data.size())
            return false;
        qsizetype end = data.indexOf('\n', pos);
        if (end < 0)
            end = data.size();
        line = QByteArrayView(data).sliced(pos, end - pos);
        if (line.endsWith('\r'))
            line.chop(1);
        pos = end + 1;
        return true;
    }

private:
    const QByteArray &data;
    qsizetype pos = 0;
};

// Reads a line piece by piece, the way the conversions of a scanf pattern do.
class Scanner
{
public:
    explicit Scanner(QByteArrayView line) : line(line) {}

    // %d: optional white space, an optional sign, then at least one digit.
    bool number(qint64 &value)
    {
        while (pos < line.size() && isSpace(line.at(pos)))
            ++pos;
        bool negative = false;
        if (pos < line.size() && (line.at(pos) == '+' || line.at(pos) == '-'))
            negative = line.at(pos++) == '-';
        const qsizetype digits = pos;
        qint64 magnitude = 0;
        while (pos < line.size() && line.at(pos) >= '0' && line.at(pos) <= '9') {
            magnitude = qMin(magnitude * 10 + (line.at(pos) - '0'), saturation);
            ++pos;
        }
        if (pos == digits)
            return false;
        value = negative ? -magnitude : magnitude;
        return true;
    }

    bool literal(char c)
    {
        if (pos >= line.size() || line.at(pos) != c)
            return false;
        ++pos;
        return true;
    }

    // %N[^stop]: one to N characters up to the stop character.
    bool field(qsizetype maximum, char stop, QByteArrayView &text)
    {
        const qsizetype start = pos;
        while (pos < line.size() && pos - start < maximum && line.at(pos) != stop)
            ++pos;
        text = line.sliced(start, pos - start);
        return !text.isEmpty();
    }

private:
    static bool isSpace(char c)
    {
        return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
    }

    QByteArrayView line;
    qsizetype pos = 0;
};

bool isComment(QByteArrayView line)
{
    return line.startsWith('#');
}

void addComment(Grid &grid, QByteArrayView line)
{
    grid.info += QString::fromLatin1(line.sliced(1)).trimmed();
    grid.info += u'\n';
}

bool readSize(QByteArrayView line, Grid &grid)
{
    Scanner scanner(line);
    qint64 width = 0;
    qint64 height = 0;
    if (!scanner.number(width) || !scanner.literal(',') || !scanner.number(height))
        return false;
    if (width < 1 || width > maximumSide || height < 1 || height > maximumSide)
        return false;
    grid.width = int(width);
    grid.height = int(height);
    grid.cells.resize(grid.width * grid.height);
    return true;
}

bool inside(const Grid &grid, qint64 x, qint64 y)
{
    return x >= 0 && y >= 0 && x < grid.width && y < grid.height;
}

bool readEntry(QByteArrayView line, Grid &grid)
{
    Scanner scanner(line);
    qint64 x = 0;
    qint64 y = 0;
    QByteArrayView code;
    QByteArrayView answer;
    QByteArrayView clue;
    if (!scanner.number(x) || !scanner.literal(',') || !scanner.number(y) ||
        !scanner.literal('/') || !scanner.field(maximumDirection, '/', code) ||
        !scanner.literal('/') || !scanner.field(maximumAnswer, '=', answer) ||
        !scanner.literal('=') || !scanner.field(maximumClue, '\n', clue))
        return false;

    const Direction *direction = findDirection(code);
    if (!direction)
        return false;
    const qint64 firstX = x + direction->dx;
    const qint64 firstY = y + direction->dy;
    const qint64 length = answer.size();
    const qint64 lastX = direction->across ? firstX + length - 1 : firstX;
    const qint64 lastY = direction->across ? firstY : firstY + length - 1;
    // The squares form a straight run, so both ends inside means all of it is.
    if (!inside(grid, firstX, firstY) || !inside(grid, lastX, lastY))
        return false;

    const qsizetype cut = clue.indexOf("//");
    const QByteArrayView shown = cut < 0 ? clue : clue.first(cut);
    const int index = grid.numWords;
    grid.words.append(Word{qint16(firstX), qint16(firstY), direction->across, qint16(length),
                           index + 1, qint32(grid.clueBytes.size()), qint32(shown.size())});
    grid.clueBytes += shown;
    grid.clueSquares.append(inside(grid, x, y) ? int(y) * grid.width + int(x) : -1);
    int squareX = int(firstX);
    int squareY = int(firstY);
    for (const char byte : answer) {
        const QChar letter = QChar::fromLatin1(byte);
        Cell &square = grid.cell(squareX, squareY);
        (direction->across ? square.acrossIndex : square.downIndex) = index;
        if (square.solution != u' ' && square.solution != letter)
            return false;
        square.solution = letter;
        (direction->across ? squareX : squareY)++;
    }
    ++grid.numWords;
    return true;
}

} // namespace

LoadError readTpz(const QByteArray &data, Grid &grid)
{
    grid.clearGrid();
    if (data.size() < minimumSize)
        return LoadError::InvalidHeader;
    // The words note where their clues lie as 32-bit offsets; no puzzle comes near that size.
    if (data.size() > std::numeric_limits<qint32>::max())
        return LoadError::InvalidHeader;
    // The file's texts are ISO 8859-1; the clues are kept as they are.
    grid.clueEncoding = PuzEncoding::Latin1;

    LineReader lines(data);
    QByteArrayView line;
    for (;;) {
        if (!lines.next(line))
            return LoadError::InvalidSize;
        if (!isComment(line))
            break;
        addComment(grid, line);
    }
    if (!readSize(line, grid))
        return LoadError::InvalidSize;

    while (lines.next(line)) {
        if (isComment(line))
            addComment(grid, line);
        else if (!readEntry(line, grid))
            return LoadError::InvalidContent;
    }
    return LoadError::None;
}
