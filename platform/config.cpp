#include "platform/config.h"

#include "platform/inifile.h"

#include <QFileDevice>
#include <QStandardPaths>
#include <QStringList>

#include <algorithm>
#include <limits>

namespace {

bool readIni(QIODevice &device, QSettings::SettingsMap &map)
{
    map = IniFile::parse(device.readAll());
    return true;
}

// QSettings' own INI writer ignores short writes, so a full disk would leave a cut-off
// file in place of the old one; failing here makes it keep the old file instead.
bool writeIni(QIODevice &device, const QSettings::SettingsMap &map)
{
    const QByteArray bytes = IniFile::format(map);
    if (device.write(bytes) != bytes.size())
        return false;
    auto *file = qobject_cast<QFileDevice *>(&device);
    return !file || file->flush();
}

QSettings::Format iniFormat()
{
    static const QSettings::Format format =
        QSettings::registerFormat(QStringLiteral("conf"), readIni, writeIni);
    return format;
}

} // namespace

QString Config::filePath(const QString &name)
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u'/' + name +
           QStringLiteral(".conf");
}

Config::Config(const QString &name, Domain) : settings(filePath(name), iniFormat()) {}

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
    const qlonglong value = readEntry(k).trimmed().toLongLong(&ok);
    // A number too large for an int is still a large number, not a missing one.
    return ok ? int(std::clamp<qlonglong>(value, std::numeric_limits<int>::min(),
                                          std::numeric_limits<int>::max()))
              : deflt;
}

QString Config::readEntry(const QString &k, const QString &deflt) const
{
    const QVariant value = settings.value(key(k));
    if (!value.isValid())
        return deflt;
    // Only a file parsed by a plain INI QSettings elsewhere in the process gives a list:
    // its text is what was meant.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(u',');
    return value.toString();
}

void Config::writeEntry(const QString &k, int value)
{
    settings.setValue(key(k), value);
}

void Config::writeEntry(const QString &k, const QString &value)
{
    settings.setValue(key(k), value);
}

void Config::removeEntry(const QString &k)
{
    settings.remove(key(k));
}

bool Config::sync()
{
    settings.sync();
    return settings.status() == QSettings::NoError;
}
