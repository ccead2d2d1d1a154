// SPDX-License-Identifier: GPL-3.0-or-later
#include "puzzle/puztext.h"

#include <QStringDecoder>

#include <algorithm>

namespace {

// Windows-1252 from 0x80 to 0x9F; the five bytes it leaves undefined keep their
// ISO 8859-1 meaning.
constexpr char16_t windows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

bool isUtf8(QByteArrayView bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    [[maybe_unused]] const QString text = decoder.decode(bytes);
    return !decoder.hasError();
}

bool hasHighByte(QByteArrayView bytes)
{
    return std::any_of(bytes.begin(), bytes.end(), [](char ch) { return quint8(ch) > 127; });
}

} // namespace

PuzEncoding puzEncoding(QByteArrayView version, QByteArrayView texts)
{
    // "2.0", "10.1": the major number is what comes before the dot.
    const qsizetype dot = version.indexOf('.');
    bool ok = false;
    const int major = (dot < 0 ? version : version.first(dot)).toInt(&ok);
    if (ok && major >= 2)
        return PuzEncoding::Utf8;
    return hasHighByte(texts) && isUtf8(texts) ? PuzEncoding::Utf8 : PuzEncoding::Windows1252;
}

QString decodePuzText(QByteArrayView bytes, PuzEncoding encoding)
{
    if (encoding == PuzEncoding::Utf8)
        return QString::fromUtf8(bytes);
    const bool windowsOnly = std::any_of(bytes.begin(), bytes.end(), [](char ch) {
        return quint8(ch) >= 0x80 && quint8(ch) < 0xA0;
    });
    if (!windowsOnly)
        return QString::fromLatin1(bytes);
    QString text(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const quint8 byte = quint8(bytes.at(i));
        text[i] = byte >= 0x80 && byte < 0xA0 ? QChar(windows1252High[byte - 0x80]) : QChar(byte);
    }
    return text;
}
