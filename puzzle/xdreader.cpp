// SPDX-License-Identifier: GPL-3.0-or-later
#include "puzzle/filelimits.h"
#include "puzzle/grid.h"
#include "puzzle/gridwords.h"
#include "puzzle/plaintext.h"
#include "puzzle/readers.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringList>

namespace {

// Turns the bytes of an xd text puzzle into a Grid. readXd decodes the text and splitSections
// sorts its lines into an XdFile; readSquares then fills the cells from the rows, readClues builds
// the clue list, and finishGrid gets both and gives the final result. Header values supply the
// title texts and also steer how squares are read. The grid must be sized before readSquares runs,
// since that walks rows and cells by the grid's width and height. A refusal can leave the grid
// partly filled.
enum class Section { Metadata, Grid, Clues, Notes, Other };

struct XdFile
{
    QList<std::pair<QString, QString>> header; // key, value, in the file's order
    QStringList rows;
    QStringList clueLines;
    QStringList notes;
};

std::optional<std::pair<QString, QString>> headerLine(const QString &line)
{
    // A key holds no colon, so the first one splits the line: "Title: A: B" gives "title" and "A:
    // B". Keys are lower-cased here, so headerValue must be asked in lower case.
    static const QRegularExpression pattern(QStringLiteral("^([A-Za-z][A-Za-z0-9 _-]*):\\s*(.*)$"));
    const QRegularExpressionMatch match = pattern.match(line);
    if (!match.hasMatch())
        return std::nullopt;
    return std::make_pair(match.captured(1).trimmed().toLower(), match.captured(2).trimmed());
}

Section sectionNamed(const QString &heading)
{
    const QString name = heading.mid(2).trimmed().toLower();
    if (name == QLatin1String("metadata"))
        return Section::Metadata;
    if (name == QLatin1String("grid"))
        return Section::Grid;
    if (name == QLatin1String("clues"))
        return Section::Clues;
    if (name == QLatin1String("notes"))
        return Section::Notes;
    return Section::Other;
}

void addLine(XdFile &file, Section section, const QString &line)
{
    switch (section) {
    case Section::Metadata:
        if (const auto entry = headerLine(line))
            file.header.append(*entry);
        break;
    case Section::Grid:
        if (!line.trimmed().isEmpty())
            file.rows.append(line.trimmed());
        break;
    case Section::Clues:
        if (!line.trimmed().isEmpty())
            file.clueLines.append(line.trimmed());
        break;
    case Section::Notes:
        // Kept untrimmed and with blank lines, unlike rows and clues, so that paragraphs survive
        // until readXd joins them.
        file.notes.append(line);
        break;
    case Section::Other:
        break;
    }
}

const QRegularExpression &cluePattern()
{
    static const QRegularExpression pattern(QStringLiteral("^\\s*([AD])(\\d+)\\.\\s*(.*)$"));
    return pattern;
}

bool isClueLine(const QString &line)
{
    return cluePattern().match(line).hasMatch();
}

// The sections either under "## " headings or, in the plain layout, one after the other
// with blank lines between them: header lines, the grid, the clues, then notes.
XdFile splitSections(const QStringList &lines)
{
    XdFile file;
    const bool headed = std::any_of(lines.cbegin(), lines.cend(),
                                    [](const QString &line) { return line.startsWith(u"## "); });
    // With headings, lines before the first one fall under Other and are dropped.
    Section section = headed ? Section::Other : Section::Metadata;
    bool blankSeen = false;
    for (const QString &line : lines) {
        if (headed) {
            if (line.startsWith(u"## "))
                section = sectionNamed(line);
            else
                addLine(file, section, line);
            continue;
        }
        const bool blank = line.trimmed().isEmpty();
        // The section changes before addLine runs, so the first line that is no header becomes the
        // first grid row. Blank lines among the clues don't end them; a line that is no clue
        // starts the notes only after a blank. Directly below a clue it stays a clue line, and
        // readClues refuses the file.
        if (section == Section::Metadata && !blank && !headerLine(line))
            section = Section::Grid;
        else if (section == Section::Grid && blank)
            section = Section::Clues;
        else if (section == Section::Clues && blankSeen && !blank && !isClueLine(line))
            section = Section::Notes;
        // Set after the tests above, which need to know about the line before this one.
        blankSeen = blank;
        addLine(file, section, line);
    }
    return file;
}

QString headerValue(const XdFile &file, const char *key)
{
    for (const auto &[name, value] : file.header) {
        if (name == QLatin1String(key))
            return value;
    }
    return {};
}

// "Rebus: 1=STAR 2=MOON": the character in the grid and the letters it stands for.
QHash<QChar, QString> rebusTable(const QString &definitions)
{
    QHash<QChar, QString> table;
    for (const QString &definition : definitions.split(u' ', Qt::SkipEmptyParts)) {
        const qsizetype equals = definition.indexOf(u'=');
        // "1=STAR" maps '1' to "STAR"; "1=" and "12=AB" are skipped. Upper-casing comes before the
        // cut because it can lengthen a text. A repeated character takes its last definition.
        if (equals == 1 && definition.size() > 2)
            table.insert(definition.at(0), definition.mid(2).toUpper().left(maxSquareLetters));
    }
    return table;
}

bool readSquares(const XdFile &file, Grid &grid)
{
    const QHash<QChar, QString> rebus = rebusTable(headerValue(file, "rebus"));
    const bool shaded = headerValue(file, "special").toLower() == QLatin1String("shaded");
    for (int y = 0; y < grid.height; ++y) {
        const QString &row = file.rows.at(y);
        // Equal lengths keep row.at(x) in range; one uneven row refuses the file.
        if (row.size() != grid.width)
            return false;
        for (int x = 0; x < grid.width; ++x) {
            const QChar ch = row.at(x);
            Cell &square = grid.cell(x, y);
            if (ch == u'#' || ch == u'.')
                continue;
            if (ch == u'_') {
                square.style = NoSquare;
                continue;
            }
            // Looked up before upper-casing, so 'a' and 'A' are different keys. A lower-case key
            // is replaced by its letters and still marked below.
            const auto found = rebus.constFind(ch);
            const QString letters = found != rebus.cend() ? *found : QString(ch.toUpper());
            // A rebus square also keeps its first letter here: 'S' for "STAR".
            square.solution = letters.at(0);
            if (letters.size() > 1)
                square.setSolutionRebus(letters);
            if (ch.isLower()) {
                if (shaded)
                    square.style = Shaded;
                else
                    square.circled = true;
            }
        }
    }
    return true;
}

bool readClues(const XdFile &file, QList<FileClue> &clues)
{
    for (const QString &line : file.clueLines) {
        const QRegularExpressionMatch match = cluePattern().match(line);
        if (!match.hasMatch())
            return false;
        FileClue clue;
        clue.across = match.captured(1) == u'A';
        bool ok = false;
        // The pattern admits only digits, so this fails just for a number too large for an int.
        clue.number = match.captured(2).toInt(&ok);
        if (!ok)
            return false;
        // The answer after the last " ~ " is in the grid already.
        QString text = match.captured(3);
        // The last separator counts, so "A1. This ~ that ~ CAT" keeps "This ~ that" as its clue.
        const qsizetype tilde = text.lastIndexOf(QLatin1String(" ~ "));
        if (tilde >= 0)
            text.truncate(tilde);
        clue.text = plainText(text);
        clues.append(clue);
    }
    return true;
}

} // namespace

