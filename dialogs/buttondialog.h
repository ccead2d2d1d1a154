// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class ButtonWidget;
class QPushButton;

// Asks for one letter on the keypad; the dialog's result is the letter's code, 0 for Cancel,
// and severalLetters for the button that asks for more than one letter.
class ButtonDialog : public QDialog
{
    Q_OBJECT
public:
    static constexpr int severalLetters = 1;

    ButtonDialog(QWidget *parent, const QString &caption, const QString &label, int current,
                 bool offerSeveralLetters = false);

public slots:
    void returnOk(int code);
    void returnCancel();

protected:
    // A typed letter chooses its key, wherever the focus is in the dialog.
    void keyPressEvent(QKeyEvent *e) override;

private:
    ButtonWidget *buttonWidget = nullptr;
    QPushButton *cancelButton = nullptr;
};
