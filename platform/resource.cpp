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
// start, which costs the start more than all of its own drawing.
class ScalableIcon : public QIconEngine
{
public:
    explicit ScalableIcon(std::shared_ptr<QSvgRenderer> image) : image(std::move(image)) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode, QIcon::State) override
    {
        image->render(painter, rect);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, pixmap.rect(), mode, state);
        return pixmap;
    }
    QIconEngine *clone() const override { return new ScalableIcon(image); }

private:
    std::shared_ptr<QSvgRenderer> image;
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
    auto image = std::make_shared<QSvgRenderer>(imagePath(name));
    return image->isValid() ? QIcon(new ScalableIcon(std::move(image))) : QIcon();
}
