// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFileDialog>

// Asks for one puzzle file of either type, starting in the user's documents folder.
class OpenFileDialog : public QFileDialog
{
    Q_OBJECT
public:
    explicit OpenFileDialog(QWidget *parent);

    // The chosen file, or an empty string when the user cancelled.
    static QString ask(QWidget *parent);
};
