// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QCoreApplication;

// Installs the program's translation and Qt's own (qtbase) for the user's locale, when
// there are ones; the program's texts stay English otherwise.
void installTranslators(QCoreApplication &app);
