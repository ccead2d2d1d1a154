// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

class QMenuBar;

// The solving time at the right end of a window's menu bar. A menu bar's corner widget is
// left out of what assistive technology sees, so the label is the window's own child laid
// over an empty corner widget that keeps its room in the bar.
class MenuBarClock : public QLabel
{
    Q_OBJECT
public:
    MenuBarClock(QWidget *window, QMenuBar *bar);

    void setSeconds(int seconds);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void follow();

    QMenuBar *bar;
    QWidget *room;
};
