// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

#include <functional>

class QFont;

// The few of `count` texts that can be the widest in the font: the texts whose widths, summed
// from cached character widths, are the largest. Measuring a text takes text shaping, far
// dearer than adding character widths, so lists of thousands of texts measure only these.
// Kerning and ligatures make a summed width differ from the true one by a pixel or two, so
// more than one candidate is kept.
QList<int> widestTextCandidates(const QFont &font, int count,
                                const std::function<QString(int)> &text);

// The index of the widest of `count` texts, measured exactly among the candidates; -1 for none.
int widestText(const QFont &font, int count, const std::function<QString(int)> &text);
