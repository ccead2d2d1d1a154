// SPDX-License-Identifier: GPL-3.0-or-later
// kvadrel-mkpuz SOURCE.txt OUT.puz: builds a .puz file from a text source.
//
// The source, UTF-8 text whose every character must exist in Latin-1:
//
//   # a comment; blank lines and comments may stand anywhere
//   title: Small Talk
//   author: Someone
//   notice: Copyright line
//   notes: optional
//   lock: 1234                  optional: the solution is stored scrambled with this key
//   circles: 0,0 3,1            optional: circled squares, as column,row
//   rebus: 2,0=STAR 1,3=HEART   optional: rebus squares and their whole solutions
//   grid:
//   .FARE
//   ALLOW
//   clues:
//   1A: Bus ticket price
//   1D: ...
//
// Grid rows are all as long, '.' marks a blocked square; a rebus square holds the first
// letter of its text, or of the word its one character stands for (0,1=3 on the T of
// THREE). Clues follow in the file's order (across before down where both start on a
// square), each labelled with its printed number and direction; the labels are checked, so
// a clue cannot slip onto the wrong word.
#include "puzzle/puzwriter.h"

#include <QCoreApplication>
#include <QHash>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>

#include <cstdio>

namespace {

// Builds a .puz file from a text source: SourceParser fills a PuzSource, writePuz turns it into
// bytes, and main saves them. The parser takes the text line by line, moving from header to grid
// to clues, and stops at the first error. Values that name squares wait, with their line numbers,
// until the last line is read. Then finish compares the clues with the grid's words, and extras
// resolves the waiting values. Nothing is written unless the whole parse succeeded.
struct SourceError
{
    int line = 0; // 0: the whole source
    QString text;
};

// Control characters are refused as well, so a tab inside a clue is an error. Characters beyond
// the 16-bit range are stored as surrogates, which lie above 0xff and fail too.
bool isLatin1(const QString &text)
{
    for (const QChar ch : text) {
        if (ch.unicode() < 0x20 || ch.unicode() > 0xff)
            return false;
    }
    return true;
}

// Squares outside the grid count as blocked, so callers may ask for x - 1 or y + 1 at an edge. The
// range tests must stay in front of at().
bool open(const QStringList &rows, int x, int y)
{
    return y >= 0 && y < rows.size() && x >= 0 && x < rows.at(y).size() && rows.at(y).at(x) != u'.';
}

// The printed labels of the words in file order: "1A", "1D", "2D", ...
QStringList wordLabels(const QStringList &rows)
{
    QStringList labels;
    int number = 0;
    for (int y = 0; y < rows.size(); ++y) {
        for (int x = 0; x < rows.at(y).size(); ++x) {
            if (!open(rows, x, y))
                continue;
            // A word starts where the square before it is blocked and the one after it is open, so
            // a word has at least two squares. A square that starts two words uses one number for
            // both. For the rows .FARE and ALLOW the labels are 1A, 1D, 2D, 3D, 4D, 5A.
            const bool across = !open(rows, x - 1, y) && open(rows, x + 1, y);
            const bool down = !open(rows, x, y - 1) && open(rows, x, y + 1);
            if (across || down)
                ++number;
            if (across)
                labels << QString::number(number) + u'A';
            if (down)
                labels << QString::number(number) + u'D';
        }
    }
    return labels;
}

// Section, keys and clue labels pile up during a parse and are not reset, so use a new object for
// each source. After a failure, error holds the reason and the PuzSource may be partly filled.
class SourceParser
{
public:
    bool parse(const QString &text, PuzSource &source);
    SourceError error;

private:
    enum class Section { Header, Grid, Clues };

    // Returns false so that a caller can record the error and leave in one statement.
    bool fail(int line, const QString &text)
    {
        error = SourceError{line, text};
        return false;
    }
    bool headerLine(int line, const QString &text, PuzSource &source);
    bool gridLine(int line, const QString &text, PuzSource &source);
    bool finish(PuzSource &source);
    bool extras(PuzSource &source);
    // Sets index only on success; on failure the error is already recorded.
    bool square(int line, const QString &text, const PuzSource &source, int &index);

