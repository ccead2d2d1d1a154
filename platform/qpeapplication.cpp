// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qpeapplication.h"

#include "platform/applicationstyle.h"

#include <QScreen>
#include <QWidget>

#include <csignal>

QPEApplication::QPEApplication(int &argc, char **argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Kvadrel"));
    setOrganizationName(QStringLiteral("Kvadrel"));
    // A write beyond the file-size limit then fails with an error and is reported like a
    // full disk, instead of ending the program with nothing saved.
    std::signal(SIGXFSZ, SIG_IGN);
    // Over the style already made for the application, instead of making it again.
    setStyle(new ApplicationStyle(style()));
}

void QPEApplication::showMainDocumentWidget(QWidget *widget, bool noMaximize)
{
    // A size the window chose for itself stays.
    if (widget->testAttribute(Qt::WA_Resized)) {
        widget->show();
        return;
    }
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
