// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// What a .puz file holds: the solution rows ('.' for a blocked square) and the texts.
// Texts are written as Latin-1, or as UTF-8 when utf8Text is set.
struct PuzSource
{
    QStringList rows;
    QStringList playerRows; // the player's grid, '-' for an empty square; empty: all empty
    QString title;
    QString author;
    QString notice;
    QStringList clues; // in the file's order: across before down where both start
    QString notes;     // the string after the clues, present in every published file
    QByteArray version = QByteArrayLiteral("1.3");
    bool utf8Text = false;
    quint16 puzzleType = 0x0001; // 0x0401: diagramless
    int lockKey = -1;            // 0 to 9999: the solution is stored scrambled with this key
    // Extra sections, written when not empty. Squares are numbered y * width + x.
    QMap<int, int> rebusMap;       // GRBS: square -> rebus table entry
    QMap<int, QString> rebusTable; // RTBL: entry -> text
    QMap<int, QString> rebusFill;  // RUSR: square -> the player's rebus entry
    QList<int> circled;            // GEXT: circled squares
    QMap<int, quint8> squareFlags; // GEXT: more flag bits by square
    QByteArray timer;              // LTIM: "seconds,state"
    QByteArray leading;            // bytes before the header
    QByteArray trailer;            // raw bytes after the sections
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
