#include "puzzle/grid.h"

#include <algorithm>
#include <limits>

namespace {

// The decimal number that the text is, or 0 when it is none. A number too large for an
// int names no word, so it stays too large rather than turning into word 0.
int wordIndex(QStringView text)
{
    text = text.trimmed();
    const bool negative = text.startsWith(u'-');
    if (negative || text.startsWith(u'+'))
        text = text.mid(1);
    if (text.isEmpty())
        return 0;
    // Held just beyond the int range, which is as far as any index can be named.
    const qint64 limit = qint64(std::numeric_limits<int>::max()) + 1;
    qint64 value = 0;
    for (const QChar ch : text) {
        if (ch < u'0' || ch > u'9')
            return 0;
        value = std::min(value * 10 + (ch.unicode() - '0'), limit);
    }
    return int(negative ? -value : std::min(value, limit - 1));
}

} // namespace

void Grid::clearGrid()
{
    width = 0;
    height = 0;
    numWords = 0;
    cells.clear();
    words.clear();
    info.clear();
}

template <typename Visit> void Grid::forEachSquare(int word, Visit visit) const
{
    const Word &w = words.at(word);
    int x = w.x;
    int y = w.y;
    while (contains(x, y)) {
        const Cell &c = cell(x, y);
        if ((w.across ? c.acrossIndex : c.downIndex) != word)
            return;
        if (!visit(y * width + x))
            return;
        if (w.across)
            ++x;
        else
            ++y;
    }
}

QString Grid::getText(int word) const
{
    QString text;
    forEachSquare(word, [&](int i) {
        text += cells.at(i).entry;
        return true;
    });
    return text;
}

void Grid::setText(int word, const QString &text)
{
    int k = 0;
    forEachSquare(word, [&](int i) {
        if (k >= text.size())
            return false;
        cells[i].entry = text.at(k++);
        return true;
    });
}

int Grid::getCharNum(int x, int y, int word) const
{
    const Cell &c = cell(x, y);
    if (c.acrossIndex != word && c.downIndex != word)
        return 0;
    const Word &w = words.at(word);
    return w.across ? x - w.x + 1 : y - w.y + 1;
}

bool Grid::solvedPuzzle() const
{
    for (const Cell &c : cells) {
        if (c.entry != c.solution)
            return false;
    }
    return true;
}

QString Grid::progressString(int currentWord) const
{
    QString state;
    state.reserve(cells.size() + 12);
    for (const Cell &c : cells)
        state += c.entry == u' ' ? QChar(u'.') : c.entry;
    state += u',';
    state += QString::number(currentWord);
    return state;
}

std::optional<int> Grid::applyProgress(const QString &state)
{
    // The comma that ends the squares is looked for where it must be, not as the first
    // one: a player may type a comma into a square, and that grid must come back too.
    const qsizetype squares = qsizetype(width) * height;
    if (cells.size() != squares || state.size() <= squares + 1 || state.at(squares) != u',')
        return std::nullopt;
    for (qsizetype i = 0; i < squares; ++i) {
        const QChar ch = state.at(i);
        cells[i].entry = ch == u'.' ? QChar(u' ') : ch;
    }
    return wordIndex(QStringView(state).mid(squares + 1));
}
