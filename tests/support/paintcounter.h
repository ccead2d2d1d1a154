// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QPaintEvent>
#include <QRegion>
#include <QWidget>

// Counts the paint events of a widget: a repaint of the grid is one of them.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget *watched)
    {
        QCoreApplication::processEvents(); // earlier updates are not counted
        watched->installEventFilter(this);
    }

    int count = 0;
    QRegion painted; // what those paint events covered

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint) {
            ++count;
            painted += static_cast<QPaintEvent *>(e)->region();
        }
        return false;
    }
};
