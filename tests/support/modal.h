// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QFileDialog;
class QWidget;

// What a modal dialog showed while an action ran.
struct SeenModal
{
    bool seen = false;
    QString title;
    QString text; // a message box's text
    Qt::TextFormat format = Qt::AutoText;
    QStringList buttons; // a message box's button texts
};

// Runs the action; the first modal dialog it opens is recorded and then handed to
// `answer` (by default it is rejected, as Escape would). Only the first one is answered.
// While the action runs, a modal that stays open for seconds (the answered one after its
// answer, or one that nobody answers) fails the test and is rejected, so the action ends.
SeenModal runAnsweringModal(const std::function<void()> &action,
                            const std::function<void(QWidget *)> &answer = {});

// Names the file in a file dialog, as a user types its path into the name field: selectFile()
// alone leaves that field as it was while the field has the focus. Accepting then takes it.
void nameFileInDialog(QFileDialog *dialog, const QString &path);
