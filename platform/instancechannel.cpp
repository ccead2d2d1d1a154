// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/instancechannel.h"

#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QTimer>
#include <QtEndian>

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

// A request is the magic, the path's length as a 32-bit big-endian number and the path's
// bytes as the file system spells them; the answer is one byte once it has been taken.
namespace {

const QByteArray magic = QByteArrayLiteral("KVD1");
constexpr int headerSize = 8;
constexpr char answer = 'k';
// A peer that neither finishes nor leaves is dropped after this long.
constexpr int requestTimeoutMs = 5000;

bool privateFolder(const QString &folder)
{
    struct stat st;
    if (folder.isEmpty() || ::lstat(QFile::encodeName(folder).constData(), &st) != 0)
        return false;
    return S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & 077) == 0;
}

bool peerIsThisUser(const QLocalSocket *socket)
{
#ifdef SO_PEERCRED
    struct ucred cred;
    socklen_t size = sizeof cred;
    if (::getsockopt(int(socket->socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &cred, &size) != 0)
        return false;
    return cred.uid == ::geteuid();
#else
    Q_UNUSED(socket);
    return true; // the private folder alone keeps other users out
#endif
}

} // namespace

InstanceChannel::InstanceChannel(QObject *parent) : QObject(parent) {}

InstanceChannel::~InstanceChannel()
{
    if (server)
        server->close(); // removes the socket file
}

QString InstanceChannel::socketPath()
{
    // Falls back to a folder of the user's own under the temporary folder when
    // XDG_RUNTIME_DIR is not set, and refuses one owned by somebody else.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!privateFolder(folder))
        return {};
    return QDir(folder).filePath(QStringLiteral("kvadrel-instance"));
}

InstanceChannel::Start InstanceChannel::start(const QByteArray &path, int timeoutMs)
{
    const QString socketName = socketPath();
    if (socketName.isEmpty())
        return Start::Unavailable;
    QLockFile lock(socketName + QStringLiteral(".lock"));
    if (!lock.tryLock(timeoutMs))
        return Start::Failed;

    QLocalSocket socket;
    socket.connectToServer(socketName);
    if (socket.waitForConnected(timeoutMs)) {
        QByteArray request = magic;
        request.resize(headerSize);
        qToBigEndian<quint32>(quint32(path.size()), request.data() + magic.size());
        request += path;
        socket.write(request);
        if (socket.waitForReadyRead(timeoutMs) && socket.read(1) == QByteArray(1, answer))
            return Start::HandedOver;
        return Start::Failed;
    }

    // Nobody answers: a socket file left by a program that did not end normally goes.
    QLocalServer::removeServer(socketName);
    server = new QLocalServer(this);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(socketName)) {
        delete server;
        server = nullptr;
        return Start::Unavailable;
    }
    connect(server, &QLocalServer::newConnection, this, &InstanceChannel::acceptConnections);
    return Start::Listening;
}

void InstanceChannel::acceptConnections()
{
    while (QLocalSocket *socket = server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (!peerIsThisUser(socket)) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        QTimer::singleShot(requestTimeoutMs, socket, [socket] { socket->abort(); });
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readRequest(socket); });
        readRequest(socket);
    }
}

void InstanceChannel::readRequest(QLocalSocket *socket)
{
    if (socket->bytesAvailable() < headerSize)
        return;
    const QByteArray header = socket->peek(headerSize);
    const quint32 size = qFromBigEndian<quint32>(header.constData() + magic.size());
    if (!header.startsWith(magic) || size > quint32(maxPathBytes)) {
        socket->abort();
        return;
    }
    if (socket->bytesAvailable() < headerSize + qint64(size))
        return;
    socket->read(headerSize);
    const QByteArray bytes = socket->read(size);
    disconnect(socket, &QLocalSocket::readyRead, this, nullptr);
    socket->write(QByteArray(1, answer));
    socket->disconnectFromServer();

    // Only a whole path can be opened: a relative one would be read against this program's
    // folder, and a NUL would cut it short.
    if (bytes.contains('\0') || (!bytes.isEmpty() && !bytes.startsWith('/')))
        emit activated(QByteArray());
    else
        emit activated(bytes);
}
