#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// What a .puz file holds: the solution rows ('.' for a blocked square) and the texts.
// Texts are written as Latin-1.
struct PuzSource
{
    QStringList rows;
    QStringList playerRows; // the player's grid, '-' for an empty square; empty: all empty
    QString title;
    QString author;
    QString notice;
    QStringList clues;  // in the file's order: across before down where both start
    QString notes;      // the string after the clues, present in every published file
    QByteArray trailer; // raw bytes after the notes (extra sections)
    // Header values written instead of the computed ones, to build broken files.
    int widthOverride = -1;
    int heightOverride = -1;
    int clueCountOverride = -1;
};

// A complete .puz file with its checksums, as published crosswords have them.
QByteArray writePuz(const PuzSource &source);

// The clues a grid needs, in file order, numbered like the reader does: across before down.
int countWordStarts(const QStringList &rows);

// Placeholder clues "Clue 1", "Clue 2", ... one for each word of the grid.
QStringList numberedClues(const QStringList &rows);
