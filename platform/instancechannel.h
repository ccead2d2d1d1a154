// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

class QSocketNotifier;

// Keeps one program per user and runtime folder. The first program listens on a socket in
// the user's runtime folder; a later one hands it a document path (or nothing, to be
// raised) and ends. Only the same user can reach the socket: the folder must be the user's
// own and closed to others, and the peer's user id is checked on every connection.
class InstanceChannel : public QObject
{
    Q_OBJECT
public:
    enum class Start {
        Listening,   // this is the first program: requests arrive as activated()
        HandedOver,  // a running program took the request; this one should end
        Unavailable, // no usable runtime folder or socket: run on, alone
        Failed,      // a program is running but did not answer
    };

    explicit InstanceChannel(QObject *parent = nullptr);
    ~InstanceChannel() override;

    // The socket in the user's runtime folder; empty when that folder is missing, not the
    // user's own, or open to other users.
    static QString socketPath();

    // Hands `path` (absolute, as the system's bytes, or empty to raise the window) to a
    // running program, or becomes the one that listens. A lock keeps two programs starting
    // at once apart.
    Start start(const QByteArray &path, int timeoutMs = 5000);

    // Longest path accepted, in bytes.
    static constexpr int maxPathBytes = 16384;

signals:
    // A later program asked for this document, named by the system's bytes (empty: only to
    // be raised).
    void activated(const QByteArray &path);

private:
    void acceptConnections();
    // A whole request has arrived: its path, as sent.
    void requested(const QByteArray &path);

    int listening = -1; // the listening socket, -1 before start() made one
    QByteArray socketFile;
    QSocketNotifier *connections = nullptr;
};
