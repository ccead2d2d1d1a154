// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/signalquit.h"

#include <QApplication>
#include <QSocketNotifier>
#include <QWidget>

#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr int quitSignals[] = {SIGTERM, SIGINT, SIGHUP};

// [0] is written by the handler, [1] read by the event loop.
int signalPipe[2] = {-1, -1};

void onSignal(int)
{
    // Only async-signal-safe calls here. The write end does not block: when the socket is
    // full, a request is already waiting.
    const int savedErrno = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[0], &byte, 1);
    errno = savedErrno;
}

void setHandler(void (*handler)(int))
{
    struct sigaction action = {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : quitSignals)
        ::sigaction(signal, &action, nullptr);
}

} // namespace

SignalQuit::SignalQuit(QObject *parent) : QObject(parent)
{
    // Without the socket the signals keep their default action, which still ends the
    // program, only without saving.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, signalPipe) != 0)
        return;
    notifier = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &SignalQuit::readSignals);
    setHandler(onSignal);
}

SignalQuit::~SignalQuit()
{
    if (!notifier)
        return;
    setHandler(SIG_DFL);
    delete notifier;
    for (int &fd : signalPipe) {
        ::close(fd);
        fd = -1;
    }
}

void SignalQuit::readSignals()
{
    char buffer[64];
    while (::read(signalPipe[1], buffer, sizeof buffer) > 0) {
    }
    while (QWidget *modal = QApplication::activeModalWidget()) {
        if (!modal->close())
            break;
    }
    emit requested();
}
