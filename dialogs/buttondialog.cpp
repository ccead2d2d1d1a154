// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/buttondialog.h"

#include "dialogs/buttonwidget.h"
#include "dialogs/entryframe.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QPushButton>

// Builds a modal dialog around a letter keypad and closes it with one number that tells the caller
// what was chosen. A clicked key and a typed letter take the same path: ButtonWidget emits
// clicked, and returnOk() ends the dialog with that code. Cancel gives 0 and the optional button
// 1, both clear of the letter codes 65 to 90.
ButtonDialog::ButtonDialog(QWidget *parent, const QString &caption, const QString &label,
                           int current, bool offerSeveralLetters)
    : QDialog(parent)
{
    setModal(true);
    setWindowTitle(caption);
    const EntryFrame frame = buildEntryFrame(this, label);

    buttonWidget = new ButtonWidget(this, current);
    buttonWidget->setObjectName(QStringLiteral("keypad"));
    frame.control->addWidget(buttonWidget);
    // Choosing a key is the confirmation, so Cancel is the only button.
    cancelButton = new QPushButton(tr("Cancel"), this);
    cancelButton->setObjectName(QStringLiteral("cancel"));
    frame.buttons->addWidget(cancelButton);
    if (offerSeveralLetters) {
        // A rebus square takes more letters than one key gives.
        auto *several = new QPushButton(tr("Several letters..."), this);
        several->setObjectName(QStringLiteral("several_letters"));
        frame.buttons->addWidget(several);
        connect(several, &QPushButton::clicked, this, [this] { done(severalLetters); });
    }

    connect(buttonWidget, &ButtonWidget::clicked, this, &ButtonDialog::returnOk);
    connect(cancelButton, &QPushButton::clicked, this, &ButtonDialog::returnCancel);
    // Last, so that the size takes in the optional button too.
    adjustSize();
}

void ButtonDialog::returnOk(int code)
{
    // A letter's code is neither Accepted nor Rejected, so QDialog emits only finished() for it.
    done(code);
}

void ButtonDialog::returnCancel()
{
    done(0);
}

void ButtonDialog::keyPressEvent(QKeyEvent *e)
{
    const bool modified =
        e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    // Qt's letter keys have the values of 'A' to 'Z', so Q gives 81 with or without Shift.
    if (!modified && e->key() >= Qt::Key_A && e->key() <= Qt::Key_Z) {
        buttonWidget->press(e->key());
        return;
    }
    // Escape ends up here, and QDialog rejects with 0, as Cancel does.
    QDialog::keyPressEvent(e);
}
