#pragma once

#include <QPixmap>
#include <QString>

namespace Resource {

// A named image of the program's own: "Kvadrel" (window icon), "edit" (dialog picture).
// An unknown name gives an empty pixmap.
QPixmap loadPixmap(const QString &name);

} // namespace Resource
