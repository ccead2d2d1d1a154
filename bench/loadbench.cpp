// SPDX-License-Identifier: GPL-3.0-or-later
// The measurements that script/bench runs and compares (see its usage text below).
#include "bench/measure.h"
#include "bench/widgetbench.h"
#include "board/board.h"
#include "puzzle/puzwriter.h"
#include "platform/puzzledocument.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int sides[] = {64, 128, 255};
constexpr int maxClues = 65535;

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size())
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

// Open 2 x 2 blocks between blocked lines: the most word starts a grid can hold, four
// words on every nine squares.
QByteArray densePuz(int side, bool maximumClueCount)
{
    PuzSource source;
    for (int y = 0; y < side; ++y) {
        QString row;
        for (int x = 0; x < side; ++x)
            row += (x % 3 == 2 || y % 3 == 2) ? u'.' : QChar(u'A' + (x + y) % 26);
        source.rows << row;
    }
    source.title = QStringLiteral("Dense %1").arg(side);
    source.author = QStringLiteral("kvadrel-bench");
    source.notice = QStringLiteral("generated");
    const int count = maximumClueCount ? maxClues : countWordStarts(source.rows);
    for (int i = 0; i < count; ++i)
        source.clues << QStringLiteral("Clue %1 with some more words to read").arg(i, 10);
    return writePuz(source);
}

// Four-letter words from clue squares in every fifth column across, and down from every
// fifth row in the other columns: all letters agree, so every entry is placed.
QByteArray denseTpz(int side)
{
    QByteArray text = "# Dense " + QByteArray::number(side) + "\n";
    text += QByteArray::number(side) + ',' + QByteArray::number(side) + '\n';
    const QByteArray clue = '=' + QByteArray(90, 'c') + " // cut here\n";
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x + 4 < side; x += 5)
            text += QByteArray::number(x) + ',' + QByteArray::number(y) + "/EE/AAAA" + clue;
    }
    for (int x = 0; x < side; ++x) {
        if (x % 5 == 0)
            continue;
        for (int y = 0; y + 4 < side; y += 5)
            text += QByteArray::number(x) + ',' + QByteArray::number(y) + "/SS/AAAA" + clue;
    }
    return text;
}

// The longest answers, all on one row, as many as fit under the file size cap: each entry
// takes over the squares of the one before.
QByteArray overlappingTpz()
{
    QByteArray text = "255,255\n";
    const QByteArray line = "0,0/ES/" + QByteArray(255, 'A') + "=x\n";
    while (text.size() + line.size() <= 4000000)
        text += line;
    return text;
}

// Comment lines only, up to the cap: every one becomes a line of the description.
QByteArray commentTpz()
{
    QByteArray text;
    while (text.size() < 4000000)
        text += "# a comment line\n";
    return text + "1,1\n";
}

int write(const QString &dir)
{
    bool ok = true;
    for (int side : sides) {
        const QString n = QString::number(side);
        ok &= writeFile(dir + QStringLiteral("/dense-%1.puz").arg(n), densePuz(side, false));
        ok &= writeFile(dir + QStringLiteral("/dense-%1.tpz").arg(n), denseTpz(side));
    }
    ok &= writeFile(dir + QStringLiteral("/maxclues-255.puz"), densePuz(255, true));
    ok &= writeFile(dir + QStringLiteral("/overlap-255.tpz"), overlappingTpz());
    ok &= writeFile(dir + QStringLiteral("/comments.tpz"), commentTpz());
    return ok ? 0 : 1;
}

// The median of a few runs, in milliseconds.
double median(int runs, const std::function<void()> &work)
{
    QList<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        times << timer.nsecsElapsed() / 1e6;
    }
    std::sort(times.begin(), times.end());
    return times.at(times.size() / 2);
}

int load(const QStringList &files)
{
    std::printf("%-18s %9s %7s %9s %10s %9s %10s\n", "file", "bytes", "words", "squares", "read ms",
                "ns/byte", "load ms");
    int failures = 0;
    for (const QString &path : files) {
        const DocLnk link(path);
        const PuzzleReader reader = readerFor(path);
        Grid grid;
        if (!reader || readDocument(link, reader, grid) != LoadError::None) {
            std::fprintf(stderr, "%s: not a puzzle the program reads\n", qPrintable(path));
            ++failures;
            continue;
        }
        const double read = median(5, [&] { readDocument(link, reader, grid); });
        // Opening it again as the program does: saving the progress of the puzzle on the
        // board, reading, filling the word list and restoring the saved progress.
        Board board;
        board.load(link);
        const double loaded = median(3, [&] { board.load(link); });
        const qint64 bytes = QFile(path).size();
        std::printf("%-18s %9lld %7d %9lld %10.2f %9.2f %10.2f\n",
                    qPrintable(link.name() + path.right(4)), bytes, grid.numWords,
                    qint64(grid.cells.size()), read, read * 1e6 / double(bytes), loaded);
    }
    return failures ? 1 : 0;
}

