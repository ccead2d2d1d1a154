#include "platform/qpeapplication.h"

#include <QScreen>
#include <QWidget>

QPEApplication::QPEApplication(int &argc, char **argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Kvadrel"));
    setOrganizationName(QStringLiteral("Kvadrel"));
}

void QPEApplication::showMainDocumentWidget(QWidget *widget, bool noMaximize)
{
    // A palmtop screen is portrait; keep that shape, scaled to the desktop.
    QSize size(480, 640);
    if (const QScreen *screen = primaryScreen()) {
        const QSize available = screen->availableSize();
        size = size.boundedTo(available * 9 / 10);
        if (!noMaximize && available.width() < 480)
            size = available;
    }
    widget->resize(size);
    widget->show();
}
