// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

// Where a failed save is told: in a message box while the program runs; on standard error
// while it ends, when its windows are going and no box could be answered.
enum class SaveReport { MessageBox, StandardError };

// The text is shown as plain text: it holds document and file names.
void reportFailedSave(QWidget *parent, const QString &caption, const QString &text,
                      SaveReport where);
