// SPDX-License-Identifier: GPL-3.0-or-later
// kvadrel-inspect [--key NNNN] FILE: prints the puzzle as the Board reads it, as JSON;
// with a key, unlocked with it.
#include "platform/doclnk.h"
#include "platform/puzzledocument.h"
#include "puzzle/grid.h"
#include "puzzle/gridwords.h"
#include "puzzle/lockedsolution.h"
#include "puzzle/solvingaids.h"
#include "puzzle/wordlabel.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

namespace {

// The member pointer chooses which index is read, so one walk serves both acrossIndex and
// downIndex. The result nests height arrays of width numbers, top row first.
QJsonArray rowsOf(const Grid &grid, qint32 Cell::*index)
{
    QJsonArray rows;
    for (int y = 0; y < grid.height; ++y) {
        QJsonArray row;
        for (int x = 0; x < grid.width; ++x)
            row.append(grid.cell(x, y).*index);
        rows.append(row);
    }
    return rows;
}

// One text per row, a character per square.
template <typename Square> QJsonArray textRows(const Grid &grid, Square square)
{
    // The square callable runs once per cell and must return something a QString can append, such
    // as the QChar that both callers return.
    QJsonArray rows;
    for (int y = 0; y < grid.height; ++y) {
        QString row;
        for (int x = 0; x < grid.width; ++x)
            row += square(grid.cell(x, y));
        rows.append(row);
    }
    return rows;
}

QJsonObject toJson(const Grid &grid, const QString &name)
{
    QJsonArray words;
    // The loop index goes to answer(), clue() and wordLabel() as well, so a word's place in the
    // JSON array equals its place in grid.words.
    for (int i = 0; i < grid.numWords; ++i) {
        const Word &word = grid.words.at(i);
        words.append(QJsonObject{{"x", word.x},
                                 {"y", word.y},
                                 {"across", word.across},
                                 {"answer", grid.answer(i)},
                                 {"clue", grid.clue(i)},
                                 {"number", word.number},
                                 {"label", wordLabel(grid, i, true)}});
    }
    QJsonArray circled;
    QJsonObject rebus;
    QJsonObject bars;
    QJsonObject marks;
    // Squares are named here by their position in grid.cells. Circles go into a plain list of
    // positions; marks, rebus texts and bars are keyed by the position as text, because JSON
    // object keys must be strings. A square without such a property is left out.
    for (int i = 0; i < grid.cells.size(); ++i) {
        const QString mark = markName(grid.marksAt(i));
        if (!mark.isEmpty())
            marks.insert(QString::number(i), mark);
        if (grid.cells.at(i).circled)
            circled.append(i);
        if (!grid.cells.at(i).solutionRebus().isEmpty())
            rebus.insert(QString::number(i), grid.cells.at(i).solutionRebus());
        const QString sides = barSides(grid.cells.at(i).style);
        if (!sides.isEmpty())
            bars.insert(QString::number(i), sides);
    }
    const auto solution = [](const Cell &c) { return c.solution; };
    // The solution is tested first: where it is a space, the fill is a space too, whatever the
    // entry holds. Elsewhere an entry that is a space becomes '-', so an unfilled square stays
    // distinct from the first kind.
    const auto fill = [](const Cell &c) {
        return c.solution == u' ' ? QChar(u' ') : c.entry == u' ' ? QChar(u'-') : c.entry;
    };
    return QJsonObject{{"name", name},
                       {"width", grid.width},
                       {"height", grid.height},
                       {"info", grid.info},
                       {"solution", textRows(grid, solution)},
                       {"acrossIndex", rowsOf(grid, &Cell::acrossIndex)},
                       {"downIndex", rowsOf(grid, &Cell::downIndex)},
                       {"words", words},
                       {"notes", grid.notes},
                       {"circled", circled},
                       {"rebus", rebus},
                       {"bars", bars},
                       {"locked", grid.locked},
                       {"fill", textRows(grid, fill)},
                       {"marks", marks},
                       {"time", grid.elapsedSeconds},
                       {"diagramless", grid.diagramless}};
}

// "NNNN": the key's value; -1 for anything else.
int parseKey(const QString &text)
{
    bool ok = false;
    const int key = text.toInt(&ok);
    // The length test makes leading zeros count: "0042" gives 42, while "42" gives -1. "-123" has
    // four characters and converts, so it takes the sign test to turn it down.
    return ok && text.size() == 4 && key >= 0 ? key : -1;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    // The size is tested before at(1) is read, since at() must not go past the end. Four arguments
    // are the program, --key, the key and the file.
    const bool withKey = args.size() == 4 && args.at(1) == QLatin1String("--key");
    if (args.size() != 2 && !withKey) {
        std::fputs("usage: kvadrel-inspect [--key NNNN] FILE\n", stderr);
        return 2;
    }
    const QString path = args.last();
    const PuzzleReader reader = readerFor(path);
    // Exit code 2 covers a wrong command line and a path that has no reader; 1 covers a document
    // that fails to load or unlock.
    if (!reader)
        return 2;
    const DocLnk link(path);
    Grid grid;
    const LoadError error = readDocument(link, reader, grid);
    if (error != LoadError::None) {
        std::fprintf(stderr, "%s\n", loadErrorMessage(error, link.name()).toUtf8().constData());
        return 1;
    }
    // Unlocking works on the loaded grid and has to come before toJson, which takes solution,
    // answers and the locked flag from it. Malformed key text arrives here as -1.
    if (withKey && !unlockSolution(grid, parseKey(args.at(2)))) {
        std::fprintf(stderr, "%s\n", unlockRefusal(grid, link.name()).toUtf8().constData());
        return 1;
    }
    const QByteArray json = QJsonDocument(toJson(grid, link.name())).toJson();
    std::fwrite(json.constData(), 1, size_t(json.size()), stdout);
    return 0;
}
