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

// How long the answered modal may stay open: an answer closes it at once, and any dialog it
// opens on top of it is someone else's to close within this time.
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
    QPointer<QWidget> answered;
    QDeadlineTimer deadline;
    bool answering = false;
    bool failed = false;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        // An answer that opens a dialog of its own is still running: not again meanwhile.
        if (answering)
            return;
        QWidget *modal = QApplication::activeModalWidget();
        if (seen.seen) {
            // Watched until it is gone: an answer that left it open would leave the action
            // waiting for ever.
            if (!answered || !answered->isVisible()) {
                poll.stop();
                return;
            }
            if (!deadline.hasExpired())
                return;
            if (!failed) {
                failed = true;
                QTest::qFail(
                    qPrintable(QStringLiteral("The modal \"%1\" (%2) stayed open after "
                                              "its answer; it is closed now.")
                                   .arg(answered->windowTitle(),
                                        QString::fromLatin1(answered->metaObject()->className()))),
                    __FILE__, __LINE__);
            }
            // The topmost first, until the answered one is gone.
            closeModal(modal ? modal : answered.data());
            return;
        }
        if (!modal)
            return;
        seen.seen = true;
        seen.title = modal->windowTitle();
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            seen.text = box->text();
            seen.format = box->textFormat();
            for (QAbstractButton *button : box->buttons())
                seen.buttons << button->text();
        }
        answered = modal;
        deadline.setRemainingTime(closeWithinMs);
        answering = true;
        if (answer)
            answer(modal);
        else
            closeModal(modal);
        answering = false;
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
