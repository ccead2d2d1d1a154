// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "puzzle/grid.h"
#include "puzzle/gridwords.h"
#include "puzzle/readers.h"
#include "puzzle/loaderror.h"

#include <QStringList>
#include <QTest>

Q_DECLARE_METATYPE(LoadError)

namespace QTest {
template <> inline char *toString(const LoadError &error)
{
    static const char *const names[] = {
        "None",           "Unreadable", "InvalidHeader", "InvalidHeaderOrType", "InvalidSize",
        "InvalidContent", "Malformed",  "TooLarge",      "Declarations"};
    return qstrdup(names[int(error)]);
}
} // namespace QTest

// The squares row by row, rows joined by '/': '#' a block, '_' no square, the solution
// letter, a rebus as "[STAR]".
inline QString squaresOf(const Grid &grid)
{
    QStringList rows;
    for (int y = 0; y < grid.height; ++y) {
        QString row;
        for (int x = 0; x < grid.width; ++x) {
            const Cell &c = grid.cell(x, y);
            if (c.style & NoSquare)
                row += u'_';
            else if (c.solution == u' ')
                row += u'#';
            else if (!c.solutionRebus().isEmpty())
                row += u'[' + c.solutionRebus() + u']';
            else
                row += c.solution;
        }
        rows << row;
    }
    return rows.join(u'/');
}

// The words in order as "1A CAT Feline", joined by '|'.
inline QString wordsOf(const Grid &grid)
{
    QStringList words;
    for (int i = 0; i < grid.numWords; ++i) {
        const Word &w = grid.words.at(i);
        words << QStringLiteral("%1%2 %3 %4")
                     .arg(w.number)
                     .arg(QChar(w.across ? u'A' : u'D'))
                     .arg(grid.answer(i), grid.clue(i));
    }
    return words.join(u'|');
}

// Circled ("c4"), shaded ("s4") and barred ("b4TR") squares by index, the file's fill
// ("e4=A"), joined by blanks.
inline QString marksOf(const Grid &grid)
{
    QStringList marks;
    for (int i = 0; i < grid.cells.size(); ++i) {
        const Cell &c = grid.cells.at(i);
        if (c.circled)
            marks << QStringLiteral("c%1").arg(i);
        if (c.style & Shaded)
            marks << QStringLiteral("s%1").arg(i);
        const QString sides = barSides(c.style);
        if (!sides.isEmpty())
            marks << QStringLiteral("b%1%2").arg(i).arg(sides);
        if (c.entry != u' ')
            marks << QStringLiteral("e%1=%2").arg(i).arg(c.entryText());
    }
    return marks.join(u' ');
}

// The columns of a reader's table: the file, the error, then squaresOf, wordsOf and marksOf
// of the grid read.
inline void addReadColumns()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<LoadError>("error");
    QTest::addColumn<QString>("squares");
    QTest::addColumn<QString>("words");
    QTest::addColumn<QString>("marks");
}

// One row of such a table, read by `reader`.
inline void checkRead(PuzzleReader reader)
{
    QFETCH(QByteArray, data);
    Grid grid;
    QTEST(readPuzzle(data, reader, grid), "error");
    QTEST(squaresOf(grid), "squares");
    QTEST(wordsOf(grid), "words");
    QTEST(marksOf(grid), "marks");
}
