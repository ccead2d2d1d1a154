// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/modal.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

// Watches for a modal dialog while the action runs. The action blocks in the dialog's own event
// loop, where the timer still fires, so the answer has to close the dialog for the action to
// return.
SeenModal runAnsweringModal(const std::function<void()> &action,
                            const std::function<void(QWidget *)> &answer)
{
    SeenModal seen;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        // Stopped before answering: the answer may run an event loop, and another tick would
        // record a second dialog.
        poll.stop();
        seen.seen = true;
        seen.title = modal->windowTitle();
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            seen.text = box->text();
            seen.format = box->textFormat();
            for (QAbstractButton *button : box->buttons())
                seen.buttons << button->text();
        }
        if (answer)
            answer(modal);
        else if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
        else
            modal->close();
    });
    poll.start();
    action();
    return seen;
}
