// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QObject>

class Kvadrel;
class QTimer;

// Documents asked for from outside the window (another launch of the program): each raises
// the window and opens as setDocument does, with the path's own bytes. While a dialog is
// open, the board must not change under it, so the latest request waits until none is.
class DocumentRequests : public QObject
{
    Q_OBJECT
public:
    explicit DocumentRequests(Kvadrel *window);

public slots:
    // An empty path only raises the window.
    void open(const QByteArray &path);

private:
    void raiseWindow();
    void deliver();

    Kvadrel *window;
    QTimer *waitForDialogs;
    QByteArray pending;
};
