// SPDX-License-Identifier: GPL-3.0-or-later
#include "puzzle/formats.h"

// Keeps the known puzzle kinds in one table and answers questions about file endings by walking it
// in order, so a new row reaches every function here. The table is built on the first call and
// never changes, which keeps the pointers formatFor returns valid. Filter names are only marked
// for translation; whoever shows one has to translate it.
const QList<PuzzleFormat> &puzzleFormats()
{
    static const QList<PuzzleFormat> formats{
        {"puz", readPuz, "application/x-crossword", QT_TRANSLATE_NOOP("Formats", "Crosswords")},
        {"tpz", readTpz, "application/x-kvadrel-arrowword",
         QT_TRANSLATE_NOOP("Formats", "Arrow-word puzzles")},
        {"ipuz", readIpuz, "application/x-ipuz", QT_TRANSLATE_NOOP("Formats", "ipuz crosswords")},
        {"jpz", readJpz, "application/x-jpz", QT_TRANSLATE_NOOP("Formats", "JPZ crosswords")},
        {"xd", readXd, "application/x-xd", QT_TRANSLATE_NOOP("Formats", "xd crosswords")},
    };
    return formats;
}

namespace {

// The ending after a dot at the path's end.
bool hasEnding(QByteArrayView path, QByteArrayView ending)
{
    // The size test comes first so that the dot's index cannot be negative: ".puz" passes with
    // index 0, a bare "puz" does not.
    return path.size() > ending.size() && path.at(path.size() - ending.size() - 1) == '.' &&
           path.endsWith(ending);
}

} // namespace

const PuzzleFormat *formatFor(QStringView path)
{
    for (const PuzzleFormat &format : puzzleFormats()) {
        const QLatin1String ending(format.ending);
        // The dot tells endings apart that contain each other: "a.ipuz" also ends in "puz", but an
        // "i" stands before that, so the search goes on to the ipuz row.
        if (path.size() > ending.size() && path.at(path.size() - ending.size() - 1) == u'.' &&
            path.endsWith(ending))
            return &format;
    }
    return nullptr;
}

// Works on the raw bytes, so a path that is not valid UTF-8 can be tested without decoding it.
bool isPuzzlePath(QByteArrayView path)
{
    for (const PuzzleFormat &format : puzzleFormats()) {
        if (hasEnding(path, format.ending))
            return true;
    }
    return false;
}

QStringList puzzleEndings()
{
    QStringList endings;
    for (const PuzzleFormat &format : puzzleFormats())
        endings << QString::fromLatin1(format.ending);
    return endings;
}

QString puzzlePatterns()
{
    QStringList patterns;
    for (const PuzzleFormat &format : puzzleFormats())
        patterns << QStringLiteral("*.") + QLatin1String(format.ending);
    return patterns.join(u' ');
}
