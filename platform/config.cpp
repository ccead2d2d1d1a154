#include "config.h"

#include <QStandardPaths>
#include <QStringList>

QString Config::filePath(const QString &name)
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u'/' + name
           + QStringLiteral(".conf");
}

Config::Config(const QString &name, Domain)
    : settings(filePath(name), QSettings::IniFormat)
{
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
    const int value = readEntry(k).trimmed().toInt(&ok);
    return ok ? value : deflt;
}

QString Config::readEntry(const QString &k, const QString &deflt) const
{
    const QVariant value = settings.value(key(k));
    if (!value.isValid())
        return deflt;
    // An unquoted value holding a comma comes back as a list; its text is what was meant.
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

bool Config::sync()
{
    settings.sync();
    return settings.status() == QSettings::NoError;
}
