// SPDX-License-Identifier: GPL-3.0-or-later
#include "puzzle/grid.h"

#include "puzzle/lockedsolution.h"

#include <QUrl>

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

const QLatin1String rebusField("r");
const QLatin1String keyField("key=");
const QLatin1String marksField("m=");
const QLatin1String timeField("t=");

} // namespace

// A 255 x 255 grid holds 65,025 squares: the style byte lives in the square's spare byte.
static_assert(sizeof(Cell) == 24);

const QString &Cell::solutionRebus() const
{
    static const QString none;
    return rebus ? rebus.constData()->solution : none;
}

void Cell::setSolutionRebus(const QString &text)
{
    if (!rebus && text.isEmpty())
        return;
    if (!rebus)
        rebus = new CellRebus;
    rebus->solution = text;
    dropEmptyRebus();
}

const QString &Cell::entryRebus() const
{
    static const QString none;
    return rebus ? rebus.constData()->entry : none;
}

QString Cell::solutionText() const
{
    const QString &text = solutionRebus();
    return text.isEmpty() ? QString(solution) : text;
}

QString Cell::entryText() const
{
    const QString &text = entryRebus();
    return text.isEmpty() ? QString(entry) : text;
}

void Cell::setEntry(QChar letter)
{
    entry = letter;
    if (!entryRebus().isEmpty()) {
        rebus->entry.clear();
        dropEmptyRebus();
    }
}

void Cell::setEntry(const QString &text)
{
    if (text.size() <= 1) {
        setEntry(text.isEmpty() ? QChar(u' ') : text.at(0));
        return;
    }
    entry = text.at(0);
    if (!rebus)
        rebus = new CellRebus;
    rebus->entry = text;
}

bool Cell::isRight() const
{
    if (!entryRebus().isEmpty())
        return entryRebus() == solutionRebus();
    // A rebus of one character ("3" for THREE) is typed as that character.
    const QString &whole = solutionRebus();
    return entry == solution || (whole.size() == 1 && entry == whole.front());
}

void Cell::dropEmptyRebus()
{
    if (rebus && rebus.constData()->solution.isEmpty() && rebus.constData()->entry.isEmpty())
        rebus.reset();
}

void Grid::clearGrid()
{
    *this = Grid();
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

QString Grid::answer(int word) const
{
    const Word &w = words.at(word);
    const int step = w.across ? 1 : width;
    QString text(w.length, Qt::Uninitialized);
    const Cell *square = cells.constData() + w.y * width + w.x;
    for (QChar &letter : text) {
        letter = square->solution;
        square += step;
    }
    return text;
}

QString Grid::clue(int word) const
{
    const Word &w = words.at(word);
    return decodePuzText(QByteArrayView(clueBytes).sliced(w.clueStart, w.clueSize), clueEncoding);
}

void Grid::setClue(int word, const QString &text)
{
    // A clue from outside any file is UTF-8; the texts held so far move over to it first.
    if (clueEncoding != PuzEncoding::Utf8) {
        QByteArray texts;
        for (int i = 0; i < words.size(); ++i) {
            const QByteArray bytes = clue(i).toUtf8();
            words[i].clueStart = qint32(texts.size());
            words[i].clueSize = qint32(bytes.size());
            texts += bytes;
        }
        clueBytes = texts;
        clueEncoding = PuzEncoding::Utf8;
    }
    const QByteArray bytes = text.toUtf8();
    words[word].clueStart = qint32(clueBytes.size());
    words[word].clueSize = qint32(bytes.size());
    clueBytes += bytes;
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
        cells[i].setEntry(text.at(k++));
        return true;
    });
}

QString Grid::wordEntry(int word) const
{
    QString text;
    forEachSquare(word, [&](int i) {
        const Cell &c = cells.at(i);
        text += c.entryRebus().isEmpty() ? QString(c.entry) : u'[' + c.entryRebus() + u']';
        return true;
    });
    return text;
}

