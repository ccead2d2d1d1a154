// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFontMetricsF>
#include <QHash>
#include <QList>
#include <QString>

#include <array>
#include <functional>

class QFont;

// A font's character widths, each measured once. Measuring a text takes text shaping, far
// dearer than adding character widths, so a summed width stands in for the true one where
// many texts are compared.
class CharacterWidths
{
public:
    explicit CharacterWidths(const QFont &font);

    qreal of(QChar ch)
    {
        if (ch.unicode() < latin1.size())
            return ofLatin1(uchar(ch.unicode()));
        return ofOther(ch);
    }
    // The character of ISO 8859-1 code `code`.
    qreal ofLatin1(uchar code)
    {
        qreal &width = latin1[code];
        if (width < 0)
            width = metrics.horizontalAdvance(QChar(code));
        return width;
    }
    qreal of(QStringView text);
    // The widths of the 128 ASCII characters, the printable ones measured all at once (a few
    // hundred times cheaper than one by one), the control characters as nothing.
    std::array<qreal, 128> ascii();

private:
    qreal ofOther(QChar ch);

    QFont font;
    QFontMetricsF metrics;
    std::array<qreal, 256> latin1;
    QHash<char16_t, qreal> others;
};

// The few of `count` texts that can be the widest: those whose summed widths (from
// `summedWidth`, by index) are the largest. Kerning and ligatures make a summed width differ
// from the true one by a pixel or two, so more than one candidate is kept.
QList<int> widestCandidates(int count, const std::function<qreal(int)> &summedWidth);

// The same for texts given by index, summed from the font's character widths.
QList<int> widestTextCandidates(const QFont &font, int count,
                                const std::function<QString(int)> &text);

// The index of the widest of `count` texts, measured exactly among the candidates; -1 for none.
int widestText(const QFont &font, int count, const std::function<QString(int)> &text);
