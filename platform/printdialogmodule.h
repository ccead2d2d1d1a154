// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QPagedPaintDevice;
class QPageSize;
class QString;
class QWidget;

// What the print dialog's module gives: one function, looked up by name.
inline constexpr char printDialogModule[] = "libkvadrel-printdialog.so";
inline constexpr char printerFromDialogName[] = "kvadrelPrinterFromDialog";
// Shows the print dialog; the printer chosen (the caller's to delete), null if cancelled.
using PrinterFromDialog = QPagedPaintDevice *(QWidget *parent, const QPageSize &pageSize,
                                              const QString &documentName, const QString &title);
