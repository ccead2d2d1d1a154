// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/formatwriters.h"

#include "puzzle/grid.h"
#include "puzzle/gridwords.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QXmlStreamWriter>

#include <zip.h>

namespace {

// Texts go into formats whose readers take markup out: the characters that would read as
// markup are written as references.
QString escaped(const QString &text)
{
    return text.toHtmlEscaped();
}

QString infoLine(const Grid &grid, int line)
{
    return grid.info.section(u'\n', line, line);
}

// Looks at the solution alone, so the writers test NoSquare first to keep missing squares apart
// from blocks.
bool isBlock(const Cell &square)
{
    return square.solution == u' ';
}

} // namespace

// Fills three grids in one pass: the puzzle with its numbers and styles, the solution, and the
// letters entered so far. Every branch of the loop must append to all three rows, or the columns
// after it would no longer line up.
QByteArray writeIpuz(const Grid &grid)
{
    QJsonArray puzzle;
    QJsonArray solution;
    QJsonArray saved;
    for (int y = 0; y < grid.height; ++y) {
        QJsonArray puzzleRow;
        QJsonArray solutionRow;
        QJsonArray savedRow;
        for (int x = 0; x < grid.width; ++x) {
            const Cell &c = grid.cell(x, y);
            if (c.style & NoSquare) {
                // A default QJsonValue is null, which stands for a missing square, as opposed to
                // the "#" of a block.
                puzzleRow.append(QJsonValue());
                solutionRow.append(QJsonValue());
                savedRow.append(QJsonValue());
                continue;
            }
            if (isBlock(c)) {
                puzzleRow.append(QStringLiteral("#"));
                solutionRow.append(QStringLiteral("#"));
                savedRow.append(QStringLiteral("#"));
                continue;
            }
            QJsonObject style;
            if (c.circled)
                style.insert(QStringLiteral("shapebg"), QStringLiteral("circle"));
            if (c.style & Shaded)
                style.insert(QStringLiteral("highlight"), true);
            if (!barSides(c.style).isEmpty())
                style.insert(QStringLiteral("barred"), barSides(c.style));
            const QJsonValue number(int(c.number));
            // A square without style is written as its bare number, 0 if it has none; a styled one
            // needs an object that holds the number under "cell".
            puzzleRow.append(style.isEmpty() ? number
                                             : QJsonObject{{"cell", number}, {"style", style}});
            solutionRow.append(c.solutionText());
            // A blank entry is a space in the grid but an empty string in the file.
            savedRow.append(c.entry == u' ' ? QString() : c.entryText());
        }
        puzzle.append(puzzleRow);
        solution.append(solutionRow);
        saved.append(savedRow);
    }
    QJsonArray across;
    QJsonArray down;
    for (int i = 0; i < grid.numWords; ++i) {
        // Each clue is a pair such as [1, "Feline"], appended to the list for its direction, so
        // both lists keep the order of grid.words.
        const QJsonArray clue{grid.words.at(i).number, escaped(grid.clue(i))};
        (grid.words.at(i).across ? across : down).append(clue);
    }
    // Notes are escaped before their newlines become <br/>; the other way round the breaks
    // themselves would be escaped. QJsonObject sorts its keys, so the order given here does not
    // reach the file.
    const QJsonObject file{
        {"version", "http://ipuz.org/v2"},
        {"kind", QJsonArray{"http://ipuz.org/crossword#1"}},
        {"dimensions", QJsonObject{{"width", grid.width}, {"height", grid.height}}},
        {"title", escaped(infoLine(grid, 0))},
        {"author", escaped(infoLine(grid, 1))},
        {"copyright", escaped(infoLine(grid, 2))},
        {"notes", escaped(grid.notes).replace(u'\n', QStringLiteral("<br/>"))},
        {"puzzle", puzzle},
        {"solution", solution},
        {"saved", saved},
        {"clues", QJsonObject{{"Across", across}, {"Down", down}}},
    };
    return QJsonDocument(file).toJson();
}

