// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/instancechannel.h"

#include "platform/filelock.h"

#include <QDir>
#include <QFile>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTimer>
#include <QtEndian>

#include <cerrno>
#include <cstring>
#include <functional>
#include <utility>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

// A request is the magic, the path's length as a 32-bit big-endian number and the path's
// bytes as the file system spells them; the answer is one byte once it has been taken.
// The socket is a plain local stream socket, served from the event loop: a network
// library for it would cost every start more than the rest of the channel.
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

bool peerIsThisUser(int socket)
{
#ifdef SO_PEERCRED
    struct ucred cred;
    socklen_t size = sizeof cred;
    if (::getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &cred, &size) != 0)
        return false;
    return cred.uid == ::geteuid();
#else
    Q_UNUSED(socket);
    return true; // the private folder alone keeps other users out
#endif
}

// The socket file's address; false when its path is too long for one.
bool addressOf(const QByteArray &file, sockaddr_un &address)
{
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    if (file.size() >= qsizetype(sizeof address.sun_path))
        return false;
    std::memcpy(address.sun_path, file.constData(), size_t(file.size()));
    return true;
}

// Closes the socket when it goes out of scope, unless it was released.
class Socket
{
public:
    explicit Socket(int fd) : fd(fd) {}
    ~Socket()
    {
        if (fd >= 0)
            ::close(fd);
    }
    Socket(const Socket &) = delete;
    Socket &operator=(const Socket &) = delete;
    int get() const { return fd; }
    int release() { return std::exchange(fd, -1); }

private:
    int fd;
};

bool sendAll(int socket, const QByteArray &bytes)
{
    qsizetype sent = 0;
    while (sent < bytes.size()) {
        const ssize_t n =
            ::send(socket, bytes.constData() + sent, size_t(bytes.size() - sent), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        sent += n;
    }
    return true;
}

// Reads one peer's request from the event loop, then answers it and lets it go.
class Peer : public QObject
{
public:
    Peer(int socket, QObject *parent, std::function<void(const QByteArray &)> taken)
        : QObject(parent), socket(socket), taken(std::move(taken)),
          readable(new QSocketNotifier(socket, QSocketNotifier::Read, this))
    {
        connect(readable, &QSocketNotifier::activated, this, &Peer::read);
        QTimer::singleShot(requestTimeoutMs, this, &Peer::drop);
        read();
    }

private:
    void read()
    {
        char buffer[4096];
        for (;;) {
            const ssize_t n = ::recv(socket.get(), buffer, sizeof buffer, 0);
            if (n > 0) {
                received.append(buffer, n);
                if (!takeRequest())
                    return;
                continue;
            }
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
                return; // the rest comes later
            drop();     // the peer left, or the socket failed, before the request was whole
            return;
        }
    }

    // False once the peer is done with, one way or the other.
    bool takeRequest()
    {
        if (received.size() < headerSize)
            return true;
        const quint32 size = qFromBigEndian<quint32>(received.constData() + magic.size());
        if (!received.startsWith(magic) || size > quint32(InstanceChannel::maxPathBytes)) {
            drop();
            return false;
        }
        if (received.size() < headerSize + qint64(size))
            return true;
        const QByteArray path = received.mid(headerSize, size);
        sendAll(socket.get(), QByteArray(1, answer));
        drop();
        taken(path);
        return false;
    }

    void drop()
    {
        readable->setEnabled(false);
        deleteLater();
    }

    Socket socket;
    QByteArray received;
    std::function<void(const QByteArray &)> taken;
    QSocketNotifier *readable;
};

} // namespace

InstanceChannel::InstanceChannel(QObject *parent) : QObject(parent) {}

InstanceChannel::~InstanceChannel()
{
    if (listening >= 0) {
        ::close(listening);
        ::unlink(socketFile.constData());
    }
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
    const QByteArray file = QFile::encodeName(socketName);
    sockaddr_un address;
    if (socketName.isEmpty() || !addressOf(file, address))
        return Start::Unavailable;
    // Keeps two programs that start at once apart while one looks for the other. The lock
    // file has a name of its own: older versions kept a lock file of another kind.
    FileLock lock(file + ".start");
    if (!lock.lock(std::chrono::milliseconds(timeoutMs)))
        return Start::Failed;

    const auto *where = reinterpret_cast<const sockaddr *>(&address);
    {
        Socket peer(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
        if (peer.get() < 0)
            return Start::Unavailable;
        // Blocking calls that give up after the timeout each.
        const timeval limit{timeoutMs / 1000, (timeoutMs % 1000) * 1000};
        ::setsockopt(peer.get(), SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
        ::setsockopt(peer.get(), SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
        if (::connect(peer.get(), where, sizeof address) == 0) {
            QByteArray request = magic;
            request.resize(headerSize);
            qToBigEndian<quint32>(quint32(path.size()), request.data() + magic.size());
            request += path;
            char reply = 0;
            ssize_t got = -1;
            if (sendAll(peer.get(), request)) {
                do
                    got = ::recv(peer.get(), &reply, 1, 0);
                while (got < 0 && errno == EINTR);
            }
            return got == 1 && reply == answer ? Start::HandedOver : Start::Failed;
        }
    }

    // Nobody answers: a socket file left by a program that did not end normally goes.
    ::unlink(file.constData());
    Socket server(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (server.get() < 0 || ::bind(server.get(), where, sizeof address) != 0)
        return Start::Unavailable;
    // The folder is closed to others already; the socket itself is too.
    if (::chmod(file.constData(), S_IRUSR | S_IWUSR) != 0 || ::listen(server.get(), 50) != 0) {
        ::unlink(file.constData());
        return Start::Unavailable;
    }
    listening = server.release();
    socketFile = file;
    connections = new QSocketNotifier(listening, QSocketNotifier::Read, this);
    connect(connections, &QSocketNotifier::activated, this, &InstanceChannel::acceptConnections);
    return Start::Listening;
}

void InstanceChannel::acceptConnections()
{
    for (;;) {
        const int peer = ::accept4(listening, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (peer < 0 && errno == EINTR)
            continue;
        if (peer < 0)
            return; // all taken
        if (!peerIsThisUser(peer)) {
            ::close(peer);
            continue;
        }
        new Peer(peer, this, [this](const QByteArray &path) { requested(path); });
    }
}

void InstanceChannel::requested(const QByteArray &path)
{
    // Only a whole path can be opened: a relative one would be read against this program's
    // folder, and a NUL would cut it short.
    if (path.contains('\0') || (!path.isEmpty() && !path.startsWith('/')))
        emit activated(QByteArray());
    else
        emit activated(path);
}
