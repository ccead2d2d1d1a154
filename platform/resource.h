// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace Resource {

// A named image of the program's own: "Kvadrel" (window icon), "edit" (dialog picture),
// at its own size. An unknown name gives an empty pixmap.
QPixmap loadPixmap(const QString &name);
// The same image as an icon that is drawn afresh for every size asked of it. An unknown
// name gives an empty icon.
QIcon loadIcon(const QString &name);

} // namespace Resource
