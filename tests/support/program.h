// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

#include <functional>

// The program itself, run offscreen with its settings in the given folder.
struct Program
{
    // Starts it with -f and the puzzle; `inChild` runs in the new process before it
    // starts the program (a resource limit, for instance).
    Program(const QString &configHome, const QString &puzzle,
            const std::function<void()> &inChild = {});
    // Starts a command that becomes the program with exec (a shell that makes its
    // arguments, for instance).
    Program(const QString &configHome, const QString &command, const QStringList &arguments);
    ~Program();

    // Sends the signal once the program listens for it; true when it then ended normally
    // with exit status 0.
    bool endWith(int signal);

    QProcess process;
};
