// kvadrel-inspect FILE: prints the puzzle as the Board reads it, as JSON.
#include "platform/doclnk.h"
#include "puzzle/grid.h"
#include "platform/puzzledocument.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

namespace {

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

QJsonObject toJson(const Grid &grid, const QString &name)
{
    QJsonArray solution;
    for (int y = 0; y < grid.height; ++y) {
        QString row;
        for (int x = 0; x < grid.width; ++x)
            row += grid.cell(x, y).solution;
        solution.append(row);
    }
    QJsonArray words;
    for (const Word &word : grid.words) {
        words.append(QJsonObject{{"x", word.x},
                                 {"y", word.y},
                                 {"across", word.across},
                                 {"answer", word.answer},
                                 {"clue", word.clue}});
    }
    return QJsonObject{{"name", name},
                       {"width", grid.width},
                       {"height", grid.height},
                       {"info", grid.info},
                       {"solution", solution},
                       {"acrossIndex", rowsOf(grid, &Cell::acrossIndex)},
                       {"downIndex", rowsOf(grid, &Cell::downIndex)},
                       {"words", words}};
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 2) {
        std::fputs("usage: kvadrel-inspect FILE\n", stderr);
        return 2;
    }
    const QString path = args.at(1);
    const PuzzleReader reader = readerFor(path);
    if (!reader)
        return 2;
    const DocLnk link(path);
    Grid grid;
    const LoadError error = readDocument(link, reader, grid);
    if (error != LoadError::None) {
        std::fprintf(stderr, "%s\n", loadErrorMessage(error, link.name()).toUtf8().constData());
        return 1;
    }
    const QByteArray json = QJsonDocument(toJson(grid, link.name())).toJson();
    std::fwrite(json.constData(), 1, size_t(json.size()), stdout);
    return 0;
}
