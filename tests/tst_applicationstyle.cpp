// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/applicationstyle.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QStyleOption>
#include <QTest>
#include <QToolButton>

namespace {

// The image plugins this process has loaded, by their file names.
QStringList loadedImagePlugins()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {QStringLiteral("(no /proc/self/maps)")};
    QStringList found;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        // A library is mapped in several parts with a line for each, hence the removal of
        // duplicates below. The path ends the line, so what follows the last slash is the file
        // name.
        if (line.contains("/imageformats/"))
            found << QString::fromLocal8Bit(line.mid(line.lastIndexOf('/') + 1));
    }
    found.removeDuplicates();
    return found;
}

QImage painted(const QIcon &icon, const QSize &size, QIcon::Mode mode)
{
    // Leaves a margin of 3 pixels on every side, 22 by 22 for a 16 by 16 icon, so that drawing
    // outside the given rectangle shows up in the comparison too.
    QImage image(size + QSize(6, 6), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    icon.paint(&painter, QRect(QPoint(3, 3), size), Qt::AlignCenter, mode);
    return image;
}

// The caller owns the window. The width decides whether the five menus fit: the tests use 400 for
// a bar with room and 90 for one that overflows.
QMainWindow *windowWithMenus(int width)
{
    auto *window = new QMainWindow;
    for (const char *title : {"Game", "Settings", "Help", "More", "Even more"})
        window->menuBar()->addMenu(QString::fromLatin1(title))->addAction(QStringLiteral("x"));
    window->resize(width, 120);
    return window;
}

} // namespace

// ApplicationStyle is held against its own base style: the icons must match pixel for pixel, while
// a plain menu bar must come up without loading an image plugin.
class TestApplicationStyle : public QObject
{
    Q_OBJECT

private slots:
    void menuBarLoadsNoImagePlugin();
    void overflowIconsAreTheStylesOwn_data();
    void overflowIconsAreTheStylesOwn();
    void otherIconsAreTheStylesOwn();
};

void TestApplicationStyle::menuBarLoadsNoImagePlugin()
{
    const QDir plugins(QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                       QStringLiteral("/imageformats"));
    // With no plugins to load, the checks below would pass without proving anything.
    if (plugins.entryList({QStringLiteral("*.so")}, QDir::Files).isEmpty())
        QSKIP("no image plugins installed");
    // A plugin loaded before the window exists would stay mapped, and the later check could not
    // tell whether the menu bar had caused it.
    QVERIFY2(loadedImagePlugins().isEmpty(), qPrintable(loadedImagePlugins().join(u' ')));

    // The application takes ownership of the style and deletes it when the last line of this test
    // sets another.
    QApplication::setStyle(new ApplicationStyle);
    std::unique_ptr<QMainWindow> window(windowWithMenus(400));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QCoreApplication::processEvents();
    QVERIFY2(loadedImagePlugins().isEmpty(), qPrintable(loadedImagePlugins().join(u' ')));

    // Too narrow for its menus, the bar shows its overflow button, with the arrow drawn as
    // the style draws it without the deferral.
    std::unique_ptr<QMainWindow> narrow(windowWithMenus(90));
    std::unique_ptr<QMainWindow> plain(windowWithMenus(90));
    auto *plainStyle = new QProxyStyle; // the same style, nothing deferred
    // QWidget::setStyle() does not take ownership, so the window is made the parent and deletes
    // the style with itself.
    plainStyle->setParent(plain.get());
    plain->setStyle(plainStyle);
    for (QMainWindow *w : {narrow.get(), plain.get()}) {
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
    }
    // Qt gives the overflow button this object name; there is no public accessor for it.
    auto *overflow =
        narrow->menuBar()->findChild<QToolButton *>(QStringLiteral("qt_menubar_ext_button"));
    QVERIFY(overflow);
    QTRY_VERIFY(overflow->isVisible());
    QCOMPARE(narrow->menuBar()->grab().toImage(), plain->menuBar()->grab().toImage());
    QApplication::setStyle(new QProxyStyle);
}

void TestApplicationStyle::overflowIconsAreTheStylesOwn_data()
{
    QTest::addColumn<int>("pixmap");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<bool>("withOption");
    // Six rows: each of the two pixmaps in both directions with an option, and once with a null
    // option, where no direction is handed over.
    for (const QStyle::StandardPixmap pixmap :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
        for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
            const QByteArray name =
                QByteArray::number(pixmap) + (direction == Qt::LeftToRight ? " ltr" : " rtl");
            QTest::newRow(name + " option") << int(pixmap) << direction << true;
        }
        QTest::newRow(QByteArray::number(pixmap) + " no option")
            << int(pixmap) << Qt::LeftToRight << false;
    }
}

void TestApplicationStyle::overflowIconsAreTheStylesOwn()
{
    QFETCH(int, pixmap);
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(bool, withOption);
    const ApplicationStyle style;
    QStyleOption option;
    option.direction = direction;
    const auto standard = QStyle::StandardPixmap(pixmap);
    const QStyleOption *given = withOption ? &option : nullptr;
    // Both icons are asked for before the direction is turned round, but the deferred one is first
    // used after it. If it kept the pointer and not the direction, its arrow would point the other
    // way.
    QIcon deferred = style.standardIcon(standard, given);
    const QIcon own = style.baseStyle()->standardIcon(standard, given);
    // LeftToRight is 0 and RightToLeft is 1, so subtracting from 1 swaps them.
    option.direction = Qt::LayoutDirection(1 - direction); // read when the icon is made, later

    QVERIFY(!own.isNull());
    QCOMPARE(deferred.isNull(), own.isNull());
    for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active}) {
        QCOMPARE(deferred.availableSizes(mode), own.availableSizes(mode));
        // The sizes need not be ones the icon has, so choosing and scaling are compared as well.
        // At ratio 2.0 a side of 16 asks for 32 device pixels.
        for (const int side : {8, 12, 16, 24, 32, 48}) {
            const QSize size(side, side);
            QCOMPARE(deferred.actualSize(size, mode), own.actualSize(size, mode));
            for (const qreal ratio : {1.0, 2.0}) {
                const QPixmap a = deferred.pixmap(size, ratio, mode);
                const QPixmap b = own.pixmap(size, ratio, mode);
                QCOMPARE(a.devicePixelRatio(), b.devicePixelRatio());
                QCOMPARE(a.toImage(), b.toImage());
            }
            QCOMPARE(painted(deferred, size, mode), painted(own, size, mode));
        }
    }
    // A copy that is changed does not change the icon it was copied from.
    QIcon copy = deferred;
    // Copies of a QIcon share one engine until one of them is changed, so this call makes the copy
    // clone it. The untouched icon from the base style remains the reference.
    copy.addPixmap(QPixmap(5, 5));
    QCOMPARE(deferred.availableSizes(), own.availableSizes());
}

void TestApplicationStyle::otherIconsAreTheStylesOwn()
{
    const ApplicationStyle style;
    // None of these is a toolbar extension arrow, so they stand for the icons that must come out
    // just as the base style makes them.
    for (const QStyle::StandardPixmap pixmap :
         {QStyle::SP_MessageBoxWarning, QStyle::SP_DialogOkButton, QStyle::SP_ArrowBack}) {
        const QIcon mine = style.standardIcon(pixmap);
        const QIcon own = style.baseStyle()->standardIcon(pixmap);
        QCOMPARE(mine.availableSizes(), own.availableSizes());
        QCOMPARE(mine.pixmap(32).toImage(), own.pixmap(32).toImage());
    }
}

QTEST_MAIN(TestApplicationStyle)
#include "tst_applicationstyle.moc"
