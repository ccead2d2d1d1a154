#pragma once

#include <QList>
#include <QString>

#include <optional>

// One square of the grid.
struct Cell
{
    qint32 acrossIndex = -1; // index of the across word through the square, -1 for none
    qint32 downIndex = -1;   // index of the down word through the square, -1 for none
    QChar solution = u' ';   // ' ' marks a blocked square
    QChar entry = u' ';      // ' ' while the square is empty
};

// One straight run of squares with its answer and clue.
struct Word
{
    qint32 x = 0;
    qint32 y = 0;
    bool across = true; // false: the word runs downwards
    QString answer;
    QString clue;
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
    QString info;

    Cell &cell(int x, int y) { return cells[y * width + x]; }
    const Cell &cell(int x, int y) const { return cells[y * width + x]; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }

    // Back to the empty 0 x 0 model.
    void clearGrid();

    QString getText(int word) const;
    void setText(int word, const QString &text);
    int getCharNum(int x, int y, int word) const;
    bool solvedPuzzle() const;

    // The progress string: one character per square ('.' for an empty one), a comma,
    // then the current word's index.
    QString progressString(int currentWord) const;
    // Applies a progress string that fits this grid (a comma right after its squares and
    // something after that) and returns the word index it names, 0 for a text that is no
    // number; returns nothing, and changes nothing, when it does not fit.
    std::optional<int> applyProgress(const QString &state);

private:
    // Walks the squares of a word: calls visit(cell) for each while it returns true.
    template <typename Visit> void forEachSquare(int word, Visit visit) const;
};
