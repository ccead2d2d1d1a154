/*
 * Keeps a crossword's squares row by row and reads or writes a word by walking along them. The
 * walk ends at the grid's edge or at the first square that belongs to another word. Progress is
 * written as one line of text, and reading it back expects the same layout.
 */
#include "grid.h"

void Grid::clearGrid()
{
    width = 0;
    height = 0;
    numWords = 0;
    cells.clear();
    words.clear();
    info.clear();
}

template <typename Visit>
void Grid::forEachSquare(int word, Visit visit) const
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

// A short text leaves the squares after it as they were; a long one is cut at the word's end.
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
    // Twelve more: the comma and the longest int, eleven characters with its sign.
    state.reserve(cells.size() + 12);
    for (const Cell &c : cells)
        state += c.entry == u' ' ? QChar(u'.') : c.entry;
    state += u',';
    state += QString::number(currentWord);
    return state;
}

std::optional<int> Grid::applyProgress(const QString &state)
{
    const qsizetype comma = state.indexOf(u',');
    // Checked before any entry changes: in a 3 by 2 grid the comma must be at index 6, with
    // something after it.
    if (comma < 0 || comma != qsizetype(width) * height || comma + 1 >= state.size())
        return std::nullopt;
    for (qsizetype i = 0; i < comma; ++i) {
        const QChar ch = state.at(i);
        cells[i].entry = ch == u'.' ? QChar(u' ') : ch;
    }
    bool ok = false;
    const int index = state.mid(comma + 1).toInt(&ok, 10);
    // An unreadable number gives word 0, and the entries read above stay in place.
    return ok ? index : 0;
}
