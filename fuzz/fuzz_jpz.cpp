// SPDX-License-Identifier: GPL-3.0-or-later
// The .jpz reader on arbitrary bytes.
#include "fuzz/gridcheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzzReader(readJpz, GridSource::Puz, data, size);
    return 0;
}
