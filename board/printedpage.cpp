// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/printedpage.h"

#include "board/squarepainter.h"
#include "puzzle/grid.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QSaveFile>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// The pages are laid out in half points: a grid line one unit wide is half a point, as in a
// newspaper, and font sizes go in half-point steps (fonts are sized in these units).
constexpr int pt = 2;
// paintPuzzlePages takes the column at index 1 as the grid's left edge, so this must stay at least
// 2.
constexpr int columnCount = 4;
constexpr int columnGap = 10 * pt;
constexpr int largestSquare = 29 * pt;
// Below this size fitGrid stops choosing smaller squares and sets a scale for the whole grid
// instead; that scale also decides in paintPuzzlePages whether a clue column stands beside the
// grid.
constexpr int smallestSquare = 12 * pt;
// Clue sizes tried, largest first, until the clues fit the first page.
constexpr int largestClueFont = 9 * pt;
constexpr int smallestClueFont = 6 * pt;

const QColor clueSquareGrey(225, 225, 225);

// The size is in layout units, not points: the painter's scale turns it into device pixels, so
// fontOf(9 * pt) gives 9 point type on paper.
QFont fontOf(int size, bool bold = false)
{
    QFont font;
    font.setPixelSize(size);
    font.setBold(bold);
    // Spacing that cannot be seen turns the ligatures off, so that the page's text copies and
    // searches letter for letter ("fi", not one ligature sign).
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.1);
    return font;
}

struct Texts
{
    QString title;
    QString author;
    QString notice;
};

// The first line of info is the title, the second the author, and all further lines together the
// notice. Lines that are missing come out as empty strings, which paintHeader leaves out.
Texts textsOf(const Grid &grid)
{
    const QStringList lines = grid.info.split(u'\n');
    Texts texts{lines.value(0).trimmed(), lines.value(1).trimmed(),
                lines.mid(2).join(u'\n').trimmed()};
    return texts;
}

// One paragraph of the clue lists: a heading or a clue line.
struct Item
{
    QString text;
    bool heading;
};

// Across first, then Down, each under its heading and in the order of the printed numbers. What is
// sorted are indexes into grid.words, because clue() is asked by that index and not by the number.
QList<Item> clueItems(const Grid &grid)
{
    QList<Item> items;
    for (const bool across : {true, false}) {
        QList<int> words;
        for (int i = 0; i < grid.words.size(); ++i) {
            if (grid.words.at(i).across == across)
                words << i;
        }
        // A direction without words gets no heading either.
        if (words.isEmpty())
            continue;
        // Stable, so words with an equal number keep their order in the grid.
        std::stable_sort(words.begin(), words.end(), [&grid](int a, int b) {
            return grid.words.at(a).number < grid.words.at(b).number;
        });
        items << Item{across ? QCoreApplication::translate("Board", "Across")
                             : QCoreApplication::translate("Board", "Down"),
                      true};
        for (const int word : words)
            items << Item{
                QStringLiteral("%1 %2").arg(grid.words.at(word).number).arg(grid.clue(word)),
                false};
    }
    return items;
}

// Where one item landed: its page counted from 0, its rectangle in layout units on that page, and
// its index in the item list.
struct Placed
{
    int page;
    QRectF rect;
    int item;
};

// Flows the items down the columns, the first page's given, every further page's
// columnCount across the whole page; a heading never ends a column.
class ClueFlow
{
public:
    // The items are kept by reference and the device by pointer, so both must outlive the flow.
    // Headings are bold and one point larger than the clues.
    ClueFlow(const QList<Item> &items, const QPaintDevice *device, int size)
        : items(items), clue(fontOf(size)), heading(fontOf(size + pt, true)), device(device)
    {}

