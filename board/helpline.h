// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QHash>
#include <QLabel>
#include <QMargins>
#include <QSize>
#include <QString>

// A line of plain text that wraps when the width is too small for it. While a window is
// laid out, its layouts ask a wrapping label for its height at the same few widths again and
// again, and the label lays its text out anew for every question; this one remembers the
// answers for as long as what they depend on stays the same.
class HelpLine : public QLabel
{
public:
    explicit HelpLine(QWidget *parent);

    int heightForWidth(int width) const override;

private:
    // All that a label's height for a width depends on.
    struct Measure
    {
        QString text;
        QFont font;
        QMargins contents;
        int margin = 0;
        int indent = 0;
        int frame = 0;
        Qt::Alignment alignment;
        bool wordWrap = false;
        QSize minimum;

        bool operator==(const Measure &other) const;
    };
    Measure measure() const;

    mutable Measure measured;
    mutable QHash<int, int> heights; // by width
};
