// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/documentrequests.h"

#include "app/kvadrel.h"
#include "platform/doclnk.h"

#include <QApplication>
#include <QTimer>

// Keeps the latest requested path until no modal dialog is open: open() stores it and starts a 200
// ms poll, and deliver() passes it to the window at the first tick that finds none.
DocumentRequests::DocumentRequests(Kvadrel *window)
    : QObject(window), window(window), waitForDialogs(new QTimer(this))
{
    waitForDialogs->setInterval(200);
    connect(waitForDialogs, &QTimer::timeout, this, &DocumentRequests::deliver);
}

void DocumentRequests::open(const QByteArray &path)
{
    raiseWindow();
    if (path.isEmpty())
        return;
    pending = path;
    // Never from inside the caller: a load may show a message with its own event loop.
    waitForDialogs->start();
}

void DocumentRequests::raiseWindow()
{
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
    if (QWidget *dialog = QApplication::activeModalWidget()) {
        dialog->raise();
        dialog->activateWindow();
    }
}

void DocumentRequests::deliver()
{
    if (QApplication::activeModalWidget())
        return;
    // Timer and path are cleared before the load, because a message shown there runs its own event
    // loop, where open() may store the next request.
    waitForDialogs->stop();
    const QByteArray path = std::exchange(pending, QByteArray());
    window->fileSelected(DocLnk::fromNativePath(path));
}
