// SPDX-License-Identifier: GPL-3.0-or-later
// Loaded into a Qt Widgets program with LD_PRELOAD: when the widget named in
// KVADREL_BENCH_PAINTED (or its viewport) has been painted for the first time and the event
// loop comes back, writes one line to standard error and ends the process at once:
//   painted SECONDS hwm KIB rows N
// SECONDS is CLOCK_MONOTONIC, so the caller subtracts the moment it started the process;
// KIB is the peak resident size so far; N the row count when the widget is an item view.
// The same start is measured this way for the program and for the reference window.
#include <QAbstractItemView>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QWidget>

#include <cstdio>
#include <ctime>
#include <unistd.h>

namespace {

qint64 peakResidentKib()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

class FirstPaint : public QObject
{
public:
    explicit FirstPaint(const QString &target) : target(target) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint || painted || !watched->isWidgetType())
            return false;
        auto *widget = static_cast<QWidget *>(watched);
        QWidget *named = widget->objectName() == target ? widget : widget->parentWidget();
        if (!named || named->objectName() != target)
            return false;
        painted = named;
        // Queued: runs once the paint and the flush that follows it are done.
        QMetaObject::invokeMethod(this, &FirstPaint::report, Qt::QueuedConnection);
        return false;
    }

private:
    void report()
    {
        timespec now;
        clock_gettime(CLOCK_MONOTONIC, &now);
        long long rows = -1;
        if (auto *view = qobject_cast<QAbstractItemView *>(painted); view && view->model())
            rows = view->model()->rowCount();
        std::fprintf(stderr, "painted %lld.%09ld hwm %lld rows %lld\n", (long long)now.tv_sec,
                     now.tv_nsec, peakResidentKib(), rows);
        std::fflush(stderr);
        _exit(0);
    }

    QString target;
    QWidget *painted = nullptr;
};

void install()
{
    const QString target = qEnvironmentVariable("KVADREL_BENCH_PAINTED");
    if (!target.isEmpty())
        QCoreApplication::instance()->installEventFilter(
            new FirstPaint(target)); // lives until the process ends
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(install)
