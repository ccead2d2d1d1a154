// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleTextInterface>

// Text that assistive technology reads but cannot change (the letters of a word as they
// are spoken): no selection, and a caret it can read but not move. The element gives the
// whole text, where its caret stands and the boxes of its characters.
class ReadOnlyAccessibleText : public QAccessibleTextInterface
{
public:
    virtual QString wholeText() const = 0;

    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override { return int(wholeText().size()); }

    void selection(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    void setCursorPosition(int) override {}
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = offset;
        return {};
    }
};
