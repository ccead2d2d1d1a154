// SPDX-License-Identifier: GPL-3.0-or-later
// The reference for the start and paint figures: a bare Qt Widgets window with a menu bar
// and a combo box over a scroll area, whose widget paints the grid of a .puz file as the
// fills and outlines of the exposed squares with the printed numbers of those that start a
// word, in the board's number size, fitted to the view as the board fits it.
//   kvadrel-reference -f FILE              starts like "kvadrel -f FILE"
//   kvadrel-reference -f FILE --paint N    also repaints the grid N times (see measure.h)
#include "bench/measure.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QMainWindow>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace {

struct Puzzle
{
    int width = 0;
    int height = 0;
    QByteArray solution; // '.' blocked
    QList<int> numbers;  // printed numbers by square, 0 for none
    QString firstClue;
};

bool isOpen(const Puzzle &puzzle, int c, int r)
{
    return c >= 0 && r >= 0 && c < puzzle.width && r < puzzle.height &&
           puzzle.solution.at(r * puzzle.width + c) != '.';
}

// A number on every open square that starts a word across or down, counted row by row.
QList<int> printedNumbers(const Puzzle &puzzle)
{
    QList<int> numbers(puzzle.solution.size(), 0);
    int next = 0;
    for (int r = 0; r < puzzle.height; ++r) {
        for (int c = 0; c < puzzle.width; ++c) {
            if (!isOpen(puzzle, c, r))
                continue;
            const bool across = !isOpen(puzzle, c - 1, r) && isOpen(puzzle, c + 1, r);
            const bool down = !isOpen(puzzle, c, r - 1) && isOpen(puzzle, c, r + 1);
            if (across || down)
                numbers[r * puzzle.width + c] = ++next;
        }
    }
    return numbers;
}

Puzzle readPuzzle(const QString &path)
{
    Puzzle puzzle;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return puzzle;
    const QByteArray data = file.readAll();
    if (data.size() < 52)
        return puzzle;
    const int width = quint8(data.at(44));
    const int height = quint8(data.at(45));
    qsizetype pos = 52 + 2 * qsizetype(width) * height;
    if (data.size() < pos)
        return puzzle;
    puzzle.width = width;
    puzzle.height = height;
    puzzle.solution = data.mid(52, width * height);
    puzzle.numbers = printedNumbers(puzzle);
    for (int skip = 0; skip < 3 && pos < data.size(); ++skip) // title, author, notice
        pos = data.indexOf('\0', pos) < 0 ? data.size() : data.indexOf('\0', pos) + 1;
    puzzle.firstClue = QString::fromLatin1(data.mid(pos, data.indexOf('\0', pos) - pos));
    return puzzle;
}

class GridView : public QWidget
{
public:
    explicit GridView(const Puzzle &puzzle) : puzzle(puzzle)
    {
        setObjectName(QStringLiteral("reference_grid"));
        // Qt then clears nothing before a paint, so paintEvent has to cover the whole exposed area
        // itself.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

    // Squares grow only when the grid at 20 pixels a square is smaller than the view. A 15 x 15
    // grid in 480 x 600 gets min(479 / 15, 599 / 15) = 31; one of 255 squares a side needs 5101
    // pixels, stays at 20 and scrolls.
    void fit(QSize view)
    {
        const int gw = puzzle.width * 20 + 1;
        const int gh = puzzle.height * 20 + 1;
        cell = 20;
        if (puzzle.width > 0 && gw < view.width() && gh < view.height())
            cell = qMin((view.width() - 1) / puzzle.width, (view.height() - 1) / puzzle.height);
        resize(qMax(view.width(), puzzle.width * cell + 1),
               qMax(view.height(), puzzle.height * cell + 1));
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QPainter painter(this);
        const QRect exposed = event->rect();
        painter.fillRect(exposed, palette().window());
        painter.setPen(Qt::black);
        const int c0 = qMax(0, exposed.left() / cell - 1);
        const int r0 = qMax(0, exposed.top() / cell - 1);
        const int c1 = qMin(puzzle.width - 1, exposed.right() / cell);
        const int r1 = qMin(puzzle.height - 1, exposed.bottom() / cell);
        QFont numberFont;
        numberFont.setPixelSize(qMax(7, cell * 3 / 10)); // the board's number size
        painter.setFont(numberFont);
        for (int r = r0; r <= r1; ++r) {
            for (int c = c0; c <= c1; ++c) {
                const QRect square(c * cell, r * cell, cell + 1, cell + 1);
                if (puzzle.solution.at(r * puzzle.width + c) == '.') {
                    painter.fillRect(square, Qt::black);
                } else {
                    painter.fillRect(square, Qt::white);
                    painter.drawRect(square.adjusted(0, 0, -1, -1));
                    if (const int number = puzzle.numbers.at(r * puzzle.width + c))
                        painter.drawText(square.adjusted(2, 1, -1, -1),
                                         Qt::AlignLeft | Qt::AlignTop, QString::number(number));
                }
            }
        }
    }

private:
    const Puzzle &puzzle;
    int cell = 20;
};

class FittingScrollArea : public QScrollArea
{
public:
    explicit FittingScrollArea(GridView *grid) : grid(grid)
    {
        setFrameStyle(QFrame::NoFrame);
        setWidget(grid);
    }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        // The contents rectangle includes the room of any scroll bars, so their coming and going
        // does not change the size fitted to.
        QScrollArea::resizeEvent(event);
        grid->fit(contentsRect().size());
    }

private:
    GridView *grid;
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    // A missing option gives -1 + 1 = 0, the program's own name, so 0 can mean "absent".
    const int fileAt = args.indexOf(QStringLiteral("-f")) + 1;
    const int paintAt = args.indexOf(QStringLiteral("--paint")) + 1;
    const Puzzle puzzle = fileAt > 0 ? readPuzzle(args.value(fileAt)) : Puzzle();

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Reference"));
    QMenu *game = window.menuBar()->addMenu(QStringLiteral("Game"));
    game->addAction(QStringLiteral("Close"), &window, &QWidget::close);
    window.menuBar()->addMenu(QStringLiteral("Configuration"))->addAction(QStringLiteral("None"));
    auto *central = new QWidget;
    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *words = new QComboBox;
    words->addItem(QStringLiteral("1: ") + puzzle.firstClue);
    auto *grid = new GridView(puzzle);
    layout->addWidget(words);
    layout->addWidget(new FittingScrollArea(grid));
    window.setCentralWidget(central);

    // The size the program's window takes.
    QSize size(480, 640);
    if (const QScreen *screen = app.primaryScreen())
        size = size.boundedTo(screen->availableSize() * 9 / 10);
    window.resize(size);
    window.show();

    if (paintAt > 0) {
        const int repeat = args.value(paintAt).toInt();
        QTimer::singleShot(0, [&] {
            for (int i = 0; i < 5; ++i)
                QCoreApplication::processEvents();
            measure("paint-blank", repeat, [&] { grid->repaint(); });
            app.quit();
        });
    }
    return app.exec();
}
