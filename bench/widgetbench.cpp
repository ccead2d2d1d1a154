// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/widgetbench.h"

#include "app/kvadrel.h"
#include "bench/measure.h"
#include "board/board.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

#include <sys/resource.h>

#include <cstdio>
#include <memory>

namespace {

// Counts the paint events of a widget.
class PaintCounter : public QObject
{
public:
    // The filter ends with the counter, so a PaintCounter on the stack counts just the paints of
    // its own scope.
    explicit PaintCounter(QWidget *widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    // Returning false passes the event on; true would swallow it and the widget would never paint.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

// The program's window, with the puzzle open.
struct OpenWindow
{
    // A failed open is only reported here. Callers must check ok() before they use the pointers,
    // which may be null.
    explicit OpenWindow(const QString &path, QSize size = startWindowSize)
    {
        window.resize(size);
        window.show();
        window.setDocument(path);
        settle();
        board = window.findChild<Board *>();
        area = window.findChild<QWidget *>(QStringLiteral("draw_area"));
        words = window.findChild<QComboBox *>(QStringLiteral("word_list"));
        if (!board || !area || !words || !board->isLoaded())
            std::fprintf(stderr, "%s did not open\n", qPrintable(path));
    }
    bool ok() const { return board && area && words && board->isLoaded(); }

    // One round may post events that need another, such as a layout that leads to a paint, hence
    // several rounds. None of them waits for a timer still to fire.
    static void settle()
    {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }

    Kvadrel window;
    // These three belong to the window and are valid only as long as it is.
    Board *board = nullptr;
    QWidget *area = nullptr;
    QComboBox *words = nullptr;
};

// User plus system time of the whole process, so only the difference of two calls says anything
// about a stretch of work.
double cpuSeconds()
{
    rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

void runFor(double seconds)
{
    QEventLoop loop;
    QTimer::singleShot(int(seconds * 1000), &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

// repaint() paints before it returns, where update() would let several requests merge into one
// paint.
int benchPaint(const QString &path, int repeat)
{
    OpenWindow open(path);
    if (!open.ok())
        return 1;
    measure("paint-blank", repeat, [&] { open.area->repaint(); });
    open.board->hint();
    measure("paint-hinted", repeat, [&] { open.area->repaint(); });
    open.board->timeout(); // ends the hint
    open.board->solve();
    measure("paint-filled", repeat, [&] { open.area->repaint(); });
    open.board->reset();
    return 0;
}

int benchRotate(const QString &path, double seconds, QSize size)
{
    OpenWindow open(path, size);
    if (!open.ok())
        return 1;
    const Grid &grid = open.board->grid();
    open.board->setInputMethod(2);
    // The lowest value the board accepts; a smaller one would be ignored and leave the timeout as
    // it was.
    open.board->setLongClickTimeout(100);
    // The first open square, with the grid fitted to the view as the board fits it.
    const QSize view = open.area->size();
    // The 1 is the grid's closing line. A 15 by 15 grid in a 480 by 600 view gets min(479 / 15,
    // 599 / 15) = 31 pixels a square, left = (480 - 466) / 2 = 7 and top = 67.
    const int cell = qMin((view.width() - 1) / grid.width, (view.height() - 1) / grid.height);
    const int left = (view.width() - (grid.width * cell + 1)) / 2;
    const int top = (view.height() - (grid.height * cell + 1)) / 2;
    int square = 0;
    while (square < grid.cells.size() && grid.cells.at(square).solution == u' ')
        ++square;
    // Cells lie row by row: in a grid 15 wide, square 17 is column 2, row 1. With the numbers
    // above the point is (84, 115), just below the square's middle.
    const QPointF at(left + (square % grid.width) * cell + cell / 2,
                     top + (square / grid.width) * cell + cell / 2 + 2); // forward
    QMouseEvent press(QEvent::MouseButtonPress, at, open.area->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(open.area, &press);
    runFor(1.0); // the repeat reaches its fastest rate
    // Installed after the warm-up, so that its paints are not counted.
    PaintCounter paints(open.area);
    const double before = cpuSeconds();
    QElapsedTimer wall;
    wall.start();
    // Under callgrind, everything the process does meanwhile is counted as one dump: the
    // steps, their paints and the event loop between them.
    if (RUNNING_ON_VALGRIND) {
        // The toggle flips the collecting state, so the dump holds the run alone only if callgrind
        // was started with collecting off.
        CALLGRIND_ZERO_STATS;
        CALLGRIND_TOGGLE_COLLECT;
    }
    runFor(seconds);
    if (RUNNING_ON_VALGRIND) {
        CALLGRIND_TOGGLE_COLLECT;
        CALLGRIND_DUMP_STATS_AT("rotate");
    }
    const double cpu = cpuSeconds() - before;
    // The time really taken, as the event loop may end later than asked.
    const double elapsed = wall.nsecsElapsed() / 1e9;
    QMouseEvent release(QEvent::MouseButtonRelease, at, open.area->mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(open.area, &release);
    // 0.5 s of CPU time in 10 s gives 5.000; several busy threads can take it above 100.
    std::printf("rotate cpu%% %.3f paints/s %.2f paints %d\n", 100 * cpu / elapsed,
                paints.count / elapsed, paints.count);
    return 0;
}

int benchType(const QString &path, int repeat)
{
    OpenWindow open(path);
    if (!open.ok())
        return 1;
    // The events are sent straight to the area, but the cursor is drawn only while the grid has
    // the focus.
    open.area->setFocus(Qt::TabFocusReason);
    OpenWindow::settle();
    // A letter and then Backspace, over and over: each key changes one square and moves the
    // cursor, which the whole view is painted for.
    int keys = 0;
    // The count runs on through the two warm-up keys, so the measured keys start with a letter
    // again.
    const auto press = [&] {
        const bool letter = keys++ % 2 == 0;
        QKeyEvent key(QEvent::KeyPress, letter ? Qt::Key_A : Qt::Key_Backspace, Qt::NoModifier,
                      letter ? QStringLiteral("A") : QString());
        QCoreApplication::sendEvent(open.area, &key);
    };
    // The first letter also hides the help line, which fits the grid anew: once only.
    press();
    press();
    OpenWindow::settle();
    measure("type", repeat, press);
    return 0;
}

int benchPopup(const QString &path, int repeat)
{
    OpenWindow open(path);
    if (!open.ok())
        return 1;
    // The list is painted on its view's viewport, so the paints are counted there, not on the
    // combo box.
    QWidget *viewport = open.words->view()->viewport();
    const auto openAndClose = [&] {
        PaintCounter paints(viewport);
        open.words->showPopup();
        QElapsedTimer patience;
        patience.start();
        // The popup's paint comes through the event loop. The limit of five seconds keeps a popup
        // that is never painted from hanging the run.
        while (paints.count == 0 && patience.elapsed() < 5000)
            QCoreApplication::processEvents();
        open.words->hidePopup();
        OpenWindow::settle();
    };
    // Measured apart, so that work done only at the first opening stays out of the repeated
    // figure.
    measure("popup-first", 1, openAndClose);
    measure("popup", repeat, openAndClose);
    return 0;
}

int benchResize(const QString &path)
{
    OpenWindow open(path);
    if (!open.ok())
        return 1;
    PaintCounter paints(open.area);
    // Each size differs from the one before, the starting 480 by 640 included, since an unchanged
    // size brings no resize event.
    const QList<QSize> sizes{{470, 630}, {400, 500}, {480, 640}, {300, 360}, {480, 640}};
    for (const QSize &size : sizes) {
        open.window.resize(size);
        // Settling after each size keeps the paints of two resizes from merging into one.
        OpenWindow::settle();
    }
    std::printf("resize paints-per-resize %.2f\n", double(paints.count) / sizes.size());
    return 0;
}