LoadError readXd(const QByteArray &data, Grid &grid)
{
    grid.clearGrid();
    if (data.size() > maximumFileSize)
        return LoadError::TooLarge;
    QString text = QString::fromUtf8(data);
    text.remove(u'\r');
    const XdFile file = splitSections(text.split(u'\n'));
    if (file.rows.isEmpty())
        return LoadError::InvalidSize;
    // Only the first row's width is checked, as readSquares holds the others to it. Both limits
    // come before the multiplication that sizes the cells.
    if (file.rows.size() > maximumSide || file.rows.first().size() > maximumSide)
        return LoadError::InvalidSize;
    grid.width = int(file.rows.first().size());
    grid.height = int(file.rows.size());
    grid.cells.resize(grid.width * grid.height);
    if (!readSquares(file, grid))
        return LoadError::InvalidContent;
    QList<FileClue> clues;
    if (!readClues(file, clues))
        return LoadError::InvalidContent;

    // Always three lines: a missing header leaves its line empty, so the others keep their places.
    grid.info = plainText(headerValue(file, "title")) + u'\n' +
                plainText(headerValue(file, "author")) + u'\n' +
                plainText(headerValue(file, "copyright"));
    QStringList notes;
    if (!headerValue(file, "notes").isEmpty())
        notes << plainText(headerValue(file, "notes"));
    const QString after = plainText(file.notes.join(u'\n'));
    if (!after.isEmpty())
        notes << after;
    grid.notes = notes.join(QStringLiteral("\n\n"));
    return finishGrid(grid, clues);
}
