// SPDX-License-Identifier: GPL-3.0-or-later
// A second user of the settings file, for tests that need another process beside them.
//
//   settingsuser store NAME COUNT   saves COUNT progress strings of the puzzle NAME, one
//                                   after the other; before each it checks that the file
//                                   still holds the one it saved last. Exit status 0 when
//                                   every save succeeded and none was undone.
//   settingsuser exit PUZZLE        opens the puzzle, turns the letter of its first square
//                                   and ends through exit(1) at once, as the toolkit does
//                                   when the display goes.
#include "board/board.h"
#include "platform/progressstore.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

namespace {

QString progressOf(int i)
{
    return QStringLiteral("%1,0").arg(i);
}

int store(const QString &name, int count)
{
    int failed = 0;
    int undone = 0;
    for (int i = 1; i <= count; ++i) {
        if (i > 1) {
            bool found = false;
            for (const SavedGame &slot : readSavedGames())
                found = found || (slot.name == name && slot.state == progressOf(i - 1));
            undone += found ? 0 : 1;
        }
        if (!storeProgress({name, progressOf(i)}))
            ++failed;
    }
    std::printf("failed %d undone %d\n", failed, undone);
    return failed == 0 && undone == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    if (mode == "store" && argc == 4) {
        QCoreApplication app(argc, argv);
        return store(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toInt());
    }
    if (mode == "exit" && argc == 3) {
        QApplication app(argc, argv);
        auto *board = new Board; // never destroyed: exit() does not unwind
        if (!board->load(DocLnk(QString::fromLocal8Bit(argv[2]))))
            return 2;
        board->requestRotateEntry(0, 0, 1);
        std::exit(1);
    }
    std::fprintf(stderr, "usage: settingsuser store NAME COUNT | exit PUZZLE\n");
    return 2;
}
