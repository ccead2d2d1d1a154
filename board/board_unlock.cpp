// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/board.h"

#include "dialogs/inputdialog.h"
#include "puzzle/lockedsolution.h"

#include <QMessageBox>

bool Board::unlockOffered()
{
    InputDialog dialog(this, tr("Kvadrel"),
                       tr("The solution of %1 is locked.\nEnter its four-digit key to unlock it:")
                           .arg(doc->name()),
                       QString(), 4);
    if (dialog.exec() != 1)
        return false;
    const QString typed = dialog.getText().trimmed();
    bool ok = false;
    const int key = typed.toInt(&ok);
    if (!ok || typed.size() != 4 || !unlockSolution(*this, key)) {
        showMessage(unlockRefusal(grid(), doc->name()));
        return false;
    }
    // The key is kept with the progress, so the puzzle opens unlocked from now on.
    writeConfig();
    return true;
}
