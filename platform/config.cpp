// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/config.h"

#include "platform/atomicwrite.h"
#include "platform/filelock.h"
#include "platform/inifile.h"
#include "platform/makefolders.h"
#include "platform/regularfile.h"

#include <QFile>
#include <QStandardPaths>

#include <algorithm>
#include <limits>

namespace {

// Far above what ten saved puzzles and three numbers need; a larger file is left alone.
constexpr qint64 maxSettingsSize = 64 * 1024 * 1024;

} // namespace

// Qt gives the user's configuration folder, so every object made with the same name shares one
// file and one lock file beside it.
QString Config::filePath(const QString &name)
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u'/' + name +
           QStringLiteral(".conf");
}

Config::Config(const QString &name, Domain) : path(filePath(name))
{
    reload();
}

Config::~Config()
{
    // An object that only read takes no lock and writes nothing; the result of this last save
    // reaches no one.
    if (!changes.isEmpty())
        sync();
}

bool Config::reload()
{
    QByteArray bytes;
    const FileRead result = readRegularFile(QFile::encodeName(path), maxSettingsSize, bytes);
    // A missing or refused file leaves no values at all, so reads fall back to their defaults.
    values = result == FileRead::Ok ? IniFile::parse(bytes) : QSettings::SettingsMap();
    // Missing counts as success so that a first save can create the file; false makes update()
    // stop before it writes.
    return result == FileRead::Ok || result == FileRead::Missing;
}

void Config::setGroup(const QString &g)
{
    group = g;
}

QString Config::key(const QString &k) const
{
    return group.isEmpty() ? k : group + u'/' + k;
}

int Config::readNumEntry(const QString &k, int deflt) const
{
    bool ok = false;
    // An absent key reads as empty text, which fails to parse like any other non-number and gives
    // the default; 3000000000 parses and is clamped to 2147483647.
    const qlonglong value = readEntry(k).trimmed().toLongLong(&ok);
    // A number too large for an int is still a large number, not a missing one.
    return ok ? int(std::clamp<qlonglong>(value, std::numeric_limits<int>::min(),
                                          std::numeric_limits<int>::max()))
              : deflt;
}

QString Config::readEntry(const QString &k, const QString &deflt) const
{
    const auto it = values.constFind(key(k));
    return it == values.cend() ? deflt : it->toString();
}

// Changes the values at once, so later reads here see it, and logs it for update() to replay.
void Config::set(const QString &fullKey, const std::optional<QVariant> &value)
{
    if (value)
        values.insert(fullKey, *value);
    else
        values.remove(fullKey);
    changes.append({fullKey, value});
}

void Config::writeEntry(const QString &k, int value)
{
    set(key(k), QVariant(value));
}

void Config::writeEntry(const QString &k, const QString &value)
{
    set(key(k), QVariant(value));
}

void Config::removeEntry(const QString &k)
{
    set(key(k), std::nullopt);
}

bool Config::sync()
{
    return update({});
}

bool Config::update(const std::function<void(Config &)> &change)
{
    const auto made = std::exchange(changes, {});
    if (made.isEmpty() && !change)
        return true;
    // A new account may have no configuration folder yet, or it was removed meanwhile.
    if (!makeFoldersFor(QFile::encodeName(path)))
        return false;
    FileLock lock(QFile::encodeName(path + QStringLiteral(".lock")));
    // A file that exists but cannot be read is never written over: it would lose all of it.
    if (!lock.lock(std::chrono::milliseconds(lockTimeoutMs)) || !reload())
        return false;
    for (const auto &[fullKey, value] : made)
        set(fullKey, value);
    if (change)
        change(*this);
    const bool written = writeFileAtomically(path, IniFile::format(values));
    changes.clear();
    return written;
}
