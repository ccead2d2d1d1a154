// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QColor;

// WCAG's relative luminance: 0 for black, 1 for white.
double relativeLuminance(const QColor &c);
// WCAG's contrast ratio of two colours: 1 for the same, 21 for black on white.
double contrastRatio(const QColor &a, const QColor &b);
