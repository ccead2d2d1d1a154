// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPagedPaintDevice>
#include <QString>

#include <memory>

class QPageSize;
class QWidget;

// The desktop's print dialog, for a printer of the page size and document name given, titled
// `title`: the printer chosen, or none when the dialog is cancelled or cannot be shown (then
// `failure` says why). The print support it takes is a large library that most runs never
// use, so it lives in a module of its own, loaded the first time a printer is asked for.
std::unique_ptr<QPagedPaintDevice> printerFromDialog(QWidget *parent, const QPageSize &pageSize,
                                                     const QString &documentName,
                                                     const QString &title, QString *failure);
