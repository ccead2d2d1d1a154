// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QSocketNotifier;

// Turns SIGTERM, SIGINT and SIGHUP into requested(), emitted from the event loop, so that a
// polite request to end the program ends it the normal way. A modal dialog open at that
// moment is closed first: its own event loop would otherwise keep the program running.
// One instance at a time; its destruction gives the signals their default action back.
class SignalQuit : public QObject
{
    Q_OBJECT
public:
    explicit SignalQuit(QObject *parent = nullptr);
    ~SignalQuit() override;

signals:
    void requested();

private:
    void readSignals();

    QSocketNotifier *notifier = nullptr;
};
