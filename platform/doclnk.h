#pragma once

#include <QString>

// A link to a puzzle document: its file path and its display name.
class DocLnk
{
public:
    DocLnk() = default;
    explicit DocLnk(const QString &path);

    QString file() const { return path; }
    // The file's name without its last extension; the key of saved progress.
    QString name() const { return displayName; }

private:
    QString path;
    QString displayName;
};
