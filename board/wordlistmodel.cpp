// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/wordlistmodel.h"

#include "platform/widesttext.h"
#include "puzzle/grid.h"
#include "puzzle/wordlabel.h"

#include <array>
#include <cstring>
#include <vector>

WordListModel::WordListModel(const Grid &grid, QObject *parent)
    : QAbstractListModel(parent), grid(grid)
{}

QModelIndex WordListModel::index(int row, int column, const QModelIndex &parent) const
{
    // Counted against the words, not rowCount(): a stand-in leaves every word its index.
    if (row < 0 || row >= grid.numWords || column != 0 || parent.isValid())
        return QModelIndex();
    return createIndex(row, column);
}

int WordListModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    return standingIn ? int(standInLabels.size()) : grid.numWords;
}

QVariant WordListModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= grid.numWords)
        return QVariant();
    if (standingIn && index.row() < standInLabels.size()) {
        const int word = standInLabels.at(index.row());
        return word >= 0 && word < grid.numWords ? label(word) : QString();
    }
    return label(index.row());
}

QString WordListModel::label(int word) const
{
    return wordListText(grid, word, numbersShown);
}

QList<int> WordListModel::widestLabelCandidates(const QFont &font) const
{
    // The first opening of a list of thousands of words must not build every label: each
    // label's width is summed from its parts, the clue's read straight from its bytes.
    CharacterWidths widths(font);
    // A font's advances are whole 64ths of a pixel: widths are summed as integers of those,
    // exactly. A number's digits three at a lookup.
    std::array<qint32, 10> digitWidths;
    for (int digit = 0; digit < 10; ++digit)
        digitWidths[digit] = qRound(widths.ofLatin1(uchar('0' + digit)) * 64);
    std::vector<qint32> groupWidths(1000);   // three digits, leading zeros too
    std::vector<qint32> leadingWidths(1000); // a number's leading group, without zeros
    for (int group = 0; group < 1000; ++group) {
        const int hundreds = group / 100;
        const int tens = group / 10 % 10;
        const int ones = group % 10;
        groupWidths[group] = digitWidths[hundreds] + digitWidths[tens] + digitWidths[ones];
        leadingWidths[group] = group >= 100  ? groupWidths[group]
                               : group >= 10 ? digitWidths[tens] + digitWidths[ones]
                                             : digitWidths[ones];
    }
    const auto numberWidth = [&](qint32 number) {
        if (number < 0)
            return widths.of(QString::number(number));
        qint32 width = 0;
        for (; number >= 1000; number /= 1000)
            width += groupWidths[number % 1000];
        return (width + leadingWidths[number]) / 64.0;
    };
    const bool numbered = labelsWithNumbers(grid, numbersShown);
    const QString number = QStringLiteral("%1");
    const qreal separator = widths.of(u": ");
    const qreal acrossRest =
        numbered ? widths.of(numberedLabelPattern(true)) - widths.of(number) : 0;
    const qreal downRest =
        numbered ? widths.of(numberedLabelPattern(false)) - widths.of(number) : 0;
    // The clues' widths two bytes a lookup. A byte above 127 takes the clue's
    // characters one by one (in ISO 8859-1 a byte is its character; else it is decoded).
    const std::array<qreal, 128> ascii = widths.ascii();
    std::array<qint32, 256> byteWidths{};
    for (int byte = 0; byte < 128; ++byte)
        byteWidths[byte] = qRound(ascii[byte] * 64);
    // Two bytes read as one number, their order in it whatever it is: the sum is the same.
    std::vector<qint32> pairWidths(0x8000);
    for (int low = 0; low < 128; ++low) {
        for (int high = 0; high < 128; ++high)
            pairWidths[low | high << 8] = byteWidths[low] + byteWidths[high];
    }
    const uchar *clueBytes = reinterpret_cast<const uchar *>(grid.clueBytes.constData());
    return widestCandidates(grid.numWords, [&](int index) {
        const Word &word = grid.words.at(index);
        const qreal label =
            separator + (numbered ? (word.across ? acrossRest : downRest) + numberWidth(word.number)
                                  : numberWidth(index + 1));
        const uchar *bytes = clueBytes + word.clueStart;
        const qint32 size = word.clueSize;
        qint64 clue = 0;
        quint64 bits = 0;
        qint32 i = 0;
        // Eight bytes a read, as four pairs.
        for (; i + 8 <= size; i += 8) {
            quint64 eight;
            std::memcpy(&eight, bytes + i, 8);
            bits |= eight;
            clue += pairWidths[eight & 0x7F7F] + pairWidths[eight >> 16 & 0x7F7F] +
                    pairWidths[eight >> 32 & 0x7F7F] + pairWidths[eight >> 48 & 0x7F7F];
        }
        for (; i + 1 < size; i += 2) {
            quint16 pair;
            std::memcpy(&pair, bytes + i, 2);
            bits |= pair;
            clue += pairWidths[pair & 0x7F7F];
        }
        if (i < size) {
            bits |= bytes[i];
            clue += byteWidths[bytes[i]];
        }
        if (bits & 0x8080808080808080) {
            if (grid.clueEncoding != PuzEncoding::Latin1)
                return label + widths.of(grid.clue(index));
            qreal characters = 0;
            for (qint32 k = 0; k < size; ++k)
                characters += widths.ofLatin1(bytes[k]);
            return label + characters;
        }
        return label + clue / 64.0;
    });
}

void WordListModel::wordsChanged()
{
    beginResetModel();
    endResetModel();
}

void WordListModel::standIn(const QList<int> &labelsOf)
{
    standingIn = true;
    // Cut to the word count, so rowCount() never promises a row that index() refuses.
    standInLabels = labelsOf.mid(0, grid.numWords);
}

void WordListModel::endStandIn()
{
    standingIn = false;
    standInLabels.clear();
}

void WordListModel::setNumbersShown(bool shown)
{
    if (shown == numbersShown)
        return;
    numbersShown = shown;
    // Without words there is no valid index to name as the changed range.
    if (grid.numWords > 0)
        emit dataChanged(index(0), index(grid.numWords - 1), {Qt::DisplayRole});
}
