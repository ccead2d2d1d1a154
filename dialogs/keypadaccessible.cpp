// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/keypadaccessible.h"

#include "dialogs/buttonwidget.h"
#include "platform/accessiblepart.h"

#include <QAccessibleWidget>

namespace {

// Presents the keypad to assistive technology as a group with one button per letter, though the
// keys are only painted and have no widgets. Each key object holds just its index and asks the
// ButtonWidget for place, focus and highlight at every query, so nothing here needs updating when
// the keypad changes. Presses go back through ButtonWidget::press. The factory must be installed
// before Qt is first asked for a keypad's interface.
class KeyAccessible : public AccessiblePart, public QAccessibleActionInterface
{
public:
    using AccessiblePart::AccessiblePart;

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? QString(QChar('A' + index)) : QString();
    }
    QRect rect() const override { return onScreen(ButtonWidget::keyRect(index)); }
    QAccessible::Role role() const override { return QAccessible::Button; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        const auto *pad = static_cast<ButtonWidget *>(widget());
        // The keypad may be gone while a client still holds the key; the key then reports itself
        // invalid.
        s.invalid = !pad;
        s.focusable = true;
        s.focused = pad && pad->focusKey() == index;
        s.checkable = true;
        // The highlighted letter counts as checked, apart from focus: with 'C' as the current
        // letter, index 2 is checked wherever the arrows stand.
        s.checked = pad && pad->highlighted() == 'A' + index;
        return s;
    }
    void *interface_cast(QAccessible::InterfaceType t) override
    {
        // The cast matters: the action base lies at another address than the object's start, and a
        // void pointer cannot adjust for that later.
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this)
                                                 : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &name) override
    {
        if (name == pressAction() && widget())
            static_cast<ButtonWidget *>(widget())->press('A' + index);
    }
    QStringList keyBindingsForAction(const QString &) const override
    {
        return {QString(QChar('A' + index))};
    }
};

class KeypadAccessible : public QAccessibleWidget
{
public:
    explicit KeypadAccessible(ButtonWidget *pad) : QAccessibleWidget(pad, QAccessible::Grouping)
    {
        // Added in letter order, so that a child's position equals its key index; focusChild
        // relies on this.
        for (int i = 0; i < ButtonWidget::letters; ++i)
            keys.add(new KeyAccessible(pad, i));
    }

    int childCount() const override { return keys.size(); }
    QAccessibleInterface *child(int i) const override { return keys.at(i); }
    int indexOfChild(const QAccessibleInterface *key) const override { return keys.indexOf(key); }
    QAccessibleInterface *focusChild() const override
    {
        const int focus = static_cast<ButtonWidget *>(widget())->focusKey();
        return focus >= 0 ? keys.at(focus) : nullptr;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        for (int i = 0; i < keys.size(); ++i) {
            // Neighbours share a line of pixels, where the lower index wins: 14 pixels into the
            // top row gives A, not B.
            if (keys.at(i)->rect().contains(x, y))
                return keys.at(i);
        }
        return nullptr;
    }

private:
    AccessibleParts keys;
};

QAccessibleInterface *keypadFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("ButtonWidget") && object && object->isWidgetType())
        return new KeypadAccessible(static_cast<ButtonWidget *>(object));
    return nullptr;
}

} // namespace

void installKeypadAccessible()
{
    // Every keypad's constructor calls this, but a static is initialised once, so the factory is
    // registered once.
    static const bool installed = (QAccessible::installFactory(keypadFactory), true);
    Q_UNUSED(installed);
}

void announceFocusKey(ButtonWidget *pad)
{
    if (!QAccessible::isActive())
        return;
    // The keys have no widgets of their own: Qt tells the keypad's focus, never a key's.
    QAccessibleInterface *key = QAccessible::queryAccessibleInterface(pad)->focusChild();
    // There is no focus key until an arrow key was used, or while the keypad lacks focus.
    if (!key)
        return;
    QAccessibleEvent focus(key, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}