// Streams the elements in document order, so an attribute has to be written before its element
// gets any content. Words come before the clues, which refer to them by id.
QByteArray writeJpz(const Grid &grid)
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("crossword-compiler"));
    // The start tag is still open here, so the declaration lands on the root element and covers
    // everything inside it.
    xml.writeDefaultNamespace(QStringLiteral("http://crossword.info/xml/crossword-compiler"));
    xml.writeStartElement(QStringLiteral("rectangular-puzzle"));
    xml.writeStartElement(QStringLiteral("metadata"));
    // The text is escaped twice, here and by the XML writer: & goes out as &amp;amp;, which the
    // XML parser turns into &amp; and the reader's markup step into &.
    xml.writeTextElement(QStringLiteral("title"), escaped(infoLine(grid, 0)));
    xml.writeTextElement(QStringLiteral("creator"), escaped(infoLine(grid, 1)));
    xml.writeTextElement(QStringLiteral("copyright"), escaped(infoLine(grid, 2)));
    // The XML writer escapes the <br/> as well, so a reader meets it as markup within the text and
    // not as a child element.
    xml.writeTextElement(QStringLiteral("description"),
                         escaped(grid.notes).replace(u'\n', QStringLiteral("<br/>")));
    xml.writeEndElement();
    xml.writeStartElement(QStringLiteral("crossword"));
    xml.writeStartElement(QStringLiteral("grid"));
    xml.writeAttribute(QStringLiteral("width"), QString::number(grid.width));
    xml.writeAttribute(QStringLiteral("height"), QString::number(grid.height));
    for (int y = 0; y < grid.height; ++y) {
        for (int x = 0; x < grid.width; ++x) {
            const Cell &c = grid.cell(x, y);
            // No cell element at all: no square.
            if (c.style & NoSquare)
                continue;
            xml.writeStartElement(QStringLiteral("cell"));
            // Coordinates in the file count from 1, those in the grid from 0.
            xml.writeAttribute(QStringLiteral("x"), QString::number(x + 1));
            xml.writeAttribute(QStringLiteral("y"), QString::number(y + 1));
            if (isBlock(c)) {
                xml.writeAttribute(QStringLiteral("type"), QStringLiteral("block"));
                xml.writeEndElement();
                continue;
            }
            xml.writeAttribute(QStringLiteral("solution"), c.solutionText());
            // Number and entry are left out when there is nothing to say, where writeIpuz writes 0
            // and an empty string.
            if (c.number > 0)
                xml.writeAttribute(QStringLiteral("number"), QString::number(c.number));
            if (c.entry != u' ')
                xml.writeAttribute(QStringLiteral("solve-state"), c.entryText());
            if (c.circled)
                xml.writeAttribute(QStringLiteral("background-shape"), QStringLiteral("circle"));
            if (c.style & Shaded)
                xml.writeAttribute(QStringLiteral("background-color"), QStringLiteral("#C0C0C0"));
            // The bars are separate bits, so one square can get several of these attributes.
            for (const auto &[bit, name] :
                 {std::pair{BarTop, "top-bar"}, std::pair{BarLeft, "left-bar"},
                  std::pair{BarBottom, "bottom-bar"}, std::pair{BarRight, "right-bar"}}) {
                if (c.style & bit)
                    xml.writeAttribute(QLatin1String(name), QStringLiteral("true"));
            }
            xml.writeEndElement();
        }
    }
    xml.writeEndElement(); // grid
    for (int i = 0; i < grid.numWords; ++i) {
        const Word &w = grid.words.at(i);
        xml.writeStartElement(QStringLiteral("word"));
        xml.writeAttribute(QStringLiteral("id"), QString::number(i + 1));
        // The last square counted from 1 is start + length - 1 + 1, hence no correction: a down
        // word at x 2, y 0 of length 3 gets x "3" and y "1-3".
        const int lastX = w.across ? w.x + w.length : w.x + 1;
        const int lastY = w.across ? w.y + 1 : w.y + w.length;
        xml.writeAttribute(QStringLiteral("x"),
                           w.across ? QStringLiteral("%1-%2").arg(w.x + 1).arg(lastX)
                                    : QString::number(w.x + 1));
        xml.writeAttribute(QStringLiteral("y"),
                           w.across ? QString::number(w.y + 1)
                                    : QStringLiteral("%1-%2").arg(w.y + 1).arg(lastY));
        xml.writeEndElement();
    }
    for (const bool across : {true, false}) {
        xml.writeStartElement(QStringLiteral("clues"));
        xml.writeStartElement(QStringLiteral("title"));
        xml.writeTextElement(QStringLiteral("b"),
                             across ? QStringLiteral("Across") : QStringLiteral("Down"));
        xml.writeEndElement();
        for (int i = 0; i < grid.numWords; ++i) {
            if (grid.words.at(i).across != across)
                continue;
            xml.writeStartElement(QStringLiteral("clue"));
            // The same i + 1 as the word's id above. It counts through the whole list, not within
            // one direction: for words 1A, 1D, 2D, 3A the across clues refer to 1 and 4.
            xml.writeAttribute(QStringLiteral("word"), QString::number(i + 1));
            xml.writeAttribute(QStringLiteral("number"), QString::number(grid.words.at(i).number));
            xml.writeCharacters(escaped(grid.clue(i)));
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }
    // Also closes the elements still open: crossword, rectangular-puzzle and the root.
    xml.writeEndDocument();
    return bytes;
}

