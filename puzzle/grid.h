// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "puzzle/puztext.h"

#include <QByteArray>
#include <QList>
#include <QSharedData>
#include <QString>

#include <optional>

// The most letters a player may type into one square.
constexpr int maxSquareLetters = 12;

// The texts of a rebus square, kept apart from the square: few squares have any.
struct CellRebus : QSharedData
{
    QString solution;
    QString entry;
};

// How a square looks beyond its letters: bars on its sides (a bar ends a word as a block
// does), a grey shade, or no square at all (background, played like a block).
enum CellStyle : quint8 {
    BarTop = 0x01,
    BarLeft = 0x02,
    BarBottom = 0x04,
    BarRight = 0x08,
    Shaded = 0x10,
    NoSquare = 0x20,
};

// One square of the grid. Small, as a 255 x 255 grid holds 65,025 of them.
struct Cell
{
    qint32 acrossIndex = -1; // index of the across word through the square, -1 for none
    qint32 downIndex = -1;   // index of the down word through the square, -1 for none
    QChar solution = u' ';   // ' ' marks a blocked square
    QChar entry = u' ';      // ' ' while the square is empty; the first letter of a rebus entry
    quint16 number = 0;      // the printed clue number of a square where a word starts, else 0
    bool circled = false;
    quint8 style = 0; // CellStyle bits

    // The whole solution of a rebus square; empty for any other.
    const QString &solutionRebus() const;
    void setSolutionRebus(const QString &text);
    // The whole entry when it holds more than one letter, else empty.
    const QString &entryRebus() const;
    // Either rebus text may be set: for a quick look over every square of a grid.
    bool mayHaveRebus() const { return rebus.constData() != nullptr; }

    // The square's texts: a rebus text whole, otherwise the one letter (' ' when empty).
    QString solutionText() const;
    QString entryText() const;
    // Every entry goes through these, so that entry and entryRebus never disagree.
    void setEntry(QChar letter);
    // "" empties the square; more than one letter makes a rebus entry.
    void setEntry(const QString &text);
    // The entry counts: its letter equals the solution letter (for a rebus square that is the
    // rebus text's first letter, for players who can type one letter only), or the whole entry
    // equals the rebus text (also a rebus text of one character).
    bool isRight() const;

private:
    // Null for a square without rebus texts.
    QSharedDataPointer<CellRebus> rebus;
    void dropEmptyRebus();
};

// The marks the solving aids leave on a square, as bits (the first three as a .puz stores
// them): pencilled letter, once checked wrong, checked wrong now, answer revealed.
enum SquareMark : quint8 {
    MarkPencil = 0x01,
    MarkWasWrong = 0x10,
    MarkWrong = 0x20,
    MarkRevealed = 0x40,
};
constexpr quint8 allSquareMarks = MarkPencil | MarkWasWrong | MarkWrong | MarkRevealed;

// One straight run of squares. Its answer is in the squares' solutions (Grid::answer) and
// its clue in the grid's clue texts (Grid::clue).
struct Word
{
    qint16 x = 0;
    qint16 y = 0;
    bool across = true; // false: the word runs downwards
    qint16 length = 0;  // the squares of its answer
    qint32 number = 0;  // the printed clue number; for a puzzle without them, index + 1
    // Where its clue lies in Grid::clueBytes.
    qint32 clueStart = 0;
    qint32 clueSize = 0;
};

// The puzzle data: squares, words and description. Plain data so that readers,
// the progress string and the fuzz targets work on it without any widget.
struct Grid
{
    int width = 0;
    int height = 0;
    int numWords = 0;
    QList<Cell> cells; // row-major: the square (x, y) is cells[y * width + x]
    QList<Word> words;
    // The bytes that hold every clue's text as the file stores it, in clueEncoding: one
    // allocation for all. A .puz grid keeps the file's own bytes here, shared, not copied.
    QByteArray clueBytes;
    PuzEncoding clueEncoding = PuzEncoding::Utf8;
    QString info;
    QString notes;            // the puzzle's notepad; empty when it has none
    bool numbered = false;    // the words carry printed clue numbers (.puz)
    // Arrow-words: for each word, the square (y * width + x) that holds its clue, -1 when
    // that lies outside the grid.
    QList<int> clueSquares;
    bool diagramless = false; // the player is meant to find the blocks
    // A locked puzzle keeps its solution scrambled until unlocked with its four-digit key.
    bool locked = false;
    quint16 scrambledChecksum = 0; // checksum of the real solution letters, to test a key
    int unlockKey = -1;            // the key that unlocked it, -1 when never locked or still locked
    // The squares' SquareMark bits, one byte a square like cells; empty until a solving aid
    // marks one, so that a puzzle played without them pays nothing for them.
    QByteArray marks;
    int elapsedSeconds = 0; // the solving time so far, 0 when none

    Cell &cell(int x, int y) { return cells[y * width + x]; }
    const Cell &cell(int x, int y) const { return cells[y * width + x]; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }

    // Back to the empty 0 x 0 model.
    void clearGrid();

    // The word's answer: the solution letters of its squares.
    QString answer(int word) const;
    QString clue(int word) const;
    // Gives the word a new clue (for grids not read from a file).
    void setClue(int word, const QString &text);

    QString getText(int word) const;
    void setText(int word, const QString &text);
    int getCharNum(int x, int y, int word) const;
    bool solvedPuzzle() const;
    // The same, looked for from the square `from` on and round to it: a square found wrong is
    // left in `from`, where the next check starts. Checked after each letter, this costs the
    // squares put right since the last check, not the grid.
    bool solvedPuzzle(qsizetype &from) const;
    // True when some square has a rebus solution: only then may a square take several letters.
    bool hasRebus() const;

    // A word's entries with each multi-letter square as a bracketed group: "C[STAR]T".
    QString wordEntry(int word) const;
    // Writes that form back: a "[...]" group fills one square, any other character one
    // square; squares beyond the text keep their entries.
    void setWordEntry(int word, const QString &text);

    // A square's marks, 0 when it has none.
    quint8 marksAt(qsizetype square) const
    {
        return square < marks.size() ? quint8(marks.at(square)) : quint8(0);
    }
    void setMarks(qsizetype square, quint8 bits);

    // The progress string: one character per square ('.' for an empty one), a comma,
    // then the current word's index; then, only when there are any, the multi-letter
    // entries (";r<square>=<percent-encoded text>"), the unlock key (";key=NNNN"), the
    // squares' marks (";m=<square>:<hex bits>,...") and the solving time (";t=<seconds>").
    QString progressString(int currentWord) const;
    // Applies a progress string that fits this grid (a comma right after its squares and
    // something after that) and returns the word index it names, 0 for a text that is no
    // number; returns nothing, and changes nothing, when it does not fit. The marks become
    // the string's (none when it has no marks field); the time changes only when it has one.
    std::optional<int> applyProgress(const QString &state);

private:
    void applyProgressField(QStringView field);
    void applyMarksField(QStringView list);
    // Walks the squares of a word: calls visit(cell) for each while it returns true.
    template <typename Visit> void forEachSquare(int word, Visit visit) const;
};
