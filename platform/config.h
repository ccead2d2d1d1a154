// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QSettings>
#include <QString>

#include <functional>
#include <optional>
#include <utility>

// A per-user settings file, "NAME.conf" in the user's configuration folder, in INI form.
// Reads see the file as it was when the object was made. Writes reach the file at sync(),
// or when the object is destroyed: under the file's lock, each is applied to the file as
// it is at that moment, so what other programs saved meanwhile stays, and the file is
// replaced whole or not at all. Only a regular file is read or written.
class Config
{
public:
    enum Domain { User };

    Config(const QString &name, Domain domain);
    ~Config();
    Config(const Config &) = delete;
    Config &operator=(const Config &) = delete;

    void setGroup(const QString &group);

    int readNumEntry(const QString &key, int deflt = -1) const;
    QString readEntry(const QString &key, const QString &deflt = QString()) const;
    void writeEntry(const QString &key, int value);
    void writeEntry(const QString &key, const QString &value);
    void removeEntry(const QString &key);

    // Writes the changes made so far now; false when the file could not be read or
    // written, and then they are dropped (the old file stays as it was).
    bool sync();
    // Like sync(), for changes that depend on what is stored: under the lock this object
    // reads the file again, `change` reads and writes it, and the result is written.
    bool update(const std::function<void(Config &)> &change);

    static QString filePath(const QString &name);

    // How long a save waits for another program that holds the file's lock.
    static constexpr int lockTimeoutMs = 5000;

private:
    QString key(const QString &k) const;
    void set(const QString &fullKey, const std::optional<QVariant> &value);
    bool reload();

    QString path;
    QString group;
    QSettings::SettingsMap values;
    // The writes and removals not yet in the file, in order; a removal has no value.
    QList<std::pair<QString, std::optional<QVariant>>> changes;
};