// Reading each file's bytes into a grid, as the program reads a chosen file.
int read(const QStringList &files, int repeat)
{
    int failures = 0;
    for (const QString &path : files) {
        QFile file(path);
        const PuzzleReader reader = readerFor(path);
        if (!reader || !file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "%s: not a puzzle the program reads\n", qPrintable(path));
            ++failures;
            continue;
        }
        const QByteArray bytes = file.readAll();
        const QByteArray name = "read:" + QFileInfo(path).fileName().toUtf8();
        std::vector<Grid> grids;
        // As many reads first, unmeasured, into grids freed again: they load code and give
        // the process the memory the measured reads take, which would otherwise be new
        // pages to fault in. bench/puzjsread.js warms puzjs up the same way.
        std::vector<Grid>(repeat).swap(grids);
        for (Grid &warm : grids)
            readPuzzle(bytes, reader, warm);
        std::vector<Grid>(repeat).swap(grids);
        // Each read fills an empty grid, and the grids go after the measurement: freeing a
        // grid is not reading one.
        int next = 0;
        measure(name.constData(), repeat, [&] { readPuzzle(bytes, reader, grids[next++]); });
    }
    return failures ? 1 : 0;
}

// A documents folder of COUNT small puzzles, a hundred to a folder two levels down.
int documents(const QString &dir, int count)
{
    const QByteArray puzzle = writePuz([] {
        PuzSource source;
        source.rows = QStringList{"CAT", "A.O", "TOE"};
        source.clues = numberedClues(source.rows);
        source.trailer = QByteArray(64, '\0');
        return source;
    }());
    bool ok = true;
    for (int i = 0; i < count && ok; ++i) {
        const QString folder = QStringLiteral("%1/set-%2/part-%3")
                                   .arg(dir)
                                   .arg(i / 1000, 2, 10, QLatin1Char('0'))
                                   .arg(i / 100 % 10);
        ok = QDir().mkpath(folder) &&
             writeFile(
                 QStringLiteral("%1/puzzle-%2.puz").arg(folder).arg(i, 5, 10, QLatin1Char('0')),
                 puzzle);
    }
    return ok ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QTemporaryDir settings;
    qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments().mid(1);
    const QString command = args.value(0);
    const int count = args.value(2).toInt();
    if (args.size() == 2 && command == QLatin1String("write"))
        return write(args.at(1));
    if (args.size() >= 2 && command == QLatin1String("load"))
        return load(args.mid(1));
    if (args.size() >= 3 && command == QLatin1String("read"))
        return read(args.mid(2), args.at(1).toInt());
    if (args.size() == 3 && command == QLatin1String("documents"))
        return documents(args.at(1), count);
    if (args.size() == 3 && command == QLatin1String("paint"))
        return benchPaint(args.at(1), count);
    if (args.size() == 3 && command == QLatin1String("rotate"))
        return benchRotate(args.at(1), args.at(2).toDouble());
    if (args.size() == 5 && command == QLatin1String("rotate"))
        return benchRotate(args.at(1), args.at(2).toDouble(),
                           QSize(args.at(3).toInt(), args.at(4).toInt()));
    if (args.size() == 3 && command == QLatin1String("type"))
        return benchType(args.at(1), count);
    if (args.size() == 3 && command == QLatin1String("popup"))
        return benchPopup(args.at(1), count);
    if (args.size() == 2 && command == QLatin1String("resize"))
        return benchResize(args.at(1));
    std::fprintf(stderr, "usage: kvadrel-bench COMMAND ...\n"
                         "  write DIR              the largest puzzles the readers accept\n"
                         "  load FILE...           read and Board::load times per file\n"
                         "  read REPEAT FILE...    reading each file's bytes into a grid\n"
                         "  documents DIR COUNT    a documents folder of COUNT puzzles\n"
                         "  paint FILE REPEAT      board paints: blank, hinted, solved\n"
                         "  rotate FILE SECONDS [WIDTH HEIGHT]\n"
                         "                         CPU while a letter rotates at the fastest rate\n"
                         "  type FILE REPEAT       keys on the grid: a letter, then Backspace\n"
                         "  popup FILE REPEAT      opening the word list until it is painted\n"
                         "  resize FILE            board paints per window resize\n");
    return 2;
}
