// SPDX-License-Identifier: GPL-3.0-or-later
// The .ipuz reader on arbitrary bytes.
#include "fuzz/gridcheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzzReader(readIpuz, GridSource::Puz, data, size);
    return 0;
}
