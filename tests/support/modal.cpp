// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/modal.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

namespace {

// How long a modal may stay open once the first one was answered: an answer closes its
// dialog at once, and a dialog opened after it is someone else's to close within this time.
constexpr int closeWithinMs = 10'000;

void closeModal(QWidget *modal)
{
    if (auto *dialog = qobject_cast<QDialog *>(modal))
        dialog->reject();
    else
        modal->close();
}

} // namespace

SeenModal runAnsweringModal(const std::function<void()> &action,
                            const std::function<void(QWidget *)> &answer)
{
    SeenModal seen;
    QPointer<QWidget> open; // the modal on top since `deadline` was set
    QDeadlineTimer deadline;
    bool answering = false;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        // An answer that opens a dialog of its own is still running: not again meanwhile.
        if (answering)
            return;
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        if (!seen.seen) {
            seen.seen = true;
            seen.title = modal->windowTitle();
            if (auto *box = qobject_cast<QMessageBox *>(modal)) {
                seen.text = box->text();
                seen.format = box->textFormat();
                for (QAbstractButton *button : box->buttons())
                    seen.buttons << button->text();
            }
            open = modal;
            answering = true;
            if (answer)
                answer(modal);
            else
                closeModal(modal);
            answering = false;
            deadline.setRemainingTime(closeWithinMs);
            return;
        }
        // Watched while the action runs: a modal left open, by an answer that did not close
        // it or by nobody, would leave the action waiting for ever.
        if (modal != open) {
            open = modal;
            deadline.setRemainingTime(closeWithinMs);
            return;
        }
        if (!deadline.hasExpired())
            return;
        QTest::qFail(qPrintable(QStringLiteral("The modal \"%1\" (%2) stayed open; it is "
                                               "closed now.")
                                    .arg(modal->windowTitle(),
                                         QString::fromLatin1(modal->metaObject()->className()))),
                     __FILE__, __LINE__);
        closeModal(modal);
        open = nullptr;
    });
    poll.start();
    action();
    return seen;
}

void nameFileInDialog(QFileDialog *dialog, const QString &path)
{
    dialog->selectFile(path);
    auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    QVERIFY2(name, "the file dialog has no name field");
    name->setText(path);
    QCOMPARE(dialog->selectedFiles(), QStringList{path});
}