    // Only measures and places, painting nothing, so that paintPuzzlePages can try one font size
    // after another before anything reaches the page. The result is in item order with page
    // numbers that never go down; `pages` receives the number of pages used.
    std::vector<Placed> place(const std::vector<QRectF> &firstPage, const QRectF &page,
                              int &pages) const
    {
        // Every column is as wide (pageColumns makes them all): each paragraph is measured
        // once.
        const qreal width = pageColumns(page).front().width();
        std::vector<qreal> heights;
        heights.reserve(items.size());
        for (int i = 0; i < items.size(); ++i)
            heights.push_back(height(i, width));

        std::vector<Placed> placed;
        pages = 1;
        std::vector<QRectF> columns = firstPage;
        size_t column = 0;
        auto nextColumn = [&] {
            if (++column >= columns.size()) {
                ++pages;
                columns = pageColumns(page);
                column = 0;
            }
        };
        if (columns.empty()) {
            column = size_t(-1);
            pages = 0;
            nextColumn();
        }
        qreal y = columns.at(column).top();
        for (int i = 0; i < items.size(); ++i) {
            qreal need = heights.at(i);
            // A heading goes with the first line under it.
            if (items.at(i).heading && i + 1 < items.size())
                need += heights.at(i + 1);
            // The second condition keeps an item that is too tall for a whole column from leaving
            // an empty column behind: at the top of a column it is placed whatever its height.
            if (y + need > columns.at(column).bottom() && y > columns.at(column).top()) {
                nextColumn();
                y = columns.at(column).top();
            }
            const QRectF &where = columns.at(column);
            const QRectF rect(where.left(), y, where.width(), heights.at(i));
            placed.push_back({pages - 1, rect, i});
            // Two units follow a heading and three a clue. With the eight added below when a
            // heading comes next, the Down heading stands 11 units, or 5.5 points, under the last
            // Across clue.
            y = rect.bottom() + (items.at(i).heading ? pt : 1.5 * pt);
            if (i + 1 < items.size() && items.at(i + 1).heading)
                y += 4 * pt;
        }
        return placed;
    }

    // Needs the same flow object that placed the item, since the rectangle was measured with this
    // flow's fonts and flags.
    void paint(QPainter &painter, const Placed &placed) const
    {
        const Item &item = items.at(placed.item);
        painter.setFont(item.heading ? heading : clue);
        painter.drawText(placed.rect, flags, item.text);
    }

    // Splits the area into columnCount equal columns that run down to its bottom, starting at
    // `top`, or at the area's own top when that is negative. An area 1000 units wide gives columns
    // of (1000 - 3 * 20) / 4 = 235 units, at 0, 255, 510 and 765. A `top` under the area's bottom
    // gives negative heights, so the caller checks them.
    static std::vector<QRectF> pageColumns(const QRectF &area, qreal top = -1)
    {
        std::vector<QRectF> columns;
        const qreal width = (area.width() - (columnCount - 1) * columnGap) / columnCount;
        const qreal from = top < 0 ? area.top() : top;
        for (int c = 0; c < columnCount; ++c)
            columns.emplace_back(area.left() + c * (width + columnGap), from, width,
                                 area.bottom() - from);
        return columns;
    }

private:
    // Shared by height() and paint(): the text must wrap when painted just as it did when
    // measured, or lines would run into the next item.
    static constexpr int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

    qreal height(int i, qreal width) const
    {
        const QFontMetricsF metrics(items.at(i).heading ? heading : clue, device);
        // The height of 1e6 is only room to wrap in; the width alone decides how many lines the
        // text takes.
        return metrics.boundingRect(QRectF(0, 0, width, 1e6), flags, items.at(i).text).height();
    }

    const QList<Item> &items;
    QFont clue;
    QFont heading;
    const QPaintDevice *device;
};

// Where a grid goes and how big its squares are: `square` units each, the whole scaled by
// `scale` when even the smallest squares are too wide for the page.
struct GridPlace
{
    QPointF topLeft;
    int square;
    qreal scale = 1;

    QSizeF size(const Grid &grid) const
    {
        // The extra unit is the closing line at the right and bottom: 15 squares of 48 units take
        // 721.
        return QSizeF(grid.width * square + 1, grid.height * square + 1) * scale;
    }
};

