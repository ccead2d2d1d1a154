// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/program.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QTest>

#include <csignal>

namespace {

// Whether the process is the program and has a handler of its own for the signal.
bool catches(qint64 pid, int signal)
{
    QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
    // Until exec the new process still bears the name of the test or of the shell, so the name
    // tells when the program itself runs.
    if (!comm.open(QIODevice::ReadOnly) || comm.readAll().trimmed() != "kvadrel")
        return false;
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray &line : status.readAll().split('\n')) {
        // A hexadecimal mask in which signal n has bit n - 1: SIGTERM, 15, is bit 14, so a mask of
        // 4000 means it is caught.
        if (line.startsWith("SigCgt:"))
            return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (signal - 1)) & 1;
    }
    return false;
}

} // namespace

namespace {

QProcessEnvironment environment(const QString &configHome)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
    // A runtime folder of its own (the temporary folder is the user's alone), so that no
    // other running Kvadrel takes the puzzle instead.
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), configHome);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return env;
}

} // namespace

Program::Program(const QString &configHome, const QString &puzzle,
                 const std::function<void()> &inChild)
{
    process.setProcessEnvironment(environment(configHome));
    // Has to be set before start(), which makes the child.
    if (inChild)
        process.setChildProcessModifier(inChild);
    process.start(QStringLiteral(KVADREL_PROGRAM), {QStringLiteral("-f"), puzzle});
}

Program::Program(const QString &configHome, const QString &command, const QStringList &arguments)
{
    process.setProcessEnvironment(environment(configHome));
    // exec keeps the process id, so processId() still names the program once the command has
    // become it.
    process.start(command, arguments);
}

Program::~Program()
{
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished();
    }
}

bool Program::endWith(int signal)
{
    if (!process.waitForStarted())
        return false;
    // When the time runs out the signal is sent all the same, and the exit status decides.
    QDeadlineTimer deadline(30000);
    while (!catches(process.processId(), signal) && !deadline.hasExpired())
        QTest::qWait(20);
    if (::kill(pid_t(process.processId()), signal) != 0 || !process.waitForFinished(30000))
        return false;
    // A process killed by the signal counts as CrashExit, so only a handler that leads to an
    // orderly exit passes.
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}
