// SPDX-License-Identifier: GPL-3.0-or-later
#include "puzzle/filelimits.h"
#include "puzzle/grid.h"
#include "puzzle/gridwords.h"
#include "puzzle/plaintext.h"
#include "puzzle/readers.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <optional>

namespace {

// The deepest nesting of arrays and objects, strings skipped; counted before parsing, so
// that a deeply nested file costs no more than its bytes.
int jsonDepth(QByteArrayView json)
{
    // One pass over the raw bytes. It doesn't check that brackets match, which is left to the JSON
    // parser; only the deepest level counts here.
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    for (qsizetype i = 0; i < json.size(); ++i) {
        const char byte = json.at(i);
        if (inString) {
            // A backslash takes the next byte with it, so an escaped quote does not end the string
            // and brackets after it are still skipped.
            if (byte == '\\')
                ++i;
            else if (byte == '"')
                inString = false;
        } else if (byte == '"') {
            inString = true;
        } else if (byte == '[' || byte == '{') {
            deepest = qMax(deepest, ++depth);
        } else if (byte == ']' || byte == '}') {
            --depth;
        }
    }
    return deepest;
}

// The JSON inside "ipuz(...)", as older files were published; the bytes themselves otherwise.
QByteArrayView unwrapped(QByteArrayView data)
{
    QByteArrayView text = data.trimmed();
    if (text.startsWith("ipuz(") && text.endsWith(')'))
        return text.sliced(5, text.size() - 6).trimmed();
    // Five bytes go at the front and two at the end: "ipuz({});" has 9 bytes, and the 2 from
    // position 5 on are "{}".
    if (text.startsWith("ipuz(") && text.endsWith(");"))
        return text.sliced(5, text.size() - 7).trimmed();
    return text;
}

// Lets numbers and strings be compared as text, so 12 and "12" read alike. A number that is not
// whole becomes "0", and other kinds of value give an empty string.
QString textOf(const QJsonValue &value)
{
    if (value.isString())
        return value.toString();
    if (value.isDouble())
        return QString::number(value.toInteger());
    return {};
}

// The cell's value, from an object's "cell" where it is one.
QJsonValue cellValue(const QJsonValue &value)
{
    return value.isObject() ? value.toObject().value(QLatin1String("cell")) : value;
}

// Files may declare a marker as 0 and use "0" in the grid, or the other way round. The test for an
// empty text keeps null, objects and arrays, which all read as empty, from matching each other
// that way.
bool sameValue(const QJsonValue &value, const QJsonValue &declared)
{
    return value == declared || (!textOf(value).isEmpty() && textOf(value) == textOf(declared));
}

// A plain value has no style object: toObject() then yields an empty one and the result is 0.
// "barred" lists sides by letter, so "TL" sets BarTop and BarLeft. The presence of a "color" is
// enough to shade the square, whatever the colour is.
quint8 styleBits(const QJsonValue &value)
{
    const QJsonObject style = value.toObject().value(QLatin1String("style")).toObject();
    quint8 bits = 0;
    const QString barred = style.value(QLatin1String("barred")).toString();
    if (barred.contains(u'T'))
        bits |= BarTop;
    if (barred.contains(u'L'))
        bits |= BarLeft;
    if (barred.contains(u'B'))
        bits |= BarBottom;
    if (barred.contains(u'R'))
        bits |= BarRight;
    if (style.contains(QLatin1String("color")) || style.value(QLatin1String("highlight")).toBool())
        bits |= Shaded;
    return bits;
}

bool circledStyle(const QJsonValue &value)
{
    const QJsonObject style = value.toObject().value(QLatin1String("style")).toObject();
    return style.value(QLatin1String("shapebg")).toString() == QLatin1String("circle");
}

// A solution or saved entry: a letter, a rebus text, or an object's "value".
QString letters(const QJsonValue &value)
{
    if (value.isObject())
        return textOf(value.toObject().value(QLatin1String("value")));
    return textOf(value);
}

// Takes the row first, then the column. A missing row or column gives an undefined value instead
// of failing.
QJsonValue at(const QJsonValue &rows, int x, int y)
{
    return rows.toArray().at(y).toArray().at(x);
}

// The rows must match the grid exactly, neither short nor long. readSquares insists on this for
// the puzzle and the solution, but only skips the saved entries when they don't fit.
bool fitsGrid(const QJsonValue &rows, const Grid &grid)
{
    if (!rows.isArray() || rows.toArray().size() != grid.height)
        return false;
    for (const QJsonValue &row : rows.toArray()) {
        if (!row.isArray() || row.toArray().size() != grid.width)
            return false;
    }
    return true;
}

bool readSquares(const QJsonObject &file, Grid &grid)
{
    // "#" stands for a block unless the file declares another marker.
    const QJsonValue block = file.contains(QLatin1String("block"))
                                 ? file.value(QLatin1String("block"))
                                 : QJsonValue(QStringLiteral("#"));
    const bool emptyDeclared = file.contains(QLatin1String("empty"));
    const QJsonValue empty = file.value(QLatin1String("empty"));
    const QJsonValue puzzle = file.value(QLatin1String("puzzle"));
    const QJsonValue solution = file.value(QLatin1String("solution"));
    const QJsonValue saved = file.value(QLatin1String("saved"));
    if (!fitsGrid(puzzle, grid) || !fitsGrid(solution, grid))
        return false;
    const bool withSaved = fitsGrid(saved, grid);
    for (int y = 0; y < grid.height; ++y) {
        for (int x = 0; x < grid.width; ++x) {
            Cell &square = grid.cell(x, y);
            const QJsonValue given = at(puzzle, x, y);
            const QJsonValue value = cellValue(given);
            // Null marks a position that is no part of the puzzle. It is told apart from a block,
            // which leaves the square as it was created.
            if (value.isNull() || value.isUndefined()) {
                square.style = NoSquare;
                continue;
            }
            if (sameValue(value, block))
                continue;
            square.style = styleBits(given);
            square.circled = circledStyle(given);
            // Without a declared marker 0 means empty, which the test for number > 0 would drop
            // anyway. The flag matters when the declared marker itself reads as a positive number,
            // which must not become a clue number.
            const bool isEmpty = emptyDeclared ? sameValue(value, empty) : textOf(value) == u'0';
            bool numbered = false;
            const int number = textOf(value).toInt(&numbered);
            if (!isEmpty && numbered && number > 0 && number <= 0xffff)
                square.number = quint16(number);
            // Each open square needs an answer. A block marker here means that puzzle and solution
            // disagree, and a space is refused because ' ' as solution stands for a blocked
            // square.
            const QString answer = letters(at(solution, x, y)).toUpper();
            if (answer.isEmpty() || answer == textOf(block) || answer.contains(u' '))
                return false;
            square.solution = answer.at(0);
            // The first letter is kept as the plain solution even for a rebus; the full text, cut
            // to maxSquareLetters, is stored beside it.
            if (answer.size() > 1)
                square.setSolutionRebus(answer.left(maxSquareLetters));
            if (withSaved) {
                const QString entry = letters(at(saved, x, y)).toUpper();
                // Blocks, the empty marker and "0" are not entries of the solver. If no marker is
                // declared, textOf(empty) is an empty string, so a blank saved value is skipped as
                // well.
                if (entry != textOf(block) && entry != textOf(empty) && entry != u'0')
                    square.setEntry(entry.left(maxSquareLetters));
            }
        }
    }
    return true;
}

// "Across", "Down" and "Across:Label" are directions; other lists are not read.
std::optional<bool> direction(const QString &name)
{
    // "Across:Theme" is cut at the colon to "Across"; a name without a colon stays whole.
    const QString first = name.section(u':', 0, 0).trimmed();
    if (first.compare(QLatin1String("Across"), Qt::CaseInsensitive) == 0)
        return true;
    if (first.compare(QLatin1String("Down"), Qt::CaseInsensitive) == 0)
        return false;
    return std::nullopt;
}

bool readClues(const QJsonObject &file, QList<FileClue> &clues)
{
    const QJsonObject lists = file.value(QLatin1String("clues")).toObject();
    // QJsonObject goes through its keys in sorted order, not in that of the file. Clues without
    // numbers are dealt out to words in the order they are appended here.
    for (auto list = lists.begin(); list != lists.end(); ++list) {
        const std::optional<bool> across = direction(list.key());
        if (!across)
            continue;
        for (const QJsonValue &entry : list.value().toArray()) {
            FileClue clue;
            clue.across = *across;
            QString text;
            // Undefined means that the clue gives no number, so clue.number stays -1 and
            // finishGrid picks the next free word. A number that is present but unreadable, such
            // as null, fails the file instead.
            QJsonValue number(QJsonValue::Undefined);
            QString enumeration;
            if (entry.isString()) {
                text = entry.toString();
            } else if (entry.isArray()) {
                // An array is read as number, then text. Items it lacks come back undefined.
                number = entry.toArray().at(0);
                text = textOf(entry.toArray().at(1));
            } else if (entry.isObject()) {
                const QJsonObject object = entry.toObject();
                number = object.value(QLatin1String("number"));
                text = textOf(object.value(QLatin1String("clue")));
                enumeration = textOf(object.value(QLatin1String("enumeration")));
            } else {
                return false;
            }
            if (!number.isUndefined()) {
                // A clue over linked words ("1/5", "1-3") belongs to the first of them.
                static const QRegularExpression leading(QStringLiteral("^\\s*(\\d{1,9})"));
                // At most nine digits are taken, so the value always fits an int. "1/5" gives 1.
                const QRegularExpressionMatch digits = leading.match(textOf(number));
                if (!digits.hasMatch())
                    return false;
                clue.number = digits.captured(1).toInt();
            }
            clue.text = withEnumeration(plainText(text), plainText(enumeration));
            clues.append(clue);
        }
    }
    return true;
}

QString fileText(const QJsonObject &file, const char *key)
{
    return plainText(textOf(file.value(QLatin1String(key))));
}

bool isCrossword(const QJsonObject &file)
{
    // A file that names no kind is taken for a crossword.
    const QJsonArray kinds = file.value(QLatin1String("kind")).toArray();
    // A "kind" that is not an array also reads as empty here and is accepted.
    if (kinds.isEmpty())
        return true;
    for (const QJsonValue &kind : kinds) {
        if (kind.toString().contains(QLatin1String("crossword"), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

} // namespace

// Size and nesting are checked before the parser runs, and the dimensions before the cells are
// allocated. Squares must be read before finishGrid, which finds the words from them and then
// places the clues. An error after the dimensions leaves the grid partly filled.
LoadError readIpuz(const QByteArray &data, Grid &grid)
{
    grid.clearGrid();
    if (data.size() > maximumFileSize)
        return LoadError::TooLarge;
    const QByteArrayView json = unwrapped(data);
    if (jsonDepth(json) > maximumNesting)
        return LoadError::TooLarge;
    QJsonParseError parsed;
    const QJsonDocument document = QJsonDocument::fromJson(json.toByteArray(), &parsed);
    if (parsed.error != QJsonParseError::NoError || !document.isObject())
        return LoadError::Malformed;
    const QJsonObject file = document.object();
    if (!isCrossword(file))
        return LoadError::Malformed;
    const QJsonObject dimensions = file.value(QLatin1String("dimensions")).toObject();
    // A missing or non-numeric side becomes 0 and is refused below. The limits are tested on 64
    // bits, before the narrowing to int.
    const qint64 width = dimensions.value(QLatin1String("width")).toInteger();
    const qint64 height = dimensions.value(QLatin1String("height")).toInteger();
    if (width < 1 || height < 1 || width > maximumSide || height > maximumSide)
        return LoadError::InvalidSize;
    grid.width = int(width);
    grid.height = int(height);
    grid.cells.resize(grid.width * grid.height);
    if (!readSquares(file, grid))
        return LoadError::InvalidContent;
    QList<FileClue> clues;
    if (!readClues(file, clues))
        return LoadError::InvalidContent;

    // Three lines in a fixed order; an absent field leaves its line empty, so the others keep
    // their places.
    grid.info = fileText(file, "title") + u'\n' + fileText(file, "author") + u'\n' +
                fileText(file, "copyright");
    const QString intro = fileText(file, "intro");
    const QString notes = fileText(file, "notes");
    // The blank line goes in only between two texts that both exist.
    grid.notes =
        intro.isEmpty() || notes.isEmpty() ? intro + notes : intro + QStringLiteral("\n\n") + notes;
    return finishGrid(grid, clues);
}
