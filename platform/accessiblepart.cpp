// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/accessiblepart.h"

#include <QWindow>

// Parts reach their window and parent through the owner widget and give null once it is gone,
// while the container keeps cache ids instead of pointers and looks each part up when asked.
QWindow *AccessiblePart::window() const
{
    return owner ? owner->window()->windowHandle() : nullptr;
}

QAccessibleInterface *AccessiblePart::parent() const
{
    return owner ? QAccessible::queryAccessibleInterface(owner.data()) : nullptr;
}

QRect onScreen(const QWidget *widget, const QRect &local)
{
    if (!widget)
        return {};
    // Only the corner is mapped; the size carries over unchanged.
    return QRect(widget->mapToGlobal(local.topLeft()), local.size());
}

AccessibleParts::~AccessibleParts()
{
    for (const QAccessible::Id id : std::as_const(ids))
        QAccessible::deleteAccessibleInterface(id);
}

void AccessibleParts::add(QAccessibleInterface *part)
{
    ids.append(QAccessible::registerAccessibleInterface(part));
}

QAccessibleInterface *AccessibleParts::at(int i) const
{
    // An index out of range gives null, not an assertion.
    return i >= 0 && i < ids.size() ? QAccessible::accessibleInterface(ids.at(i)) : nullptr;
}

int AccessibleParts::indexOf(const QAccessibleInterface *part) const
{
    for (int i = 0; i < ids.size(); ++i) {
        if (QAccessible::accessibleInterface(ids.at(i)) == part)
            return i;
    }
    return -1;
}
