#pragma once

#include <QSettings>
#include <QString>

// A per-user settings file, "NAME.conf" in the user's configuration folder, in INI form.
// Reads see the file as it was when the object was made; writes reach the file when the
// object is destroyed, or at sync(), which replaces the file whole or not at all.
class Config
{
public:
    enum Domain { User };

    Config(const QString &name, Domain domain);

    void setGroup(const QString &group);

    int readNumEntry(const QString &key, int deflt = -1) const;
    QString readEntry(const QString &key, const QString &deflt = QString()) const;
    void writeEntry(const QString &key, int value);
    void writeEntry(const QString &key, const QString &value);
    void removeEntry(const QString &key);

    // Writes pending changes now; false when the file could not be read or written.
    bool sync();

    static QString filePath(const QString &name);

private:
    QString key(const QString &k) const;

    QSettings settings;
    QString group;
};
