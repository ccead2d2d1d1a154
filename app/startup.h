#pragma once

#include <QByteArray>
#include <QByteArrayList>

#include <optional>

// The puzzle named on the command line: exactly "-f PATH" after the program's name
// (and after the toolkit took its own options). Any other argument list names none.
// The path stays the system's bytes, so that a name that is not valid text still opens.
std::optional<QByteArray> documentArgument(const QByteArrayList &arguments);
