// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/printdialog.h"

#include "platform/printdialogmodule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <dlfcn.h>

namespace {

// Loaded once, and kept: the dialog's classes stay registered with the toolkit. The module is
// looked for by its full path only, from the program's own folder: where it is installed, or
// beside the program in the build tree.
PrinterFromDialog *moduleFunction(QString *failure)
{
    static PrinterFromDialog *function = nullptr;
    static QString error;
    static const bool loaded = [] {
        const QDir program(QCoreApplication::applicationDirPath());
        for (const QString &folder :
             {program.filePath(QStringLiteral(KVADREL_MODULES_FROM_PROGRAM)), program.path()}) {
            const QString path = QDir(folder).filePath(QLatin1String(printDialogModule));
            if (!QFile::exists(path))
                continue;
            void *module = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
            if (module)
                function =
                    reinterpret_cast<PrinterFromDialog *>(dlsym(module, printerFromDialogName));
            if (!function)
                error = QString::fromLocal8Bit(dlerror());
            return function != nullptr;
        }
        error = QCoreApplication::translate("PrintDialog", "%1 is missing")
                    .arg(QLatin1String(printDialogModule));
        return false;
    }();
    if (!loaded && failure)
        *failure = error;
    return function;
}

} // namespace

std::unique_ptr<QPagedPaintDevice> printerFromDialog(QWidget *parent, const QPageSize &pageSize,
                                                     const QString &documentName,
                                                     const QString &title, QString *failure)
{
    PrinterFromDialog *function = moduleFunction(failure);
    if (!function)
        return nullptr;
    return std::unique_ptr<QPagedPaintDevice>(function(parent, pageSize, documentName, title));
}
