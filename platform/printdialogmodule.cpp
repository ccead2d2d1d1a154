// SPDX-License-Identifier: GPL-3.0-or-later
// The print dialog, in a module of its own so that the print support library is loaded only
// when the player prints.
#include "platform/printdialogmodule.h"

#include <QPrintDialog>
#include <QPrinter>

#include <memory>
#include <type_traits>

extern "C" Q_DECL_EXPORT QPagedPaintDevice *kvadrelPrinterFromDialog(QWidget *parent,
                                                                     const QPageSize &pageSize,
                                                                     const QString &documentName,
                                                                     const QString &title)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setPageSize(pageSize);
    printer->setDocName(documentName);
    QPrintDialog dialog(printer.get(), parent);
    dialog.setObjectName(QStringLiteral("print_dialog"));
    dialog.setAccessibleName(title);
    dialog.setWindowTitle(title);
    if (dialog.exec() != QDialog::Accepted)
        return nullptr;
    return printer.release();
}

// The module's function has the type the program calls it by.
static_assert(std::is_same_v<decltype(kvadrelPrinterFromDialog), PrinterFromDialog>);
