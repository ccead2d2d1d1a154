// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

// Asks for the letters of one word; the text is kept in upper case.
class InputDialog : public QDialog
{
    Q_OBJECT
public:
    InputDialog(QWidget *parent, const QString &caption, const QString &label, const QString &text,
                int maxLength);

    QString getText() const;

public slots:
    void returnOk();
    void returnCancel();
    void textChanged(const QString &s);

protected:
    // Alt or Meta with a letter belongs to the menus and buttons, never to the field.
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    QPushButton *okButton = nullptr;
    QPushButton *cancelButton = nullptr;
    QLineEdit *lineEdit = nullptr;
};
