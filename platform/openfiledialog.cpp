// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/openfiledialog.h"

#include "platform/fileselector.h"
#include "puzzle/formats.h"

#include <QCoreApplication>
#include <QDir>

OpenFileDialog::OpenFileDialog(QWidget *parent) : QFileDialog(parent, tr("Open puzzle"))
{
    setObjectName(QStringLiteral("open_file_dialog"));
    setFileMode(QFileDialog::ExistingFile);
    setAcceptMode(QFileDialog::AcceptOpen);
    // The combined filter goes first, because the dialog starts with the first one selected.
    QStringList filters{tr("Puzzles (%1)").arg(puzzlePatterns())};
    for (const PuzzleFormat &format : puzzleFormats()) {
        // The name is looked up in the "Formats" context, not this class's, so its translations
        // must be filed there.
        filters << QStringLiteral("%1 (*.%2)")
                       .arg(QCoreApplication::translate("Formats", format.filterName),
                            QLatin1String(format.ending));
    }
    setNameFilters(filters);
    const QStringList folders = FileSelector::searchFolders();
    const QString documents = folders.isEmpty() ? QString() : folders.constFirst();
    // Only the first search folder is tried; one that is named but not there gives way to the home
    // folder.
    setDirectory(QDir(documents).exists() ? documents : QDir::homePath());
}

QString OpenFileDialog::ask(QWidget *parent)
{
    OpenFileDialog dialog(parent);
    // An accepted dialog with nothing selected counts as cancelled, which keeps constFirst() off
    // an empty list.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}
