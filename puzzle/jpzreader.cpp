// SPDX-License-Identifier: GPL-3.0-or-later
#include "puzzle/filelimits.h"
#include "puzzle/grid.h"
#include "puzzle/gridwords.h"
#include "puzzle/plaintext.h"
#include "puzzle/readers.h"
#include "puzzle/ziparchive.h"

#include <QHash>
#include <QSet>
#include <QXmlStreamReader>

namespace {

// Reads a crossword from XML, plain or inside a zip archive, and hands it to finishGrid. JpzParser
// streams through the elements, keeping the path of open ones so that each is understood by its
// parent. Squares go straight into the grid, while words, clues and titles collect in a JpzFile.
// Only after parsing does fileClues join each clue to its word's start square, so clues and words
// may come in either order. The grid element must precede its cells and the word squares, since
// these are checked against its size.
struct WordStart
{
    // 0-based; -1 as long as no square of the word is known.
    int x = -1;
    int y = -1;
    bool across = true;
};

struct JpzClue
{
    // The id of the word element that the clue belongs to; empty when it names none.
    QString word;
    int number = -1;
    QString text;
    QString enumeration;
    bool across = true; // from the heading of its list, where its word says nothing
};

struct JpzFile
{
    // Both flags must be set by the end of the file. puzzleSeen also opens the way for the other
    // elements, which are ignored before it.
    bool puzzleSeen = false;
    bool gridSeen = false;
    QString title, creator, copyright, description;
    QHash<QString, WordStart> words;
    QList<JpzClue> clues;
};

// Serves one document. It writes into the caller's grid through a reference, so the grid has to
// outlive it.
class JpzParser
{
public:
    JpzParser(const QByteArray &xml, Grid &grid) : reader(xml), grid(grid) {}

    LoadError parse(JpzFile &file)
    {
        while (!reader.atEnd()) {
            const QXmlStreamReader::TokenType token = reader.readNext();
            // Declarations and unresolved entities end the reading at once.
            if (token == QXmlStreamReader::DTD || token == QXmlStreamReader::EntityReference)
                return LoadError::Declarations;
            if (token == QXmlStreamReader::EndElement) {
                path.removeLast();
                continue;
            }
            if (token != QXmlStreamReader::StartElement)
                continue;
            // The name goes on the path before element() runs, so there path.last() is the element
            // itself and parent() the one around it. Each push is matched by a removeLast() at the
            // end tag, here or in text().
            path.append(reader.name().toString());
            if (path.size() > maximumNesting)
                return LoadError::TooLarge;
            const LoadError error = element(file);
            if (error != LoadError::None)
                return error;
        }
        // The loop also ends on broken or cut-off XML, and only hasError() tells that from a
        // proper end.
        if (reader.hasError())
            return LoadError::Malformed;
        if (!file.puzzleSeen || !file.gridSeen)
            return LoadError::Malformed;
        return LoadError::None;
    }

private:
    QString parent(int up = 1) const
    {
        // With the path a, b, c, parent() is b and parent(2) is a. Beyond the root it is an empty
        // string, which matches no element name.
        return path.size() > up ? path.at(path.size() - 1 - up) : QString();
    }

    QString attribute(const char *name) const
    {
        return reader.attributes().value(QLatin1String(name)).toString();
    }

    bool flag(const char *name) const { return attribute(name) == QLatin1String("true"); }

    // The element's text with its child elements' tags left out ("<br/>" a new line),
    // read up to its end; its end is taken off the path here.
    std::optional<QString> text()
    {
        QString collected;
        int depth = 1;
        while (!reader.atEnd()) {
            const QXmlStreamReader::TokenType token = reader.readNext();
            if (token == QXmlStreamReader::StartElement) {
                // Child elements are counted in depth and not put on the path, so the nesting
                // limit is tested on the sum of both.
                if (path.size() + depth++ > maximumNesting)
                    return std::nullopt;
                if (reader.name() == QLatin1String("br"))
                    collected += u'\n';
            } else if (token == QXmlStreamReader::EndElement && --depth == 0) {
                // The end tag is consumed here and parse() will not see it, so the path must be
                // shortened now. Otherwise later elements would be given the wrong parents.
                path.removeLast();
                return plainText(collected);
            } else if (token == QXmlStreamReader::Characters) {
                collected += reader.text();
            } else if (token == QXmlStreamReader::EntityReference ||
                       token == QXmlStreamReader::DTD) {
                return std::nullopt;
            }
        }
        return std::nullopt;
    }

