// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widesttext.h"

#include <QFontMetrics>
#include <QRawFont>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// Finds the widest of many texts by ranking them on cheap sums of character widths, then shaping
// only the top sixteen to measure them exactly. widestText gets those from widestTextCandidates,
// which sums through a CharacterWidths of its own and lets widestCandidates do the ranking. That
// object fills its width caches on demand, so a character repeated across the texts is measured
// once per ranking.
constexpr int candidateCount = 16;

} // namespace

CharacterWidths::CharacterWidths(const QFont &font) : font(font), metrics(font)
{
    // Below zero means not measured yet; zero could not mark that, as a character may really have
    // no width.
    latin1.fill(-1);
}

std::array<qreal, 128> CharacterWidths::ascii()
{
    constexpr int first = 0x20;
    constexpr int last = 0x7E;
    std::array<qreal, 128> widths{};
    const QRawFont raw = QRawFont::fromFont(font);
    QString text(last - first + 1, Qt::Uninitialized);
    for (int code = first; code <= last; ++code)
        text[code - first] = QChar(code);
    // With no valid raw font both lists stay empty, and ofLatin1 below measures each character by
    // itself.
    const QList<quint32> glyphs =
        raw.isValid() ? raw.glyphIndexesForString(text) : QList<quint32>();
    const QList<QPointF> advances = raw.advancesForGlyphIndexes(glyphs);
    for (int code = first; code <= last; ++code) {
        // A character the font lacks is drawn from another: measured alone.
        const qsizetype at = code - first;
        // Glyph 0 stands for a character the font lacks. A width already cached is kept, so the
        // table agrees with what of() has returned before.
        if (at < advances.size() && glyphs.at(at) != 0 && latin1[code] < 0)
            latin1[code] = advances.at(at).x();
        widths[code] = ofLatin1(uchar(code));
    }
    return widths;
}

qreal CharacterWidths::ofOther(QChar ch)
{
    auto found = others.find(ch.unicode());
    if (found == others.end())
        found = others.insert(ch.unicode(), metrics.horizontalAdvance(ch));
    return *found;
}

qreal CharacterWidths::of(QStringView text)
{
    qreal width = 0;
    for (const QChar ch : text)
        width += of(ch);
    return width;
}

QList<int> widestCandidates(int count, const std::function<qreal(int)> &summedWidth)
{
    std::vector<std::pair<qreal, int>> widths;
    // A negative count would turn into a huge unsigned size here.
    widths.reserve(std::max(count, 0));
    for (int i = 0; i < count; ++i)
        widths.emplace_back(summedWidth(i), i);
    const auto end = widths.begin() + std::min<qsizetype>(candidateCount, widths.size());
    // Sorts just the part that is returned: 16 of 500 texts, or all of 10. Equal sums come in no
    // particular order.
    std::partial_sort(widths.begin(), end, widths.end(),
                      [](const auto &a, const auto &b) { return a.first > b.first; });
    QList<int> candidates;
    for (auto it = widths.begin(); it != end; ++it)
        candidates << it->second;
    return candidates;
}

QList<int> widestTextCandidates(const QFont &font, int count,
                                const std::function<QString(int)> &text)
{
    CharacterWidths widths(font);
    return widestCandidates(count, [&](int i) { return widths.of(text(i)); });
}

int widestText(const QFont &font, int count, const std::function<QString(int)> &text)
{
    const QFontMetrics metrics(font);
    int widest = -1;
    // Starting below zero lets a text of width 0 win, so -1 comes back only without candidates.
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
