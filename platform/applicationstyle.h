// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProxyStyle>

// The style the toolkit would use, as it is, but for the arrow of a menu bar's or tool bar's
// overflow button: its image is read when the button is first drawn. A menu bar asks for
// that icon as it is built, and reading any image file makes the toolkit load every image
// plugin it has to ask them about the file; at start that costs more than drawing the window.
class ApplicationStyle : public QProxyStyle
{
public:
    // Over `base`, which it then owns; none: the style the toolkit would choose.
    explicit ApplicationStyle(QStyle *base = nullptr) : QProxyStyle(base) {}

    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
};