// Builds the rows apart from the header text, because the Rebus line stands above the grid but is
// known only once every square has been visited.
QByteArray writeXd(const Grid &grid)
{
    // Rebus solutions get the digits, then the letters that no square uses.
    QHash<QString, QChar> rebus;
    // Eighteen marks, without # and _, which the rows use for blocks and missing squares.
    const QString marks = QStringLiteral("123456789!@$%^&*+=");
    // One arg() call with all three texts, so that a title containing "%2" is not taken for a
    // placeholder.
    QString text = QStringLiteral("Title: %1\nAuthor: %2\nCopyright: %3\n")
                       .arg(escaped(infoLine(grid, 0)), escaped(infoLine(grid, 1)),
                            escaped(infoLine(grid, 2)));
    QString rows;
    bool shaded = false;
    for (const Cell &c : grid.cells)
        shaded |= bool(c.style & Shaded);
    for (int y = 0; y < grid.height; ++y) {
        for (int x = 0; x < grid.width; ++x) {
            const Cell &c = grid.cell(x, y);
            QChar ch = c.style & NoSquare ? QChar(u'_') : isBlock(c) ? QChar(u'#') : c.solution;
            if (!c.solutionRebus().isEmpty()) {
                // The number of marks handed out is the index of the next one: STAR gets 1, MOON
                // gets 2, and a second STAR finds its 1 again. Once the marks run out, a new rebus
                // falls back to the square's plain solution below.
                if (!rebus.contains(c.solutionRebus()) && rebus.size() < marks.size())
                    rebus.insert(c.solutionRebus(), marks.at(rebus.size()));
                ch = rebus.value(c.solutionRebus(), c.solution);
            }
            // Lower case means circled, unless the "Special: shaded" header makes it mean shaded
            // for the whole file.
            if (c.circled || (c.style & Shaded))
                ch = ch.toLower();
            rows += ch;
        }
        rows += u'\n';
    }
    if (!rebus.isEmpty()) {
        QStringList definitions;
        for (auto it = rebus.cbegin(); it != rebus.cend(); ++it)
            definitions << it.value() + u'=' + it.key();
        // QHash gives its entries in no fixed order; sorting makes the same grid give the same
        // line each time.
        definitions.sort();
        text += QStringLiteral("Rebus: ") + definitions.join(u' ') + u'\n';
    }
    if (shaded)
        text += QStringLiteral("Special: shaded\n");
    // Both the header and the rows end in a newline, so each side of the grid gets two blank
    // lines, which separate the parts of a file without section headings.
    text += QStringLiteral("\n\n") + rows + QStringLiteral("\n\n");
    for (const bool across : {true, false}) {
        for (int i = 0; i < grid.numWords; ++i) {
            const Word &w = grid.words.at(i);
            if (w.across != across)
                continue;
            QString clue = escaped(grid.clue(i));
            // A clue takes exactly one line; a newline inside it would start a line that is no
            // clue.
            clue.replace(u'\n', u' ');
            text += QStringLiteral("%1%2. %3 ~ %4\n")
                        .arg(QChar(across ? u'A' : u'D'))
                        .arg(w.number)
                        .arg(clue, grid.answer(i));
        }
        text += u'\n';
    }
    // With the blank line that closes the down clues, this newline makes two, which sets the notes
    // apart from the clue lines.
    if (!grid.notes.isEmpty())
        text += u'\n' + escaped(grid.notes) + u'\n';
    return text.toUtf8();
}

// Packs the contents as the single entry of a zip archive, built as a file in a temporary
// directory and read back. Gives an empty array on failure, which the caller has to check. The
// directory is declared first, so it is removed last, after the file has been closed.
QByteArray zipSingle(const QByteArray &name, const QByteArray &contents)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("archive.zip"));
    int error = 0;
    zip_t *archive =
        zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive)
        return {};
    // The 0 leaves the buffer with the caller: libzip neither copies nor frees it, so contents
    // must stay alive until zip_close.
    zip_source_t *source =
        zip_source_buffer(archive, contents.constData(), zip_uint64_t(contents.size()), 0);
    // Once added, the source belongs to the archive; only when adding fails must it be freed here.
    if (!source || zip_file_add(archive, name.constData(), source, ZIP_FL_OVERWRITE) < 0) {
        zip_source_free(source);
        zip_discard(archive);
        return {};
    }
    // The archive is written to disk only now, so reading it back has to wait until this succeeds.
    // A failed close leaves the archive open, hence the discard.
    if (zip_close(archive) < 0) {
        zip_discard(archive);
        return {};
    }
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
