#include "puzzle/readers.h"

#include "puzzle/grid.h"

#include <QtEndian>

namespace {

constexpr int headerSize = 52;
const QByteArray magic("ACROSS&DOWN\0", 12);

// Reads zero-terminated Latin-1 strings one after another, never past the end. A string
// cut off by the end of the file is taken as far as it goes; missing ones are empty.
class StringReader
{
public:
    StringReader(const QByteArray &data, qsizetype pos) : data(data), pos(pos) {}

    QString next()
    {
        while (pos < data.size() && data.at(pos) == ' ')
            ++pos;
        if (pos >= data.size())
            return QString();
        qsizetype end = data.indexOf('\0', pos);
        if (end < 0)
            end = data.size();
        const QString text = QString::fromLatin1(data.constData() + pos, end - pos);
        pos = end + 1;
        return text;
    }

private:
    const QByteArray &data;
    qsizetype pos;
};

} // namespace

LoadError readPuz(const QByteArray &data, Grid &grid)
{
    grid.clearGrid();
    if (data.size() < 46)
        return LoadError::InvalidHeader;
    const int width = quint8(data.at(44));
    const int height = quint8(data.at(45));
    const qsizetype squares = qsizetype(width) * height;
    if (data.mid(2, 12) != magic || data.size() < 4 * squares + 55)
        return LoadError::InvalidHeaderOrType;
    // An empty grid cannot be shown or played.
    if (squares == 0)
        return LoadError::InvalidHeaderOrType;
    const int clueCount = qFromLittleEndian<quint16>(data.constData() + 46);

    grid.width = width;
    grid.height = height;
    grid.cells.resize(squares);
    const char *solution = data.constData() + headerSize;
    for (qsizetype i = 0; i < squares; ++i) {
        const char byte = solution[i];
        grid.cells[i].solution = byte == '.' ? QChar(u' ') : QChar::fromLatin1(byte);
    }

    auto open = [&grid](int x, int y) { return grid.cell(x, y).solution != u' '; };
    grid.words.reserve(qMin(clueCount, int(squares) * 2));
    for (int y = 0; y < height && grid.words.size() < clueCount; ++y) {
        for (int x = 0; x < width && grid.words.size() < clueCount; ++x) {
            if (!open(x, y))
                continue;
            if ((x == 0 || !open(x - 1, y)) && x + 1 < width && open(x + 1, y))
                grid.words.append(Word{x, y, true, QString(), QString()});
            if (grid.words.size() < clueCount && (y == 0 || !open(x, y - 1)) && y + 1 < height &&
                open(x, y + 1))
                grid.words.append(Word{x, y, false, QString(), QString()});
        }
    }
    // Fewer word starts than the header promises (diagramless puzzles): the words found
    // are the puzzle.
    grid.numWords = int(grid.words.size());

    for (int index = 0; index < grid.numWords; ++index) {
        Word &word = grid.words[index];
        int x = word.x;
        int y = word.y;
        while (grid.contains(x, y) && open(x, y)) {
            Cell &square = grid.cell(x, y);
            word.answer += square.solution;
            (word.across ? square.acrossIndex : square.downIndex) = index;
            (word.across ? x : y)++;
        }
    }

    StringReader strings(data, headerSize + 2 * squares);
    const QString title = strings.next();
    const QString author = strings.next();
    const QString notice = strings.next();
    grid.info = title + u'\n' + author + u'\n' + notice;
    for (Word &word : grid.words)
        word.clue = strings.next();
    return LoadError::None;
}
