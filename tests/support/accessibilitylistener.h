// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

// Hears what a screen reader is told while it lives: switches the platform's accessibility on
// (QAccessible::setActive only tells the observers, and events reach no handler while the
// platform says no screen reader listens, which is always so offscreen) and hands each event
// to note(). Switched off again and the previous handler restored when it goes, so that no
// other test runs with it. Link the test with Qt6::GuiPrivate.
class AccessibilityListener
{
public:
    AccessibilityListener()
    {
        listening = this;
        previous = QAccessible::installUpdateHandler(&AccessibilityListener::hear);
        platform()->setActive(true);
    }
    virtual ~AccessibilityListener()
    {
        platform()->setActive(false);
        QAccessible::installUpdateHandler(previous);
        listening = nullptr;
    }
    AccessibilityListener(const AccessibilityListener &) = delete;
    AccessibilityListener &operator=(const AccessibilityListener &) = delete;

    static QPlatformAccessibility *platform()
    {
        return QGuiApplicationPrivate::platformIntegration()->accessibility();
    }

protected:
    virtual void note(QAccessibleEvent *event) = 0;

private:
    static void hear(QAccessibleEvent *event)
    {
        if (listening)
            listening->note(event);
    }

    static inline AccessibilityListener *listening = nullptr;
    QAccessible::UpdateHandler previous = nullptr;
};
