// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/fixtures.h"

#include "platform/config.h"
#include "puzzle/settingsfile.h"
#include "puzzle/grid.h"
#include "puzzle/readers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

QString writeFixture(const QTemporaryDir &dir, const QString &fileName, const QByteArray &bytes)
{
    const QString path = dir.filePath(fileName);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write fixture %s", qPrintable(path));
    return path;
}

QString publishedPuzzlesFolder()
{
    return QDir::cleanPath(QStringLiteral(KVADREL_SHARED_PUZZLES));
}

QString publishedPuzzle(const QString &fileName)
{
    return publishedPuzzlesFolder() + u'/' + fileName;
}

QString publishedPuzzlesMissing()
{
    return QStringLiteral("no published puzzles: the folder %1 is missing")
        .arg(publishedPuzzlesFolder());
}

PuzSource puzFromRows(const QStringList &rows)
{
    PuzSource source;
    source.rows = rows;
    source.title = QStringLiteral("Title");
    source.author = QStringLiteral("Author");
    source.notice = QStringLiteral("Notice");
    source.clues = numberedClues(rows);
    // The reader wants at least four bytes per square; real files reach that with their
    // clues, small fixtures get zero bytes after the last clue.
    const qsizetype squares = rows.isEmpty() ? 0 : rows.size() * rows.first().size();
    source.trailer = QByteArray(2 * squares + 3, '\0');
    return source;
}

void isolateSettings()
{
    // A folder of this process's own: the test executables run side by side, and the
    // test-mode folder of QStandardPaths is one for all of them.
    static QTemporaryDir configHome;
    qputenv("XDG_CONFIG_HOME", configHome.path().toLocal8Bit());
    QFile::remove(settingsFilePath());
}

QString settingsFilePath()
{
    return Config::filePath(settingsFileName);
}

Grid gridFromRows(const QStringList &rows)
{
    return gridFromSource(puzFromRows(rows));
}

Grid gridFromSource(const PuzSource &source)
{
    Grid grid;
    if (readPuz(writePuz(source), grid) != LoadError::None)
        qFatal("fixture was refused");
    return grid;
}

bool solvableWordByWord(Grid grid)
{
    for (int w = 0; w < grid.numWords; ++w)
        grid.setText(w, grid.answer(w));
    return grid.solvedPuzzle();
}