// The largest squares up to `largest` that fit the grid into the area.
GridPlace fitGrid(const Grid &grid, const QRectF &area, int largest)
{
    // Taking one off leaves room for the closing line. For 15 squares in 745 units, 745 / 15 gives
    // 49, less one is 48, and 15 * 48 + 1 = 721 fits. Width and height must not be zero;
    // paintPuzzlePages turns such grids away.
    const int fitting = int(qMin(area.width() / grid.width, area.height() / grid.height)) - 1;
    GridPlace place{area.topLeft(), qMin(largest, fitting)};
    if (place.square < smallestSquare) {
        // For 25 squares in 480 units, 480 / 25 gives 19, less one is 18, under the smallest 24.
        // The grid is then laid out with squares of 24, 601 units wide, and scaled by 480 / 601,
        // about 0.8, lines and letters included.
        place.scale = qMin(area.width() / (grid.width * smallestSquare + 1),
                           area.height() / (grid.height * smallestSquare + 1));
        place.square = smallestSquare;
    }
    return place;
}

// The little arrow an arrow-word's answer begins at: in its first square, by the side that
// faces the clue square, pointing the way the answer runs.
void paintArrow(QPainter &painter, const Grid &grid, int word, int square)
{
    const Word &w = grid.words.at(word);
    // clueSquares runs parallel to words and holds an index into the cells, row by row; a word
    // without a clue square has -1 and gets no arrow.
    const int index = grid.clueSquares.value(word, -1);
    if (index < 0)
        return;
    const QPointF clue((index % grid.width + 0.5) * square, (index / grid.width + 0.5) * square);
    const QPointF first((w.x + 0.5) * square, (w.y + 0.5) * square);
    const QPointF toClue = (clue - first) / 2; // from the first square's centre to the side
    // With squares of 40 and the clue square on the left, toClue is (-20, 0) and the arrow sits 16
    // units left of the centre. Its size is 5: the tip lies 5 units ahead along the run, the two
    // back corners 2.5 behind and 3.5 to either side. The side comes from the clue square and the
    // direction from the word, so a Down answer can start from a clue on its left.
    const QPointF base = first + toClue * 0.8;
    const QPointF run = w.across ? QPointF(1, 0) : QPointF(0, 1);
    const QPointF across(-run.y(), run.x());
    const qreal size = square / 8.0;
    QPainterPath arrow;
    arrow.moveTo(base + run * size);
    arrow.lineTo(base - run * size * 0.5 + across * size * 0.7);
    arrow.lineTo(base - run * size * 0.5 - across * size * 0.7);
    arrow.closeSubpath();
    painter.fillPath(arrow, squarecolours::black);
}

// An arrow-word's clue square: its clues one under the other, each shrunk to its share.
void paintClueSquare(QPainter &painter, const Grid &grid, const QRect &square,
                     const QList<int> &words)
{
    const int flags = Qt::AlignCenter | Qt::TextWordWrap;
    // A square 41 units high with two clues gives each (41 - 2) / 2 = 19.5 units.
    const qreal share = qreal(square.height() - 2) / words.size();
    for (int i = 0; i < words.size(); ++i) {
        const QRectF area(square.left() + 1.5, square.top() + 1 + i * share, square.width() - 3,
                          share);
        const QString text = grid.clue(words.at(i));
        QFont font = fontOf(qMax(2, square.height() / 6));
        // Starts at a sixth of the square's height and goes down a unit at a time until the
        // wrapped text fits its share. It stops at 2, and the text is then drawn at that size
        // whether it fits or not.
        while (font.pixelSize() > 2 &&
               QFontMetricsF(font, painter.device())
                       .boundingRect(QRectF(0, 0, area.width(), 1e6), flags, text)
                       .height() > area.height())
            font.setPixelSize(font.pixelSize() - 1);
        painter.setFont(font);
        painter.drawText(area, flags, text);
        if (i > 0) {
            painter.drawLine(QPointF(square.left() + 2, area.top()),
                             QPointF(square.right() - 2, area.top()));
        }
    }
}