    // Chooses by name and parent, because names such as "title" occur in more than one place.
    // Unknown elements return None and their children are still visited, so wrappers do no harm.
    LoadError element(JpzFile &file)
    {
        const QString name = path.last();
        if (name == QLatin1String("rectangular-puzzle")) {
            // The puzzle must sit directly under one of the two known root elements.
            const QString root = path.first();
            if (path.size() != 2 || (root != QLatin1String("crossword-compiler") &&
                                     root != QLatin1String("crossword-compiler-applet")))
                return LoadError::Malformed;
            file.puzzleSeen = true;
            return LoadError::None;
        }
        if (!file.puzzleSeen)
            return LoadError::None;
        if (parent() == QLatin1String("metadata")) {
            QString *field = name == QLatin1String("title")         ? &file.title
                             : name == QLatin1String("creator")     ? &file.creator
                             : name == QLatin1String("copyright")   ? &file.copyright
                             : name == QLatin1String("description") ? &file.description
                                                                    : nullptr;
            // Leaving without calling text() is fine: parse() then walks through the element as
            // usual.
            if (!field)
                return LoadError::None;
            const std::optional<QString> value = text();
            // hasError() picks out broken XML from the cases where text() itself gave up, such as
            // nesting past the limit.
            if (!value)
                return reader.hasError() ? LoadError::Malformed : LoadError::TooLarge;
            *field = *value;
            return LoadError::None;
        }
        if (name == QLatin1String("grid") && parent() == QLatin1String("crossword"))
            return startGrid(file);
        if (name == QLatin1String("cell") && parent() == QLatin1String("grid"))
            return readCell();
        if (name == QLatin1String("word") && parent() == QLatin1String("crossword"))
            return startWord(file);
        if (name == QLatin1String("cells") && parent() == QLatin1String("word"))
            return wordCell(file);
        // Each list starts out as across, so the heading of the list before does not carry over to
        // one without a title.
        if (name == QLatin1String("clues"))
            clueAcross = true;
        if (name == QLatin1String("title") && parent() == QLatin1String("clues")) {
            const std::optional<QString> heading = text();
            if (!heading)
                return reader.hasError() ? LoadError::Malformed : LoadError::TooLarge;
            // Any heading without "down" in it counts as across.
            clueAcross = !heading->contains(QLatin1String("down"), Qt::CaseInsensitive);
            return LoadError::None;
        }
        if (name == QLatin1String("clue") && parent() == QLatin1String("clues"))
            return readClue(file);
        return LoadError::None;
    }

    LoadError startGrid(JpzFile &file)
    {
        // A second grid would resize the squares already read, so it is refused.
        if (file.gridSeen)
            return LoadError::InvalidContent;
        bool wide = false;
        bool high = false;
        const int width = attribute("width").toInt(&wide);
        const int height = attribute("height").toInt(&high);
        if (!wide || !high || width < 1 || height < 1 || width > maximumSide ||
            height > maximumSide)
            return LoadError::InvalidSize;
        grid.width = width;
        grid.height = height;
        grid.cells.resize(width * height);
        // A position without a cell element is no square.
        for (Cell &square : grid.cells)
            square.style = NoSquare;
        file.gridSeen = true;
        return LoadError::None;
    }

    // The square named by 1-based x and y attributes, null when outside the grid.
    Cell *squareAt(const QString &xText, const QString &yText, int *x = nullptr, int *y = nullptr)
    {
        bool okX = false;
        bool okY = false;
        // The file counts from 1 and the grid from 0: "1" becomes 0, and "0" becomes -1, which
        // contains() rejects.
        const int column = xText.toInt(&okX) - 1;
        const int row = yText.toInt(&okY) - 1;
        if (!okX || !okY || !grid.contains(column, row))
            return nullptr;
        if (x)
            *x = column;
        if (y)
            *y = row;
        return &grid.cell(column, row);
    }

    LoadError readCell()
    {
        // The square is reset before its attributes are read. This takes away the NoSquare set by
        // startGrid, and a repeated cell element replaces the earlier one entirely.
        Cell *square = squareAt(attribute("x"), attribute("y"));
        if (!square)
            return LoadError::InvalidContent;
        *square = Cell();
        const QString type = attribute("type");
        if (type == QLatin1String("block"))
            return LoadError::None;
        if (type == QLatin1String("void")) {
            square->style = NoSquare;
            return LoadError::None;
        }
        // Each square that is neither block nor void needs a solution.
        const QString solution = attribute("solution").trimmed().toUpper();
        if (solution.isEmpty())
            return LoadError::InvalidContent;
        square->solution = solution.at(0);
        if (solution.size() > 1)
            square->setSolutionRebus(solution.left(maxSquareLetters));
        // A missing or unreadable number gives 0 and leaves the square without one.
        const int number = attribute("number").toInt();
        if (number > 0 && number <= 0xffff)
            square->number = quint16(number);
        square->circled = attribute("background-shape") == QLatin1String("circle");
        quint8 style = 0;
        if (flag("top-bar"))
            style |= BarTop;
        if (flag("left-bar"))
            style |= BarLeft;
        if (flag("bottom-bar"))
            style |= BarBottom;
        if (flag("right-bar"))
            style |= BarRight;
        // White is the plain background and does not count as shading. Lower case lets "#FFFFFF"
        // match too.
        const QString colour = attribute("background-color").toLower();
        if (!colour.isEmpty() && colour != QLatin1String("#ffffff") &&
            colour != QLatin1String("white"))
            style |= Shaded;
        square->style = style;
        const QString entry = attribute("solve-state").trimmed().toUpper();
        if (!entry.isEmpty())
            square->setEntry(entry.left(maxSquareLetters));
        return LoadError::None;
    }

