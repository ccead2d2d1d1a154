// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/inputdialog.h"

#include "dialogs/entryframe.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

// Builds a modal dialog around one text field and reports the outcome through done(): 1 for Ok or
// Return in the field, 0 for Cancel. The shared entry frame supplies the layouts, so it is built
// before the widgets that go into them. Every edit passes through textChanged, which raises the
// case and updates the buttons, while eventFilter sees the field's key presses first. The caller
// reads the word with getText.
InputDialog::InputDialog(QWidget *parent, const QString &caption, const QString &label,
                         const QString &text, int maxLength)
    : QDialog(parent)
{
    setModal(true);
    setWindowTitle(caption);
    const EntryFrame frame = buildEntryFrame(this, label);

    lineEdit = new QLineEdit(this);
    lineEdit->setObjectName(QStringLiteral("text"));
    lineEdit->setText(text);
    // A longer initial text is cut to this limit here, so getText may return less than was passed
    // in.
    lineEdit->setMaxLength(maxLength);
    lineEdit->setCursorPosition(maxLength);
    frame.control->addWidget(lineEdit);
    lineEdit->installEventFilter(this);

    okButton = new QPushButton(tr("Ok"), this);
    okButton->setObjectName(QStringLiteral("ok"));
    okButton->setDefault(true);
    cancelButton = new QPushButton(tr("Cancel"), this);
    cancelButton->setObjectName(QStringLiteral("cancel"));
    frame.buttons->addWidget(okButton);
    frame.buttons->addWidget(cancelButton);

    // Connected after the initial text is set, so that text keeps its case.
    connect(lineEdit, &QLineEdit::textChanged, this, &InputDialog::textChanged);
    connect(lineEdit, &QLineEdit::returnPressed, this, &InputDialog::returnOk);
    connect(okButton, &QPushButton::clicked, this, &InputDialog::returnOk);
    connect(cancelButton, &QPushButton::clicked, this, &InputDialog::returnCancel);

    // The initial text raised no call of textChanged, so Ok gets its first state by hand.
    okButton->setEnabled(!text.isEmpty());
    adjustSize();
}

QString InputDialog::getText() const
{
    return lineEdit->text();
}

void InputDialog::returnOk()
{
    done(1);
}

void InputDialog::returnCancel()
{
    done(0);
}

void InputDialog::textChanged(const QString &s)
{
    const QString upper = s.toUpper();
    if (upper != s) {
        // Typing in the middle of the word must not send the cursor to its end.
        const int cursor = lineEdit->cursorPosition();
        // This emits textChanged again; the nested call finds the text already upper case and goes
        // no deeper, and the cursor is put back after it.
        lineEdit->setText(upper);
        lineEdit->setCursorPosition(cursor);
    }
    okButton->setEnabled(!s.isEmpty());
    cancelButton->setEnabled(!s.isEmpty());
}

bool InputDialog::eventFilter(QObject *watched, QEvent *e)
{
    // The type check makes the cast below valid. Alt+O carries the text "o" and is swallowed;
    // Alt+Left carries no printable text and passes.
    if (watched == lineEdit && e->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(e);
        const Qt::KeyboardModifiers mods = key->modifiers();
        // Ctrl with Alt is AltGr on some systems, which does type characters.
        const bool menuKey = (mods & (Qt::AltModifier | Qt::MetaModifier)) &&
                             !(mods & Qt::ControlModifier) && !key->text().isEmpty() &&
                             key->text().at(0).isPrint();
        if (menuKey)
            return true;
    }
    return QDialog::eventFilter(watched, e);
}
