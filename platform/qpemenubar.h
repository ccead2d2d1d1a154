// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMenuBar>

// A menu bar that becomes its main window parent's menu bar.
class QPEMenuBar : public QMenuBar
{
    Q_OBJECT
public:
    explicit QPEMenuBar(QWidget *parent);
};