    Section section = Section::Header;
    QStringList seenKeys;
    // Runs parallel to clueLabels and source.clues: entry i of all three comes from the same
    // source line, so they must be appended together.
    QList<int> clueLines;
    QStringList clueLabels;
    // lock:, circles: and rebus: need the grid's size, so they are read at the end.
    QHash<QString, QPair<int, QString>> squareValues;
};

bool SourceParser::parse(const QString &text, PuzSource &source)
{
    static const QRegularExpression clue(QStringLiteral("^(\\d+[AD]):\\s*(.*)$"));
    const QStringList lines = text.split(u'\n');
    for (int i = 0; i < lines.size(); ++i) {
        const int line = i + 1;
        QString content = lines.at(i);
        if (content.endsWith(u'\r'))
            content.chop(1);
        content = content.trimmed();
        // '#' marks a comment only at the start of a trimmed line; further along it is ordinary
        // text, as in a clue.
        if (content.isEmpty() || content.startsWith(u'#'))
            continue;
        // Comes after the comment test, so comments may hold other characters. Invalid UTF-8 was
        // decoded to U+FFFD, which is refused here.
        if (!isLatin1(content))
            return fail(line, QStringLiteral("character outside printable Latin-1"));
        if (content == QLatin1String("grid:")) {
            // Sections only move forward, so grid: is refused after clues: as well.
            if (section != Section::Header)
                return fail(line, QStringLiteral("a second grid"));
            section = Section::Grid;
        } else if (content == QLatin1String("clues:")) {
            if (section != Section::Grid || source.rows.isEmpty())
                return fail(line, QStringLiteral("clues before the grid"));
            section = Section::Clues;
        } else if (section == Section::Header) {
            if (!headerLine(line, content, source))
                return false;
        } else if (section == Section::Grid) {
            if (!gridLine(line, content, source))
                return false;
        } else {
            const QRegularExpressionMatch match = clue.match(content);
            if (!match.hasMatch() || match.captured(2).isEmpty())
                return fail(line, QStringLiteral("expected a clue such as \"1A: text\""));
            clueLines << line;
            clueLabels << match.captured(1);
            source.clues << match.captured(2);
        }
    }
    return finish(source);
}

bool SourceParser::headerLine(int line, const QString &text, PuzSource &source)
{
    // Splits at the first colon, so "title: Part 2: Go" keeps "Part 2: Go" as its value. Without a
    // colon the index is -1 and key is the whole text; the tests of colon below catch that.
    const qsizetype colon = text.indexOf(u':');
    const QString key = text.left(colon);
    const QString value = text.mid(colon + 1).trimmed();
    if (colon >= 0 && !seenKeys.contains(key) &&
        (key == QLatin1String("lock") || key == QLatin1String("circles") ||
         key == QLatin1String("rebus"))) {
        seenKeys << key;
        squareValues.insert(key, {line, value});
        return true;
    }
    QString *field = nullptr;
    if (key == QLatin1String("title"))
        field = &source.title;
    else if (key == QLatin1String("author"))
        field = &source.author;
    else if (key == QLatin1String("notice"))
        field = &source.notice;
    else if (key == QLatin1String("notes"))
        field = &source.notes;
    if (colon < 0 || !field)
        return fail(line, QStringLiteral("expected title:, author:, notice:, notes:, lock:, "
                                         "circles:, rebus: or grid:"));
    // Looks at the keys seen, not at the field, so a repeat is caught even if the first value was
    // empty.
    if (seenKeys.contains(key))
        return fail(line, QStringLiteral("%1 given twice").arg(key));
    seenKeys << key;
    *field = value;
    return true;
}

bool SourceParser::gridLine(int line, const QString &text, PuzSource &source)
{
    if (text.contains(u' '))
        return fail(line, QStringLiteral("a grid row holds a space"));
    // The first row sets the width for the rest. square and extras rely on equal rows when they
    // convert between an index and a column and row.
    if (!source.rows.isEmpty() && text.size() != source.rows.first().size())
        return fail(line, QStringLiteral("grid rows differ in length"));
    // Checked before the row is added: with 255 rows stored, this one would be the 256th.
    if (text.size() > 255 || source.rows.size() == 255)
        return fail(line, QStringLiteral("grid larger than 255 x 255"));
    source.rows << text;
    return true;
}

bool SourceParser::finish(PuzSource &source)
{
    if (section != Section::Clues)
        return fail(0, QStringLiteral("no grid: and clues: sections"));
    const int words = countWordStarts(source.rows);
    // This must come before the label loop, which indexes clueLabels by word. It holds only while
    // countWordStarts and wordLabels agree on what a word is, so change them together.
    if (source.clues.size() != words) {
        return fail(
            0,
            QStringLiteral("%1 clues for a grid of %2 words").arg(source.clues.size()).arg(words));
    }
    const QStringList labels = wordLabels(source.rows);
    for (int i = 0; i < labels.size(); ++i) {
        if (clueLabels.at(i) != labels.at(i)) {
            return fail(clueLines.at(i), QStringLiteral("clue %1 found where %2 belongs")
                                             .arg(clueLabels.at(i), labels.at(i)));
        }
    }
    return extras(source);
}

// "x,y" of an open square: its index y * width + x.
bool SourceParser::square(int line, const QString &text, const PuzSource &source, int &index)
{
    const QStringList parts = text.split(u',');
    bool okX = false;
    bool okY = false;
    // Without exactly two parts both ok flags stay false and the text is refused. Negative or too
    // large numbers convert, but open() turns them down.
    const int x = parts.size() == 2 ? parts.at(0).toInt(&okX) : -1;
    const int y = parts.size() == 2 ? parts.at(1).toInt(&okY) : -1;
    if (!okX || !okY || !open(source.rows, x, y))
        return fail(line, QStringLiteral("%1 is not an open square").arg(text));
    // In a grid 5 wide, "3,1" becomes 1 * 5 + 3 = 8.
    index = y * int(source.rows.first().size()) + x;
    return true;
}

bool SourceParser::extras(PuzSource &source)
{
    if (squareValues.contains(QStringLiteral("lock"))) {
        const auto [line, value] = squareValues.value(QStringLiteral("lock"));
        bool ok = false;
        source.lockKey = value.toInt(&ok);
        if (!ok || value.size() != 4 || source.lockKey < 0)
            return fail(line, QStringLiteral("a lock key has four digits"));
    }
    const auto [circleLine, circles] = squareValues.value(QStringLiteral("circles"));
    for (const QString &text : circles.split(u' ', Qt::SkipEmptyParts)) {
        int index = 0;
        if (!square(circleLine, text, source, index))
            return false;
        source.circled << index;
    }
    const auto [rebusLine, rebus] = squareValues.value(QStringLiteral("rebus"));
    for (const QString &entry : rebus.split(u' ', Qt::SkipEmptyParts)) {
        const qsizetype equals = entry.indexOf(u'=');
        int index = 0;
        if (equals < 0 || !square(rebusLine, entry.left(equals), source, index))
            return equals < 0 ? fail(rebusLine, QStringLiteral("expected column,row=TEXT")) : false;
        const QString text = entry.mid(equals + 1);
        const int width = int(source.rows.first().size());
        // One character may stand for the word the square's letter begins ("3" for THREE).
        if (text.isEmpty() ||
            (text.size() > 1 && text.at(0) != source.rows.at(index / width).at(index % width)))
            return fail(rebusLine, QStringLiteral("%1: a rebus text starts with its square's "
                                                  "letter, or is one character")
                                       .arg(entry));
        int key = int(source.rebusTable.key(text, -1));
        if (key < 0) {
            key = int(source.rebusTable.size());
            source.rebusTable.insert(key, text);
        }
        source.rebusMap.insert(index, key);
    }
    return true;
}

// Returns the exit code, so main can print the message and leave in one statement.
int refuse(const QString &text)
{
    std::fprintf(stderr, "kvadrel-mkpuz: %s\n", text.toUtf8().constData());
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3) {
        std::fputs("usage: kvadrel-mkpuz SOURCE.txt OUT.puz\n", stderr);
        return 2;
    }
    const QString sourcePath = args.at(1);
    QFile input(sourcePath);
    if (!input.open(QIODevice::ReadOnly))
        return refuse(QStringLiteral("cannot read %1").arg(sourcePath));

    PuzSource source;
    SourceParser parser;
    if (!parser.parse(QString::fromUtf8(input.readAll()), source)) {
        const QString where = parser.error.line > 0
                                  ? QStringLiteral("%1:%2").arg(sourcePath).arg(parser.error.line)
                                  : sourcePath;
        return refuse(where + QStringLiteral(": ") + parser.error.text);
    }

    // QSaveFile writes to a temporary file and replaces the target at commit(), so a failed write
    // leaves an existing output file as it was.
    QSaveFile output(args.at(2));
    const QByteArray bytes = writePuz(source);
    if (!output.open(QIODevice::WriteOnly) || output.write(bytes) != bytes.size() ||
        !output.commit())
        return refuse(QStringLiteral("cannot write %1").arg(args.at(2)));
    return 0;
}