void paintGrid(QPainter &painter, const Grid &grid, const GridPlace &place)
{
    painter.save();
    painter.translate(place.topLeft);
    painter.scale(place.scale, place.scale);
    const int s = place.square;
    // The clue squares turned round: for each cell, the words whose clues stand in it, so that the
    // loop over the squares finds them without a search.
    QList<QList<int>> cluesIn(grid.cells.size());
    for (int word = 0; word < grid.clueSquares.size(); ++word) {
        const int index = grid.clueSquares.at(word);
        if (index >= 0 && index < grid.cells.size())
            cluesIn[index] << word;
    }

    const SquarePainter squares{painter, s, false, grid.numbered,
                                grid.numbered ? numberedLayout(s) : NumberedLayout()};
    const QFont letters = fontOf(qMax(4, s * 6 / 10));
    for (int y = 0; y < grid.height; ++y) {
        for (int x = 0; x < grid.width; ++x) {
            const Cell &square = grid.cell(x, y);
            const QList<int> &clues = cluesIn.at(y * grid.width + x);
            const bool open = square.solution != u' ';
            const QColor fill = open              ? squarecolours::white
                                : clues.isEmpty() ? squarecolours::black
                                                  : clueSquareGrey;
            // Set anew for every square, because paintClueSquare leaves its own small font in the
            // painter.
            painter.setFont(letters);
            painter.setPen(QPen(squarecolours::black, 1));
            // One unit larger than the step, so that neighbours share their line: with s = 48 the
            // first square covers 0 to 48 and the next begins at 48.
            const QRect R(x * s, y * s, s + 1, s + 1);
            if (square.style & NoSquare) {
                squares.paintNoSquare(R, squarecolours::white, grid, x, y);
                continue;
            }
            squares.paint(R, square, fill);
            if (!clues.isEmpty())
                paintClueSquare(painter, grid, R, clues);
        }
    }
    // Only after all the squares, so that no square's fill is painted over an arrow.
    for (int word = 0; word < grid.clueSquares.size(); ++word)
        paintArrow(painter, grid, word, s);
    painter.restore();
}

// Title, author and notice from the top of the area; returns where the text ends.
qreal paintHeader(QPainter &painter, const Texts &texts, const QRectF &area)
{
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    qreal y = area.top();
    const std::pair<QString, QFont> lines[] = {{texts.title, fontOf(16 * pt, true)},
                                               {texts.author, fontOf(10 * pt)},
                                               {texts.notice, fontOf(8 * pt)}};
    for (const auto &[text, font] : lines) {
        if (text.isEmpty())
            continue;
        painter.setFont(font);
        const QRectF rect(area.left(), y, area.width(), area.bottom() - y);
        const QRectF used = painter.boundingRect(rect, flags, text);
        painter.drawText(rect, flags, text);
        y = used.bottom() + 2 * pt;
    }
    // The result already includes a gap, so the caller can start the grid and columns right there.
    return y + 6 * pt;
}

} // namespace

QPageSize localePageSize(const QLocale &locale)
{
    // Only the US system gets Letter; the British imperial one gets A4 like the metric locales.
    return QPageSize(locale.measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                             : QPageSize::A4);
}

Grid emptiedGrid(Grid grid)
{
    for (Cell &square : grid.cells)
        square.setEntry(u' ');
    return grid;
}

// Works on its own copy, so the caller's entries stay as they are. Squares without a solution keep
// their entry.
Grid answeredGrid(Grid grid)
{
    for (Cell &square : grid.cells) {
        if (square.solution != u' ')
            square.setEntry(square.solutionText());
    }
    return grid;
}