void Grid::setWordEntry(int word, const QString &text)
{
    qsizetype k = 0;
    forEachSquare(word, [&](int i) {
        if (k >= text.size())
            return false;
        const qsizetype close = text.at(k) == u'[' ? text.indexOf(u']', k + 1) : -1;
        if (close < 0) {
            cells[i].setEntry(text.at(k++));
            return true;
        }
        QString group = text.mid(k + 1, close - k - 1);
        group.remove(u' ');
        cells[i].setEntry(group);
        k = close + 1;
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
    qsizetype from = 0;
    return solvedPuzzle(from);
}

bool Grid::solvedPuzzle(qsizetype &from) const
{
    if (locked)
        return lockedGridSolved(*this);
    const auto right = [](const Cell &c) { return c.isRight(); };
    const auto start = cells.cbegin() + (from >= 0 && from < cells.size() ? from : 0);
    auto wrong = std::find_if_not(start, cells.cend(), right);
    if (wrong == cells.cend()) {
        wrong = std::find_if_not(cells.cbegin(), start, right);
        if (wrong == start)
            return true;
    }
    from = wrong - cells.cbegin();
    return false;
}

bool Grid::hasRebus() const
{
    return std::any_of(cells.cbegin(), cells.cend(), [](const Cell &c) {
        return c.mayHaveRebus() && !c.solutionRebus().isEmpty();
    });
}

void Grid::setMarks(qsizetype square, quint8 bits)
{
    if (marks.isEmpty() && bits == 0)
        return;
    if (marks.isEmpty())
        marks = QByteArray(cells.size(), '\0');
    marks[square] = char(bits);
}

QString Grid::progressString(int currentWord) const
{
    // Written straight into a string of its final size: a 255 x 255 grid has 65,025
    // squares. The same walk notes whether any square may have a rebus entry, so that a grid
    // without one is walked once.
    const QString word = QString::number(currentWord);
    QString state(cells.size() + 1 + word.size(), Qt::Uninitialized);
    char16_t *letter = reinterpret_cast<char16_t *>(state.data());
    const Cell *square = cells.constData();
    const qsizetype squares = cells.size();
    bool rebus = false;
    auto put = [&](qsizetype i) {
        const char16_t entry = square[i].entry.unicode();
        letter[i] = entry == u' ' ? u'.' : entry;
        rebus |= square[i].mayHaveRebus();
    };
    // Four squares a round: the loop's own steps would cost as much as the squares'.
    qsizetype done = 0;
    for (; done + 4 <= squares; done += 4) {
        put(done);
        put(done + 1);
        put(done + 2);
        put(done + 3);
    }
    for (; done < squares; ++done)
        put(done);
    letter[squares] = u',';
    std::copy(word.utf16(), word.utf16() + word.size(), letter + squares + 1);
    for (qsizetype i = 0; rebus && i < cells.size(); ++i) {
        if (cells.at(i).mayHaveRebus() && !cells.at(i).entryRebus().isEmpty()) {
            state += u';' + rebusField + QString::number(i) + u'=' +
                     QString::fromLatin1(QUrl::toPercentEncoding(cells.at(i).entryRebus()));
        }
    }
    if (unlockKey >= 0)
        state += u';' + keyField + QStringLiteral("%1").arg(unlockKey, 4, 10, QChar(u'0'));
    QString marked;
    for (qsizetype i = 0; i < marks.size(); ++i) {
        if (marks.at(i) != 0) {
            marked += (marked.isEmpty() ? QString() : QStringLiteral(",")) + QString::number(i) +
                      u':' + QString::number(quint8(marks.at(i)), 16);
        }
    }
    if (!marked.isEmpty())
        state += u';' + marksField + marked;
    if (elapsedSeconds > 0)
        state += u';' + timeField + QString::number(elapsedSeconds);
    return state;
}

void Grid::applyMarksField(QStringView list)
{
    for (const QStringView entry : list.split(u',')) {
        const qsizetype colon = entry.indexOf(u':');
        if (colon < 0)
            continue;
        bool squareOk = false;
        bool bitsOk = false;
        const qsizetype square = entry.first(colon).toLongLong(&squareOk);
        const uint bits = entry.sliced(colon + 1).toUInt(&bitsOk, 16);
        if (squareOk && bitsOk && square >= 0 && square < cells.size() &&
            cells.at(square).solution != u' ')
            setMarks(square, quint8(bits & allSquareMarks));
    }
}

void Grid::applyProgressField(QStringView field)
{
    if (field.startsWith(marksField)) {
        applyMarksField(field.sliced(marksField.size()));
        return;
    }
    if (field.startsWith(timeField)) {
        bool ok = false;
        const int seconds = field.sliced(timeField.size()).toInt(&ok);
        if (ok && seconds >= 0)
            elapsedSeconds = seconds;
        return;
    }
    if (field.startsWith(keyField)) {
        bool ok = false;
        const int key = field.sliced(keyField.size()).toInt(&ok);
        if (ok && locked)
            unlockSolution(*this, key);
        return;
    }
    const qsizetype equals = field.indexOf(u'=');
    if (!field.startsWith(rebusField) || equals < 0)
        return;
    bool ok = false;
    const qsizetype square = field.sliced(1, equals - 1).toLongLong(&ok);
    if (!ok || square < 0 || square >= cells.size())
        return;
    const QByteArray encoded = field.sliced(equals + 1).toLatin1();
    const QString text = QString::fromUtf8(QByteArray::fromPercentEncoding(encoded));
    // Only what a save writes: one letter is the square's character, not a field.
    if (text.size() > 1)
        cells[square].setEntry(text);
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
        cells[i].setEntry(ch == u'.' ? QChar(u' ') : ch);
    }
    marks.clear();
    // Strings saved before rebus entries and keys were stored hold no ';' after the comma,
    // so they read exactly as before.
    const QStringView rest = QStringView(state).mid(squares + 1);
    const qsizetype fields = rest.indexOf(u';');
    if (fields >= 0) {
        for (const QStringView field : rest.sliced(fields + 1).split(u';'))
            applyProgressField(field);
    }
    return wordIndex(fields < 0 ? rest : rest.first(fields));
}
