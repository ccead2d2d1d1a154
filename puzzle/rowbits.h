// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtAlgorithms>
#include <QtGlobal>

#include <array>

// A set of columns of one grid row, bit x for column x: a row of up to 255 squares in four
// 64-bit words, so that a question about all its squares costs a few instructions, and a
// walk over the set visits only its members. Columns past the row's end are never members.
class RowBits
{
public:
    void add(int x) { words[x >> 6] |= quint64(1) << (x & 63); }
    // Adds column x + k for each bit k of `members`; x is a multiple of 16.
    void addSixteen(int x, quint16 members) { words[x >> 6] |= quint64(members) << (x & 63); }
    bool has(int x) const { return words[x >> 6] >> (x & 63) & 1; }

    RowBits operator&(const RowBits &other) const
    {
        RowBits both;
        for (int i = 0; i < wordCount; ++i)
            both.words[i] = words[i] & other.words[i];
        return both;
    }
    // The members that `other` lacks.
    RowBits without(const RowBits &other) const
    {
        RowBits rest;
        for (int i = 0; i < wordCount; ++i)
            rest.words[i] = words[i] & ~other.words[i];
        return rest;
    }
    // Column x is a member where column x - 1 is one here.
    RowBits shiftedRight() const
    {
        RowBits shifted;
        for (int i = 0; i < wordCount; ++i)
            shifted.words[i] = words[i] << 1 | (i > 0 ? words[i - 1] >> 63 : 0);
        return shifted;
    }
    // Column x is a member where column x + 1 is one here.
    RowBits shiftedLeft() const
    {
        RowBits shifted;
        for (int i = 0; i < wordCount; ++i)
            shifted.words[i] = words[i] >> 1 | (i + 1 < wordCount ? words[i + 1] << 63 : 0);
        return shifted;
    }
    // The first column at or after x that is no member (256 past the last possible one).
    int nextGap(int x) const
    {
        int i = x >> 6;
        quint64 gaps = ~words[i] & (~quint64(0) << (x & 63));
        while (gaps == 0) {
            if (++i == wordCount)
                return wordCount * 64;
            gaps = ~words[i];
        }
        return i * 64 + int(qCountTrailingZeroBits(gaps));
    }
    // Calls visit(x, bit, word) for every member x, left to right; `bit` is x's bit in the
    // 64-bit `word` that holds it, to test other sets at that column with inWord().
    template <typename Visit> void forEach(Visit visit) const
    {
        for (int i = 0; i < wordCount; ++i) {
            for (quint64 rest = words[i]; rest != 0; rest &= rest - 1)
                visit(i * 64 + int(qCountTrailingZeroBits(rest)), rest & (~rest + 1), i);
        }
    }
    bool inWord(int word, quint64 bit) const { return words[word] & bit; }

private:
    static constexpr int wordCount = 4;
    std::array<quint64, wordCount> words{};
};
