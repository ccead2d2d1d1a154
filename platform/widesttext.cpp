// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widesttext.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHash>

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace {

// Finds the widest of many texts in two passes. widestTextCandidates() adds up the advances of
// single characters, measuring each distinct one once, and keeps the largest sums; widestText()
// then measures only those texts whole. It asks for each candidate's text a second time, so the
// callback must give the same text for the same index.
constexpr int candidateCount = 16;

} // namespace

QList<int> widestTextCandidates(const QFont &font, int count,
                                const std::function<QString(int)> &text)
{
    const QFontMetricsF metrics(font);
    std::array<qreal, 256> latin1;
    // A negative value marks a character not measured yet, as 0 is a valid advance.
    latin1.fill(-1);
    QHash<char16_t, qreal> others;
    auto advance = [&](QChar ch) {
        if (ch.unicode() < latin1.size()) {
            qreal &w = latin1[ch.unicode()];
            if (w < 0)
                w = metrics.horizontalAdvance(ch);
            return w;
        }
        auto found = others.find(ch.unicode());
        if (found == others.end())
            found = others.insert(ch.unicode(), metrics.horizontalAdvance(ch));
        return *found;
    };
    std::vector<std::pair<qreal, int>> widths;
    widths.reserve(count);
    for (int i = 0; i < count; ++i) {
        qreal width = 0;
        // Held const: a loop over a temporary would detach, copying a shared text.
        const QString shown = text(i);
        for (const QChar ch : shown)
            width += advance(ch);
        widths.emplace_back(width, i);
    }
    // Fewer texts than the limit are all kept: 5 texts give min(16, 5) = 5 candidates, and no
    // texts give an empty list.
    const auto end = widths.begin() + std::min<qsizetype>(candidateCount, widths.size());
    std::partial_sort(widths.begin(), end, widths.end(),
                      [](const auto &a, const auto &b) { return a.first > b.first; });
    QList<int> candidates;
    for (auto it = widths.begin(); it != end; ++it)
        candidates << it->second;
    return candidates;
}

int widestText(const QFont &font, int count, const std::function<QString(int)> &text)
{
    const QFontMetrics metrics(font);
    int widest = -1;
    // Below any real width, so that a text of width 0 still wins: if all are empty, the result is
    // an index, not -1.
    int widestWidth = -1;
    for (int i : widestTextCandidates(font, count, text)) {
        const int width = metrics.horizontalAdvance(text(i));
        if (width > widestWidth) {
            widest = i;
            widestWidth = width;
        }
    }
    return widest;
}
