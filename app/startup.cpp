#include "app/startup.h"

std::optional<QByteArray> documentArgument(const QByteArrayList &arguments)
{
    if (arguments.size() == 3 && arguments.at(1) == "-f")
        return arguments.at(2);
    return std::nullopt;
}
