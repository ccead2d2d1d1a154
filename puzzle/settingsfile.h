// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The program's settings file and the group that holds the preferences and saved progress.
inline const QString settingsFileName = QStringLiteral("Kvadrel");
inline const QString settingsGroup = QStringLiteral("Settings");
