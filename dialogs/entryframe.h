// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QBoxLayout;
class QDialog;
class QString;

// The arrangement both entry dialogs share: the picture beside the prompt with the
// dialog's own control below it, and a row of buttons under all of that.
struct EntryFrame
{
    QBoxLayout *control; // the column under the prompt
    QBoxLayout *buttons; // the bottom row
};

EntryFrame buildEntryFrame(QDialog *dialog, const QString &prompt);
