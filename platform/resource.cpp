// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/resource.h"

#include <QFile>
#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QSvgRenderer>

#include <memory>

namespace {

QString imagePath(const QString &name)
{
    return QStringLiteral(":/resources/images/%1.svg").arg(name);
}

// An image drawn afresh at every size asked of it, by the SVG renderer the program links
// anyway: the toolkit's own SVG icons come from a plugin that is looked up and loaded at
// start, which costs the start more than all of its own drawing. The image is read when it
// is first drawn: a window icon that the display never asks for costs nothing.
class ScalableIcon : public QIconEngine
{
public:
    explicit ScalableIcon(QString path) : path(std::move(path)) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode, QIcon::State) override
    {
        renderer().render(painter, rect);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, pixmap.rect(), mode, state);
        return pixmap;
    }
    // Not read for this: setting a window icon asks, and the display may never draw it.
    // loadIcon() made it for a file that is there; once read, the file's content says.
    bool isNull() override { return image && !image->isValid(); }
    QIconEngine *clone() const override { return new ScalableIcon(*this); }

private:
    QSvgRenderer &renderer()
    {
        if (!image)
            image = std::make_shared<QSvgRenderer>(path);
        return *image;
    }

    QString path;
    std::shared_ptr<QSvgRenderer> image; // shared by the copies once read
};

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
    return QFile::exists(path) ? QIcon(new ScalableIcon(path)) : QIcon();
}