    // "3" or "3-7": the first position and whether it is a range.
    static std::pair<QString, bool> first(const QString &range)
    {
        const qsizetype dash = range.indexOf(u'-');
        return {dash < 0 ? range : range.left(dash), dash >= 0};
    }

    LoadError startWord(JpzFile &file)
    {
        // Remembered for the cells elements inside this word, which do not repeat the id.
        currentWord = attribute("id");
        WordStart start;
        const auto [x, xRange] = first(attribute("x"));
        const auto [y, yRange] = first(attribute("y"));
        // x "3-7" with y "2" is an across word from (2, 1), and x "3" with y "2-6" a down word
        // from the same square. Without any range it counts as across. If no valid square is
        // given, start keeps its -1 and the cells elements may supply it.
        if (!x.isEmpty() && squareAt(x, y, &start.x, &start.y))
            start.across = xRange || !yRange;
        file.words.insert(currentWord, start);
        return LoadError::None;
    }

    LoadError wordCell(JpzFile &file)
    {
        WordStart &start = file.words[currentWord];
        int x = -1;
        int y = -1;
        const auto [xText, xRange] = first(attribute("x"));
        const auto [yText, yRange] = first(attribute("y"));
        if (!squareAt(xText, yText, &x, &y))
            return LoadError::InvalidContent;
        // For a word without a position of its own the first square becomes the start, its
        // direction provisional unless it holds a range. If (3, 1) is followed by (3, 2), the rows
        // differ and the word turns out to run down.
        if (start.x < 0) {
            start.x = x;
            start.y = y;
            start.across = xRange || !yRange;
        } else if (!started.contains(currentWord)) {
            // The second square says which way the word runs.
            start.across = y == start.y;
            started.insert(currentWord);
        }
        return LoadError::None;
    }

    LoadError readClue(JpzFile &file)
    {
        JpzClue clue;
        clue.word = attribute("word");
        bool ok = false;
        clue.number = attribute("number").toInt(&ok);
        // toInt() gives 0 on failure, but finishGrid knows a missing number by -1.
        if (!ok)
            clue.number = -1;
        clue.enumeration = attribute("format");
        clue.across = clueAcross;
        // The attributes have to be read before text(), which moves the reader on past this
        // element.
        const std::optional<QString> value = text();
        if (!value)
            return reader.hasError() ? LoadError::Malformed : LoadError::TooLarge;
        clue.text = *value;
        file.clues.append(clue);
        return LoadError::None;
    }

    QXmlStreamReader reader;
    Grid &grid;
    QStringList path; // the open elements' local names, outermost first
    QString currentWord;
    QSet<QString> started;
    bool clueAcross = true;
};

QList<FileClue> fileClues(const JpzFile &file)
{
    QList<FileClue> clues;
    for (const JpzClue &clue : file.clues) {
        FileClue given;
        given.text = withEnumeration(clue.text, plainText(clue.enumeration));
        const auto word = file.words.constFind(clue.word);
        // The word's start square is preferred over the clue's number and list heading. An unknown
        // id, or a word whose squares were never given, falls back to those two, and with number
        // -1 the clue goes to the next free word of its direction.
        if (word != file.words.cend() && word->x >= 0) {
            given.x = word->x;
            given.y = word->y;
            given.across = word->across;
        } else {
            given.number = clue.number;
            given.across = clue.across;
        }
        clues.append(given);
    }
    return clues;
}

} // namespace

LoadError readJpz(const QByteArray &data, Grid &grid)
{
    grid.clearGrid();
    if (data.size() > maximumFileSize)
        return LoadError::TooLarge;
    QByteArray xml = data;
    if (isZipArchive(data)) {
        bool tooLarge = false;
        // The size limit is passed on for the unpacked entry, since the check above saw only the
        // packed size.
        const std::optional<QByteArray> entry = zipPuzzleEntry(data, maximumFileSize, tooLarge);
        if (tooLarge)
            return LoadError::TooLarge;
        if (!entry)
            return LoadError::Malformed;
        xml = *entry;
    }
    JpzFile file;
    JpzParser parser(xml, grid);
    const LoadError error = parser.parse(file);
    if (error != LoadError::None)
        return error;
    grid.info = file.title + u'\n' + file.creator + u'\n' + file.copyright;
    grid.notes = file.description;
    return finishGrid(grid, fileClues(file));
}
