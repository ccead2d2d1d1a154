// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>

// How a .puz file stores its texts.
enum class PuzEncoding {
    Utf8,
    Windows1252, // with ISO 8859-1 for the bytes Windows-1252 leaves undefined
};

// Version 2.0 and later store UTF-8. Older versions store Windows-1252, except where every
// text is valid UTF-8 and some text holds a byte above 127: tools that write UTF-8 without
// raising the version made those.
PuzEncoding puzEncoding(QByteArrayView version, const QList<QByteArrayView> &texts);

// Invalid UTF-8 gives replacement characters and keeps the rest of the text.
QString decodePuzText(QByteArrayView bytes, PuzEncoding encoding);
