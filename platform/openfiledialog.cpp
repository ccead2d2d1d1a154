// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/openfiledialog.h"

#include "platform/fileselector.h"

#include <QDir>

// Sets up a file dialog for one existing puzzle file and runs it modally through ask(), which
// turns the outcome into a path or an empty string.
OpenFileDialog::OpenFileDialog(QWidget *parent) : QFileDialog(parent, tr("Open puzzle"))
{
    setObjectName(QStringLiteral("open_file_dialog"));
    setFileMode(QFileDialog::ExistingFile);
    setAcceptMode(QFileDialog::AcceptOpen);
    setNameFilters(
        {tr("Puzzles (*.puz *.tpz)"), tr("Crosswords (*.puz)"), tr("Arrow-word puzzles (*.tpz)")});
    const QStringList folders = FileSelector::searchFolders();
    const QString documents = folders.isEmpty() ? QString() : folders.constFirst();
    // A first search folder that is not on the disk gives way to the home folder.
    setDirectory(QDir(documents).exists() ? documents : QDir::homePath());
}

QString OpenFileDialog::ask(QWidget *parent)
{
    OpenFileDialog dialog(parent);
    // constFirst() needs a non-empty list, so the list is checked even after acceptance.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}
