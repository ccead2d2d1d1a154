#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The puzzle named on the command line: exactly "-f PATH" after the program's name
// (and after the toolkit took its own options). Any other argument list names none.
std::optional<QString> documentArgument(const QStringList &arguments);
