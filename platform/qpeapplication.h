// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>

class QPEApplication : public QApplication
{
    Q_OBJECT
public:
    QPEApplication(int &argc, char **argv);

    // Shows the main window at a size comfortable on a desktop, unless it was given a size
    // of its own before; closing it ends exec().
    void showMainDocumentWidget(QWidget *widget, bool noMaximize = false);
};
