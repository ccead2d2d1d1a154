#include "platform/resource.h"

QPixmap Resource::loadPixmap(const QString &name)
{
    return QPixmap(QStringLiteral(":/resources/images/%1.png").arg(name));
}
