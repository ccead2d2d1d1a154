// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qpemenubar.h"

#include <QMainWindow>

// Installs itself in a QMainWindow parent; under any other parent, or none, it stays a plain menu
// bar.
QPEMenuBar::QPEMenuBar(QWidget *parent) : QMenuBar(parent)
{
    if (auto *window = qobject_cast<QMainWindow *>(parent))
        window->setMenuBar(this);
}
