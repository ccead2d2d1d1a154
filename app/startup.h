// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QString>

#include <optional>

// The puzzle named on the command line: exactly "-f PATH" after the program's name
// (and after the toolkit took its own options). Any other argument list names none.
// The path stays the system's bytes, so that a name that is not valid text still opens.
std::optional<QByteArray> documentArgument(const QByteArrayList &arguments);

// Pages of a puzzle to be written as a PDF file, with no window.
struct PdfRequest
{
    QString output;
    QByteArray document;       // as the system's bytes
    bool withLetters = false;  // the saved progress, or the file's own fill; else empty squares
    bool withSolution = false; // an answer key after the puzzle
};

// What a command line asks the program to do.
struct StartRequest
{
    bool run = true;                    // false: print `output` and end with `exitCode`
    std::optional<QByteArray> document; // the puzzle to open at start, as the system's bytes
    QString output;                     // for standard output: the help or the version
    QString warning;                    // for standard error: an argument that is not used
    std::optional<PdfRequest> pdf;      // --print-pdf: the pages instead of the window
    int exitCode = 0;
};

// Reads the arguments (the program's name first): --help, --version, one FILE, the exact
// "-f PATH" of documentArgument, or --print-pdf OUT FILE with its options (without exactly
// one FILE that ends with exit code 1 and the reason in `warning`). Other arguments it cannot
// use are reported in `warning` and the program starts with the document list, as it always
// has for them.
StartRequest parseCommandLine(const QByteArrayList &arguments);
