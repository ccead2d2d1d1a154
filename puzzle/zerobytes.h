// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QtAlgorithms>

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// The position of the first zero byte at or after `from` (0 up to the size), the size when
// there is none. The texts of a large puzzle are tens of thousands of short strings: inline,
// and 16 bytes a step where the processor has vector registers, this costs a fraction of a
// call to the library's search, which prepares for long ones.
inline qsizetype findZeroByte(QByteArrayView bytes, qsizetype from)
{
    const char *data = bytes.data();
#if defined(__SSE2__)
    const qsizetype lastStep = bytes.size() - 16;
    while (from <= lastStep) {
        const __m128i sixteen = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + from));
        const int zeros = _mm_movemask_epi8(_mm_cmpeq_epi8(sixteen, _mm_setzero_si128()));
        if (zeros != 0)
            return from + qCountTrailingZeroBits(quint32(zeros));
        from += 16;
    }
#endif
    const void *zero = std::memchr(data + from, '\0', size_t(bytes.size() - from));
    return zero ? static_cast<const char *>(zero) - data : bytes.size();
}
