// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// A link to a puzzle document: its file path and its display name.
class DocLnk
{
public:
    DocLnk() = default;
    explicit DocLnk(const QString &path);
    // A file named by the system's bytes: a name that is not valid UTF-8 still opens, and
    // file() and name() show it with replacement characters.
    static DocLnk fromNativePath(const QByteArray &path);

    QString file() const { return path; }
    // The file's name without its last extension; the key of saved progress.
    QString name() const { return displayName; }
    // The path as the system names the file; empty for a built-in document.
    QByteArray nativeFile() const;

private:
    QString path;
    QString displayName;
    // Kept only when the path's text cannot name the file again; otherwise made from the
    // path when asked for, since the document list makes thousands of links.
    QByteArray undecodablePath;
};

Q_DECLARE_TYPEINFO(DocLnk, Q_RELOCATABLE_TYPE);
