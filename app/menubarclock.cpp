// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/menubarclock.h"

#include "puzzle/solvingclock.h"

#include <QEvent>
#include <QMenuBar>

// Keeps the solving time readable at the right end of the menu bar by laying a label over an empty
// corner widget. setSeconds() derives that widget's width from the text, and follow() copies the
// width and the bar's position to the label. Later changes to the bar or the corner widget arrive
// through eventFilter(), which calls follow() again.
MenuBarClock::MenuBarClock(QWidget *window, QMenuBar *bar)
    : QLabel(window), bar(bar), room(new QWidget(bar))
{
    setObjectName(QStringLiteral("solving_time"));
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setContentsMargins(4, 0, 8, 0);
    setSeconds(0);
    bar->setCornerWidget(room, Qt::TopRightCorner);
    bar->installEventFilter(this);
    room->installEventFilter(this);
    follow();
}

void MenuBarClock::setSeconds(int seconds)
{
    const QString time = clockText(seconds);
    setText(time);
    setAccessibleName(tr("Time %1").arg(time));
    // Room for the widest time of its number of digits, so the bar does not shift each second.
    QString widest = time;
    // If the time reads 1:11 it is measured as 0:00, the same as 1:12, so only a change in its
    // length or punctuation alters the width.
    for (QChar &c : widest) {
        if (c >= u'0' && c <= u'9')
            c = u'0';
    }
    const int width = fontMetrics().horizontalAdvance(widest) + contentsMargins().left() +
                      contentsMargins().right() + 4;
    // The minimum width starts at 0, so the first call lays the bar out; most later ticks change
    // only the text.
    if (room->minimumWidth() != width) {
        room->setFixedWidth(width);
        bar->adjustSize();
        bar->updateGeometry();
        follow();
    }
}

bool MenuBarClock::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
    case QEvent::Move:
    case QEvent::Resize:
        follow();
        break;
    default:
        break;
    }
    // The events are only observed: the base class's answer lets them go on to the bar and the
    // corner widget.
    return QLabel::eventFilter(watched, event);
}

void MenuBarClock::follow()
{
    const bool visible = bar->isVisibleTo(parentWidget()) && !bar->isHidden();
    setVisible(visible);
    if (!visible)
        return;
    // The bar places its corner widget at its right end, once its own size is settled.
    const QPoint barCorner = bar->mapTo(parentWidget(), QPoint(0, 0));
    // With the bar at x 0, 480 wide, and 60 reserved, the label starts at x 420.
    setGeometry(QRect(barCorner.x() + bar->width() - room->width(), barCorner.y(), room->width(),
                      bar->height()));
    // The label and the bar overlap inside the window, so the label has to be on top to be seen.
    raise();
}