// Lays out the header, then the grid and its clues, then the solution on a page of its own if
// asked. Returns false for a grid without squares, or when painting cannot begin or end on the
// device.
bool paintPuzzlePages(QPagedPaintDevice &device, const Grid &grid, bool answerKey)
{
    if (grid.width <= 0 || grid.height <= 0)
        return false;
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // Device pixels in one layout unit: at 1200 dpi, 1200 / 144 = 8.33. The printable area below
    // is divided by the same number, so everything after this counts in half points whatever the
    // device.
    const qreal units = device.logicalDpiX() / (72.0 * pt);
    painter.scale(units, units);
    // The painter's origin is the printable area's corner.
    const QRectF area(QPointF(0, 0),
                      QSizeF(device.pageLayout().paintRectPixels(device.logicalDpiX()).size()) /
                          units);
    painter.setPen(squarecolours::black);

    const Texts texts = textsOf(grid);
    const qreal top = paintHeader(painter, texts, area);
    const QRectF below(area.left(), top, area.width(), area.bottom() - top);

    if (!grid.numbered) {
        // Arrow-words carry their clues in the grid: it has the page to itself.
        paintGrid(painter, grid, fitGrid(grid, below, 60 * pt));
    } else {
        const QList<Item> items = clueItems(grid);
        const std::vector<QRectF> fullColumns = ClueFlow::pageColumns(area, top);
        // Beside the grid, one column; the grid over the others.
        const qreal gridWidth = area.right() - fullColumns.at(1).left();
        GridPlace place =
            fitGrid(grid, QRectF(fullColumns.at(1).left(), top, gridWidth, below.height() * 0.62),
                    largestSquare);
        // A scale other than 1 means that fitGrid fell back to the smallest squares. The grid then
        // takes the full width under the header and no column stands beside it.
        const bool beside = place.scale == 1;
        if (!beside)
            place = fitGrid(grid, below, largestSquare);
        if (beside) // against the right margin
            place.topLeft.setX(area.right() - place.size(grid).width());
        const qreal gridBottom = place.topLeft.y() + place.size(grid).height() + columnGap;
        std::vector<QRectF> firstPage;
        if (beside)
            firstPage.push_back(fullColumns.front());
        const std::vector<QRectF> under = ClueFlow::pageColumns(area, gridBottom);
        // With the grid beside it, the first column already runs the full height, so the one under
        // the grid at the same place is skipped, or clues would be printed over each other.
        for (size_t c = beside ? 1 : 0; c < under.size(); ++c) {
            // Columns of 54 units or less, and those with a negative height, are too short to be
            // worth starting.
            if (under.at(c).height() > 3 * largestClueFont)
                firstPage.push_back(under.at(c));
        }
        std::vector<Placed> placed;
        std::unique_ptr<ClueFlow> flow;
        // Half a point at a time, from 18 units down to 12. When even 12 needs more pages, that
        // last layout is kept and the clues run on. The flow outlives the loop because its fonts
        // belong to the rectangles in `placed`.
        for (int size = largestClueFont; size >= smallestClueFont; --size) {
            flow = std::make_unique<ClueFlow>(items, &device, size);
            int pages = 0;
            placed = flow->place(firstPage, area, pages);
            if (pages <= 1)
                break;
        }
        // Before the clues, since they may turn the page and the grid belongs on the first one.
        paintGrid(painter, grid, place);
        int pageNow = 0;
        for (const Placed &line : placed) {
            // Relies on place() giving the items in page order: there is no way back to an earlier
            // page.
            while (line.page > pageNow) {
                device.newPage();
                ++pageNow;
            }
            flow->paint(painter, line);
        }
    }

    if (answerKey) {
        device.newPage();
        Texts heading = texts;
        heading.title = QCoreApplication::translate("Board", "Solution: %1").arg(texts.title);
        heading.author.clear();
        heading.notice.clear();
        const qreal keyTop = paintHeader(painter, heading, area);
        // Fitted anew, as the solution page has no clues and a shorter header, so its squares can
        // be larger than those of the puzzle.
        paintGrid(painter, answeredGrid(grid),
                  fitGrid(grid, QRectF(area.left(), keyTop, area.width(), area.bottom() - keyTop),
                          largestSquare));
    }
    return painter.end();
}

bool writePuzzlePdf(const QString &path, const Grid &grid, bool answerKey)
{
    // QSaveFile writes to a temporary file and puts it at the path only in commit(), so a failed
    // export leaves an existing file there as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    {
        QPdfWriter writer(&file);
        writer.setPageSize(localePageSize(QLocale()));
        writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        writer.setTitle(textsOf(grid).title);
        writer.setCreator(QStringLiteral("Kvadrel"));
        if (!paintPuzzlePages(writer, grid, answerKey)) {
            // Drops what was written so far; the path is not touched.
            file.cancelWriting();
            return false;
        }
    }
    // Reached only after the block above has destroyed the writer, which draws into this file.
    // False when the file could not be written or put in place.
    return file.commit();
}
