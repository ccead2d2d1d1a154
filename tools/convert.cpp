// SPDX-License-Identifier: GPL-3.0-or-later
// kvadrel-convert IN OUT: reads any puzzle the program reads and writes it as .ipuz, .jpz,
// .jpz.zip (a zipped .jpz) or .xd, chosen by OUT's ending. For round trips and fixtures.
#include "puzzle/grid.h"
#include "puzzle/readers.h"
#include "tools/formatwriters.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

// Converts one puzzle file into another format by way of a Grid: the input's name picks the
// reader, the output's ending picks the writer. Exits with 2 for a wrong number of arguments, 1
// when reading or writing fails and 0 on success.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3) {
        std::fputs("usage: kvadrel-convert IN OUT.{ipuz,jpz,jpz.zip,xd}\n", stderr);
        return 2;
    }
    const QString in = args.at(1);
    const QString out = args.at(2);
    const PuzzleReader reader = readerFor(in);
    QFile source(in);
    if (!reader || !source.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(in));
        return 1;
    }
    Grid grid;
    const LoadError error = readPuzzle(source.readAll(), reader, grid);
    if (error != LoadError::None) {
        std::fprintf(stderr, "%s\n", qPrintable(loadErrorMessage(error, in)));
        return 1;
    }
    QByteArray bytes;
    // Endings are compared case-sensitively, and one that matches no branch leaves bytes empty.
    // For small.jpz.zip the entry inside the archive is named small.jpz.
    if (out.endsWith(QLatin1String(".ipuz")))
        bytes = writeIpuz(grid);
    else if (out.endsWith(QLatin1String(".xd")))
        bytes = writeXd(grid);
    else if (out.endsWith(QLatin1String(".jpz.zip")))
        bytes = zipSingle(QFileInfo(out).completeBaseName().toUtf8(), writeJpz(grid));
    else if (out.endsWith(QLatin1String(".jpz")))
        bytes = writeJpz(grid);
    QFile target(out);
    // Empty bytes are tested first, so an unknown ending or a failed zip stops here before
    // Truncate can empty an existing file.
    if (bytes.isEmpty() || !target.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        target.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(out));
        return 1;
    }
    return 0;
}
