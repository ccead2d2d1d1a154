// SPDX-License-Identifier: GPL-3.0-or-later
#include "puzzle/lockedsolution.h"

#include "puzzle/grid.h"

#include <QCoreApplication>

#include <array>

namespace {

// Scrambles and unscrambles solution letters with a four-digit key and tests keys by checksum.
// columnLetters collects the letters, unscrambleLetters undoes scrambleLetters round by round, and
// unlockSolution writes the result back only after keyUnlocks accepts it. lockedGridSolved
// checksums the player's entries instead, so it needs no key. Collecting, writing back and
// checking must all walk the open squares in the same column order.
std::array<int, 4> digitsOf(int key)
{
    return {key / 1000 % 10, key / 100 % 10, key / 10 % 10, key % 10};
}

// Moves a capital letter by `by` places, Z wrapping to A; anything else stays.
QChar shifted(QChar ch, int by)
{
    if (ch < u'A' || ch > u'Z')
        return ch;
    // The second + 26 handles negative remainders: B moved by -3 gives -2, then 24, which is Y.
    return QChar(u'A' + ((ch.unicode() - u'A' + by) % 26 + 26) % 26);
}

QString shiftAll(const QString &s, const std::array<int, 4> &d, int sign)
{
    QString out = s;
    for (qsizetype i = 0; i < s.size(); ++i)
        out[i] = shifted(s.at(i), sign * d[i % 4]);
    return out;
}

// Needs a non-empty string, as the remainder by its size would otherwise divide by zero; both
// callers return early for empty letters.
QString rotatedLeft(const QString &s, qsizetype by)
{
    by %= s.size();
    return s.sliced(by) + s.first(by);
}

// s[m], s[0], s[m+1], s[1], ... and for an odd length the last letter at the end.
QString interleaved(const QString &s)
{
    // "ABCDE" has m = 2 and becomes "CADBE".
    const qsizetype m = s.size() / 2;
    QString out;
    out.reserve(s.size());
    for (qsizetype i = 0; i < m; ++i) {
        out += s.at(m + i);
        out += s.at(i);
    }
    if (s.size() % 2)
        out += s.back();
    return out;
}

QString deinterleaved(const QString &s)
{
    const qsizetype m = s.size() / 2;
    // Starting from a copy leaves the last letter of an odd length in place.
    QString out = s;
    for (qsizetype i = 0; i < m; ++i) {
        out[m + i] = s.at(2 * i);
        out[i] = s.at(2 * i + 1);
    }
    return out;
}

quint16 lettersChecksum(const QString &letters)
{
    return puzChecksum(letters.toLatin1());
}

} // namespace

quint16 puzChecksum(QByteArrayView bytes, quint16 sum)
{
    for (const char ch : bytes) {
        // Rotates the 16 bits right by one, the low bit returning at the top: 0x0003 becomes
        // 0x8001.
        sum = quint16((sum >> 1) | ((sum & 1) << 15));
        sum = quint16(sum + quint8(ch));
    }
    return sum;
}

QString columnLetters(const Grid &grid)
{
    QString letters;
    for (int x = 0; x < grid.width; ++x) {
        for (int y = 0; y < grid.height; ++y) {
            if (grid.cell(x, y).solution != u' ')
                letters += grid.cell(x, y).solution;
        }
    }
    return letters;
}

QString scrambleLetters(const QString &letters, int key)
{
    if (letters.isEmpty())
        return letters;
    const std::array<int, 4> d = digitsOf(key);
    QString s = letters;
    // Each digit makes one round: all four digits shift the letters in turn, but only the round's
    // own digit sets the rotation.
    for (const int k : d)
        s = interleaved(rotatedLeft(shiftAll(s, d, 1), k));
    return s;
}

QString unscrambleLetters(const QString &letters, int key)
{
    if (letters.isEmpty())
        return letters;
    const std::array<int, 4> d = digitsOf(key);
    QString s = letters;
    // Digits and steps both run backwards. Rotating left by the rest of the length completes the
    // circle: for 5 letters and digit 7, 2 places were moved, so 3 more restore them.
    for (auto k = d.rbegin(); k != d.rend(); ++k)
        s = shiftAll(rotatedLeft(deinterleaved(s), s.size() - *k % s.size()), d, -1);
    return s;
}

bool keyUnlocks(const Grid &grid, int key)
{
    // The range matters because digitsOf drops higher digits: 12345 would act as 2345.
    return grid.locked && key >= 0 && key <= 9999 &&
           lettersChecksum(unscrambleLetters(columnLetters(grid), key)) == grid.scrambledChecksum;
}

bool unlockSolution(Grid &grid, int key)
{
    if (!keyUnlocks(grid, key))
        return false;
    const QString letters = unscrambleLetters(columnLetters(grid), key);
    qsizetype next = 0;
    for (int x = 0; x < grid.width; ++x) {
        for (int y = 0; y < grid.height; ++y) {
            Cell &square = grid.cell(x, y);
            if (square.solution != u' ')
                square.solution = letters.at(next++);
        }
    }
    grid.locked = false;
    grid.unlockKey = key;
    return true;
}

bool lockedGridSolved(const Grid &grid)
{
    QString letters;
    for (int x = 0; x < grid.width; ++x) {
        for (int y = 0; y < grid.height; ++y) {
            const Cell &square = grid.cell(x, y);
            if (square.solution == u' ')
                continue;
            if (square.entry == u' ')
                return false;
            letters += square.entry;
        }
    }
    return lettersChecksum(letters) == grid.scrambledChecksum;
}

QString unlockRefusal(const Grid &grid, const QString &name)
{
    // The key itself is not tested here: for a locked grid the answer assumes that it was already
    // refused.
    if (!grid.locked)
        return QCoreApplication::translate("Board", "Puzzle %1\nis not locked").arg(name);
    return QCoreApplication::translate("Board", "This key does not unlock the solution of\n%1")
        .arg(name);
}
