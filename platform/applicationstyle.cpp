// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/applicationstyle.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QPaintDevice>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>

#include <functional>
#include <memory>
#include <optional>

namespace {

// An icon made when it is first used, and from then on what that icon is. It answers as the
// toolkit's own pixmap icons do, so what it draws is what the made icon draws.
class DeferredIcon : public QIconEngine
{
public:
    explicit DeferredIcon(std::function<QIcon()> make) : make(std::move(make)) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        const QPaintDevice *device = painter->device();
        const qreal ratio = device ? device->devicePixelRatio() : qGuiApp->devicePixelRatio();
        painter->drawPixmap(rect, scaledPixmap(rect.size() * ratio, mode, state, ratio));
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        // At a ratio of 1 the icon hands the size straight to its own engine.
        return icon().pixmap(size, 1.0, mode, state);
    }
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal) override
    {
        return pixmap(size, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return pixmap(size, mode, state).size();
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    QString iconName() override { return icon().name(); }
    bool isNull() override { return icon().isNull(); }
    void addPixmap(const QPixmap &pixmap, QIcon::Mode mode, QIcon::State state) override
    {
        icon().addPixmap(pixmap, mode, state);
    }
    void addFile(const QString &fileName, const QSize &size, QIcon::Mode mode,
                 QIcon::State state) override
    {
        icon().addFile(fileName, size, mode, state);
    }
    QIconEngine *clone() const override { return new DeferredIcon(*this); }

private:
    QIcon &icon()
    {
        if (!made) {
            made = make();
            make = nullptr;
        }
        return *made;
    }

    std::function<QIcon()> make;
    std::optional<QIcon> made;
};

} // namespace

QIcon ApplicationStyle::standardIcon(StandardPixmap icon, const QStyleOption *option,
                                     const QWidget *widget) const
{
    if (icon != SP_ToolBarHorizontalExtensionButton && icon != SP_ToolBarVerticalExtensionButton)
        return QProxyStyle::standardIcon(icon, option, widget);
    // What the style reads from the option (the direction, mostly) is kept as it is now.
    std::shared_ptr<const QStyleOption> kept =
        option ? std::make_shared<const QStyleOption>(*option) : nullptr;
    return QIcon(new DeferredIcon([style = QPointer<const QProxyStyle>(this), icon, kept,
                                   from = QPointer<const QWidget>(widget)] {
        return style ? style->QProxyStyle::standardIcon(icon, kept.get(), from) : QIcon();
    }));
}
