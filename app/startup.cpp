#include "app/startup.h"

std::optional<QString> documentArgument(const QStringList &arguments)
{
    if (arguments.size() == 3 && arguments.at(1) == QLatin1String("-f"))
        return arguments.at(2);
    return std::nullopt;
}
