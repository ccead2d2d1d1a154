// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/board.h"

#include "board/printedpage.h"
#include "platform/atomicwrite.h"
#include "platform/fileselector.h"
#include "platform/printdialog.h"
#include "puzzle/puzcopy.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>

namespace {

// Both paths name one file that exists (through links too).
bool sameFile(const QString &a, const QString &b)
{
    // A path that does not exist has an empty canonical path, so a new file name never matches,
    // not even against another missing file.
    const QString first = QFileInfo(a).canonicalFilePath();
    return !first.isEmpty() && first == QFileInfo(b).canonicalFilePath();
}

} // namespace

void Board::print()
{
    if (!doc)
        return;
    QString failure;
    // Three outcomes follow: a failure text is shown with its reason, a printer is painted on, and
    // no printer without a failure text ends quietly.
    const std::unique_ptr<QPagedPaintDevice> printer = printerFromDialog(
        this, localePageSize(QLocale()), doc->name(), tr("Print %1").arg(doc->name()), &failure);
    if (!failure.isEmpty())
        showMessage(tr("Could not print %1").arg(doc->name()) + u'\n' + failure);
    else if (printer && !paintPuzzlePages(*printer, grid(), false))
        showMessage(tr("Could not print %1").arg(doc->name()));
}

void Board::saveCopy()
{
    if (!doc)
        return;
    // Brings the elapsed time up to date before the grid is read for the copy.
    syncElapsed();
    // Made before the dialog opens, so a puzzle that cannot be written as .puz is refused before a
    // file name is asked for. The bytes written at the end are those of this moment.
    const PuzCopy copy = puzCopy(grid());
    if (!copy.refusal.isEmpty()) {
        showMessage(tr("%1 cannot be saved as a .puz file.\n%2").arg(doc->name(), copy.refusal));
        return;
    }
    QFileDialog dialog(this, tr("Save a copy of %1").arg(doc->name()));
    dialog.setObjectName(QStringLiteral("save_copy_dialog"));
    dialog.setAccessibleName(tr("Save a copy of %1").arg(doc->name()));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(tr("Crosswords (*.puz)"));
    dialog.setDefaultSuffix(QStringLiteral("puz"));
    // The documents folder the document list shows, as the open dialog starts in.
    const QStringList folders = FileSelector::searchFolders();
    const QString documents = folders.isEmpty() ? QString() : folders.constFirst();
    dialog.setDirectory(QDir(documents).exists() ? documents : QDir::homePath());
    dialog.selectFile(tr("%1 (in progress).puz").arg(doc->name()));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString path = dialog.selectedFiles().constFirst();
    // Checked on the chosen path, whatever the dialog let through: picking the puzzle's own file,
    // or a link to it, ends here with nothing written.
    if (sameFile(path, doc->file())) {
        showMessage(tr("A copy is never written over the puzzle being played:\n%1").arg(path));
        return;
    }
    if (!writeFileAtomically(path, copy.bytes))
        showMessage(tr("Could not save a copy in\n%1").arg(path));
}
