// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/resource.h"

#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>

namespace {

QString imagePath(const QString &name)
{
    return QStringLiteral(":/resources/images/%1.svg").arg(name);
}

} // namespace

QPixmap Resource::loadPixmap(const QString &name)
{
    const QString path = imagePath(name);
    if (!QFile::exists(path))
        return QPixmap();
    QSvgRenderer renderer(path);
    if (!renderer.isValid())
        return QPixmap();
    // Drawn for the screen's pixel density, so that it stays sharp on any of them; the size
    // in device-independent pixels is the image's own.
    const qreal ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    QPixmap pixmap(renderer.defaultSize() * ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    painter.end();
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

QIcon Resource::loadIcon(const QString &name)
{
    const QString path = imagePath(name);
    return QFile::exists(path) ? QIcon(path) : QIcon();
}
