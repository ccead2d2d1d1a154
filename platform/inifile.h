// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QSettings>

// The settings file's text form: INI sections of "key=value" lines, as QSettings writes
// them, with two differences on reading. A value is always one text, so an unquoted comma
// stays part of it (QSettings' own reader would split it into a list), and a value that
// starts with '@' is never decoded into a stored object: it stays text.
namespace IniFile {

// Reads what it can; a line it does not understand is skipped.
QSettings::SettingsMap parse(const QByteArray &bytes);
QByteArray format(const QSettings::SettingsMap &map);

} // namespace IniFile
