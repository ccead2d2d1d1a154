// SPDX-License-Identifier: GPL-3.0-or-later
#include "puzzle/puztext.h"

#include <QStringDecoder>

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

bool isWindows1252Only(char ch)
{
    return quint8(ch) >= 0x80 && quint8(ch) < 0xA0;
}

// The first byte above 127: texts are mostly ASCII, so they are looked through 64 bytes a
// round where the processor has vector registers, eight elsewhere, and byte by byte only in
// the round that has one.
qsizetype firstHighByte(QByteArrayView bytes, qsizetype from = 0)
{
    const char *data = bytes.data();
    qsizetype i = from;
#if defined(__SSE2__)
    for (; i + 64 <= bytes.size(); i += 64) {
        const auto at = [data, i](int k) {
            return _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + i + k));
        };
        if (_mm_movemask_epi8(
                _mm_or_si128(_mm_or_si128(at(0), at(16)), _mm_or_si128(at(32), at(48)))))
            break;
    }
#endif
    for (; i + 8 <= bytes.size(); i += 8) {
        quint64 chunk;
        std::memcpy(&chunk, data + i, 8);
        if (chunk & 0x8080808080808080ULL)
            break;
    }
    for (; i < bytes.size(); ++i) {
        if (quint8(data[i]) > 127)
            return i;
    }
    return -1;
}

bool hasWindows1252Only(QByteArrayView bytes)
{
    for (qsizetype i = firstHighByte(bytes); i >= 0; i = firstHighByte(bytes, i + 1)) {
        if (isWindows1252Only(bytes.at(i)))
            return true;
    }
    return false;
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
    if (firstHighByte(texts) < 0)
        return PuzEncoding::Latin1;
    if (isUtf8(texts))
        return PuzEncoding::Utf8;
    return hasWindows1252Only(texts) ? PuzEncoding::Windows1252 : PuzEncoding::Latin1;
}

QString decodePuzText(QByteArrayView bytes, PuzEncoding encoding)
{
    if (encoding == PuzEncoding::Utf8)
        return QString::fromUtf8(bytes);
    if (encoding == PuzEncoding::Latin1 ||
        std::none_of(bytes.begin(), bytes.end(), isWindows1252Only))
        return QString::fromLatin1(bytes);
    QString text(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const quint8 byte = quint8(bytes.at(i));
        text[i] = byte >= 0x80 && byte < 0xA0 ? QChar(windows1252High[byte - 0x80]) : QChar(byte);
    }
    return text;
}
