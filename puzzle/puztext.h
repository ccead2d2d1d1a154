// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QString>

// How a .puz file stores its texts.
enum class PuzEncoding {
    Utf8,
    Windows1252, // with ISO 8859-1 for the bytes Windows-1252 leaves undefined
    Latin1,      // Windows-1252 texts without a byte from 0x80 to 0x9F: ISO 8859-1 as they are
};

// Version 2.0 and later store UTF-8. Older versions store Windows-1252, except where every
// text is valid UTF-8 and some text holds a byte above 127: tools that write UTF-8 without
// raising the version made those; Windows-1252 texts that use none of the characters it
// adds to ISO 8859-1 are Latin1, decoded without looking at each text. `texts` is the stretch of
// the file that holds them with their zero bytes and the blanks between them: those bytes are ASCII
// and can never be part of a multi-byte sequence, so the stretch is valid UTF-8 exactly when every
// text is.
PuzEncoding puzEncoding(QByteArrayView version, QByteArrayView texts);

// Invalid UTF-8 gives replacement characters and keeps the rest of the text.
QString decodePuzText(QByteArrayView bytes, PuzEncoding encoding);
