// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleInterface>
#include <QPointer>
#include <QWidget>

// A rectangle in a widget's pixels, on the screen.
QRect onScreen(const QWidget *widget, const QRect &local);

// A part of a custom-painted widget that assistive technology sees as an element of its
// own (a key of the keypad, the square at the grid's cursor). It has no object: it reads
// everything from its widget, and reports itself invalid once the widget is gone.
class AccessiblePart : public QAccessibleInterface
{
public:
    AccessiblePart(QWidget *owner, int index) : owner(owner), index(index) {}

    bool isValid() const override { return !owner.isNull(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override;
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    void setText(QAccessible::Text, const QString &) override {}

protected:
    QWidget *widget() const { return owner.data(); }
    // A rectangle in the widget's pixels, on the screen.
    QRect onScreen(const QRect &local) const { return ::onScreen(owner.data(), local); }

    QPointer<QWidget> owner;
    int index;
};

// Registers parts with the accessibility cache for the life of their widget's interface,
// which owns them: they are deleted with it.
class AccessibleParts
{
public:
    AccessibleParts() = default;
    AccessibleParts(const AccessibleParts &) = delete;
    AccessibleParts &operator=(const AccessibleParts &) = delete;
    ~AccessibleParts();

    void add(QAccessibleInterface *part);
    QAccessibleInterface *at(int i) const;
    int indexOf(const QAccessibleInterface *part) const;
    int size() const { return int(ids.size()); }

private:
    QList<QAccessible::Id> ids;
};
