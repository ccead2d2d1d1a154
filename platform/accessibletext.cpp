// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/accessibletext.h"

// Clamps the start to the text, then the end to what follows: in "CAT", 1 to 9 gives "AT", 2 to 0
// nothing.
QString ReadOnlyAccessibleText::text(int startOffset, int endOffset) const
{
    const QString whole = wholeText();
    const qsizetype start = qBound(qsizetype(0), qsizetype(startOffset), whole.size());
    const qsizetype end = qBound(start, qsizetype(endOffset), whole.size());
    return whole.mid(start, end - start);
}
