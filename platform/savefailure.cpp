// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/savefailure.h"

#include <QMessageBox>

#include <cstdio>

// Writes the text to standard error, or shows it in a modal box that holds the caller until it is
// closed; caption and parent serve only the box.
void reportFailedSave(QWidget *parent, const QString &caption, const QString &text,
                      SaveReport where)
{
    if (where == SaveReport::StandardError) {
        std::fprintf(stderr, "%s\n", qPrintable(text));
        return;
    }
    QMessageBox box(QMessageBox::Information, caption, text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
