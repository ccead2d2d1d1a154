// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/helpline.h"

#include <tuple>

namespace {

// A window's layouts ask for a handful of widths; a label resized by hand asks for more.
constexpr qsizetype maxHeights = 16;

} // namespace

HelpLine::HelpLine(QWidget *parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
}

// The tuples hold references, so nothing is copied. A field added to Measure must be listed here
// too, or a change in it would leave old heights in use.
bool HelpLine::Measure::operator==(const Measure &other) const
{
    auto fields = [](const Measure &m) {
        return std::tie(m.text, m.font, m.contents, m.margin, m.indent, m.frame, m.alignment,
                        m.wordWrap, m.minimum);
    };
    return fields(*this) == fields(other);
}

// The values are matched to Measure's fields by position, so both orders must stay the same.
HelpLine::Measure HelpLine::measure() const
{
    return {text(),       font(),      contentsMargins(), margin(),     indent(),
            frameWidth(), alignment(), wordWrap(),        minimumSize()};
}

int HelpLine::heightForWidth(int width) const
{
    Measure now = measure();
    if (!(now == measured)) {
        measured = std::move(now);
        heights.clear();
    }
    if (const auto found = heights.constFind(width); found != heights.cend())
        return *found;
    // The seventeenth width empties the store and starts it again, which bounds it without
    // tracking which widths are old.
    if (heights.size() >= maxHeights)
        heights.clear();
    return *heights.insert(width, QLabel::heightForWidth(width));
}
