// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file: the preferences read through Config as the main window reads them,
// and the saved progress restored and saved by a Board that has a puzzle loaded, as at
// every opening and saving moment.
#include "fuzz/gridcheck.h"

#include "board/board.h"
#include "platform/config.h"
#include "puzzle/savedgames.h"
#include "puzzle/settingsfile.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

namespace {

const QStringList preferences = {QStringLiteral("LongClickAction"),
                                 QStringLiteral("LongClickTimeout"), QStringLiteral("HintTimeout")};
// The loaded puzzle's document name is "Puzzle", which the dictionary offers.
const QByteArray puzzle = "3,2\n0,0/ES/KAT=One\n2,0/SS/T=Two\n1,0/SS/A=Three\n";

QTemporaryDir *home = nullptr;
QString puzzlePath;

QList<SavedGame> readSlots()
{
    Config cfg(settingsFileName, Config::User);
    cfg.setGroup(settingsGroup);
    QList<SavedGame> slotList;
    for (int i = 0; i < savedGameSlots; ++i) {
        slotList.append({cfg.readEntry(QStringLiteral("Name%1").arg(i)),
                         cfg.readEntry(QStringLiteral("State%1").arg(i))});
    }
    return slotList;
}

QStringList readPreferences()
{
    Config cfg(settingsFileName, Config::User);
    cfg.setGroup(settingsGroup);
    QStringList values;
    for (const QString &key : preferences) {
        cfg.readNumEntry(key, 0);
        values << cfg.readEntry(key);
    }
    return values;
}

void writeInput(const uint8_t *data, size_t size)
{
    QFile file(Config::filePath(settingsFileName));
    FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    FUZZ_CHECK(file.write(reinterpret_cast<const char *>(data), qint64(size)) == qint64(size));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // In TMPDIR: script/fuzz points it at memory, since every save syncs the file to disk.
    home = new QTemporaryDir;
    qputenv("XDG_CONFIG_HOME", home->path().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QApplication(*argc, *argv);
    puzzlePath = home->filePath(QStringLiteral("Puzzle.tpz"));
    QFile file(puzzlePath);
    FUZZ_CHECK(file.open(QIODevice::WriteOnly) && file.write(puzzle) == puzzle.size());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // A fresh board each run, loaded while no settings file exists: nothing restored.
    QFile::remove(Config::filePath(settingsFileName));
    Board board;
    FUZZ_CHECK(board.load(DocLnk(puzzlePath)));
    writeInput(data, size);

    const QStringList before = readPreferences();
    const QList<SavedGame> slotList = readSlots();
    board.readConfig();
    const QString state = board.getState();
    const QList<SavedGame> expected = storeAfterSave(slotList, {QStringLiteral("Puzzle"), state});
    FUZZ_CHECK(board.writeConfig());

    // What was saved reads back exactly, slots beyond it are gone, the preferences are
    // untouched, and opening the puzzle again restores what was saved.
    const QList<SavedGame> written = readSlots();
    for (int i = 0; i < savedGameSlots; ++i)
        FUZZ_CHECK(written.at(i) == (i < expected.size() ? expected.at(i) : SavedGame()));
    FUZZ_CHECK(readPreferences() == before);
    board.readConfig();
    FUZZ_CHECK(board.getState() == state);
    return 0;
}
