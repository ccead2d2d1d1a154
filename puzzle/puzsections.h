// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QHash>
#include <QList>

// One extra section of a .puz file: its four-byte name and its data (a view into the file).
struct PuzSection
{
    QByteArrayView name;
    QByteArrayView data;
};

// True when a section of a known name, whose data fits the file, starts at pos.
bool knownSectionAt(QByteArrayView file, qsizetype pos);

// The sections from pos to the end of the file, in file order. A section whose data runs
// past the end ends the list; the checksums are not tested, as a bad one refuses nothing.
QList<PuzSection> readPuzSections(QByteArrayView file, qsizetype pos);

// The rebus table " 0:STAR;12:HEART;": entry number to its raw text. Entries that do not
// parse are left out.
QHash<int, QByteArrayView> parseRebusTable(QByteArrayView table);
