// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/kvadrel.h"

#include "app/startsize.h"

#include "platform/config.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

const QString leftKey = QStringLiteral("WindowLeft");
const QString topKey = QStringLiteral("WindowTop");
const QString widthKey = QStringLiteral("WindowWidth");
const QString heightKey = QStringLiteral("WindowHeight");

// Moves and resizes the window system does on its own right after the show.
constexpr int placingMs = 500;

} // namespace

QSize firstStartSize(const QSize &available, bool clueLists)
{
    const QSize twoThirds = available * 2 / 3;
    if (!clueLists || twoThirds.width() < 480 || twoThirds.height() < 640)
        return {};
    return twoThirds;
}

void Kvadrel::placeAtStart(const Config &cfg)
{
    const QSize size(cfg.readNumEntry(widthKey, 0), cfg.readNumEntry(heightKey, 0));
    if (size.width() > 0 && size.height() > 0) {
        geometryRemembered = true;
        const QPoint at(cfg.readNumEntry(leftKey, 0), cfg.readNumEntry(topKey, 0));
        // On the screen the window was on, as far as it still fits there; a screen no
        // longer there leaves the place to the window system.
        const QScreen *screen = QGuiApplication::screenAt(at);
        if (!screen) {
            if (const QScreen *primary = QGuiApplication::primaryScreen())
                resize(size.boundedTo(primary->availableSize()));
            else
                resize(size);
            return;
        }
        const QRect available = screen->availableGeometry();
        const QSize kept = size.boundedTo(available.size());
        resize(kept);
        move(qBound(available.left(), at.x(), available.right() - kept.width() + 1),
             qBound(available.top(), at.y(), available.bottom() - kept.height() + 1));
        return;
    }
    // The palmtop's size for the grid alone; a desktop screen large enough gets a
    // window the clue lists fit beside the grid.
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QSize size = firstStartSize(screen->availableSize(), clueLists);
        if (!size.isEmpty())
            resize(size);
    }
}

bool Kvadrel::event(QEvent *event)
{
    const bool handled = QMainWindow::event(event);
    switch (event->type()) {
    case QEvent::Show:
        // Taken once the window system has the window: its place is known only then.
        if (!sinceShown.isValid()) {
            sinceShown.start();
            QMetaObject::invokeMethod(
                this, [this] { placed = QRect(pos(), size()); }, Qt::QueuedConnection);
        }
        break;
    case QEvent::Move:
    case QEvent::Resize:
        if (sinceShown.isValid() && sinceShown.elapsed() < placingMs && event->spontaneous())
            placed = QRect(pos(), size());
        break;
    default:
        break;
    }
    return handled;
}

bool Kvadrel::placedByPlayer() const
{
    return geometryRemembered || (!placed.isNull() && QRect(pos(), size()) != placed);
}

void Kvadrel::storePlacement(Config &now) const
{
    if (!placedByPlayer())
        return;
    // A maximized window keeps the size to return to.
    const bool normal = !(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen));
    const QRect shown = normal ? QRect(pos(), size()) : normalGeometry();
    now.writeEntry(leftKey, shown.x());
    now.writeEntry(topKey, shown.y());
    now.writeEntry(widthKey, shown.width());
    now.writeEntry(heightKey, shown.height());
}
