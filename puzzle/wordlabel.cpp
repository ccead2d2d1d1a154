// SPDX-License-Identifier: GPL-3.0-or-later
#include "puzzle/wordlabel.h"

#include "puzzle/grid.h"

#include <QCoreApplication>

// Builds the text a word is shown by: wordListText sets the clue after wordLabel's result, and
// wordLabel chooses between printed number and index through labelsWithNumbers.
bool labelsWithNumbers(const Grid &grid, bool showNumbers)
{
    return grid.numbered && showNumbers;
}

QString numberedLabelPattern(bool across)
{
    // The macro only marks the literals for translation; the lookup happens in translate() at each
    // call, under the same "Board" context.
    const char *format =
        across ? QT_TRANSLATE_NOOP("Board", "%1 Across") : QT_TRANSLATE_NOOP("Board", "%1 Down");
    return QCoreApplication::translate("Board", format);
}

QString wordLabel(const Grid &grid, int word, bool showNumbers)
{
    if (!labelsWithNumbers(grid, showNumbers))
        return QString::number(word + 1);
    const Word &w = grid.words.at(word);
    return numberedLabelPattern(w.across).arg(w.number);
}

QString wordListText(const Grid &grid, int word, bool showNumbers)
{
    // Joined, not substituted: a clue holding "%1" stays as it is.
    return wordLabel(grid, word, showNumbers) + QStringLiteral(": ") + grid.clue(word);
}
