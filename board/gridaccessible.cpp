// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/gridaccessible.h"

#include "board/board.h"
#include "board/boarddrawarea.h"
#include "platform/accessiblepart.h"
#include "platform/accessibletext.h"

#include <QAccessibleWidget>
#include <QCoreApplication>

namespace {

// The cast is unchecked, so the widget must be a BoardDrawArea. Null comes back for no widget and
// for an area without a Board, and callers test for both at once.
Board *boardOf(QWidget *area)
{
    return area ? static_cast<BoardDrawArea *>(area)->boardOf() : nullptr;
}

// A paused grid reads no letters and no clue.
bool playing(const Board *board)
{
    return board && board->isLoaded() && !board->isPaused() && board->currentWord() >= 0 &&
           board->currentWord() < board->grid().numWords;
}

// A square's entry as it is read out: its letters (a rebus entry whole), or "blank".
QString letterName(const Cell &square)
{
    return square.entry == u' ' ? QCoreApplication::translate("Board", "blank")
                                : square.entryText();
}

// The current word as it is read out: its squares' letters joined by spaces, and where
// each square's letters begin in that text.
struct SpokenWord
{
    explicit SpokenWord(const Board &board)
        : squares(wordSquares(board.grid(), board.currentWord()))
    {
        for (const QPoint &p : squares) {
            if (!text.isEmpty())
                text += u' ';
            starts << int(text.size());
            text += letterName(board.grid().cell(p.x(), p.y()));
        }
    }
    // The square whose letters, or the space after them, hold the character at offset.
    int squareAt(int offset) const
    {
        if (offset < 0 || offset >= text.size())
            return -1;
        int square = 0;
        while (square + 1 < starts.size() && starts.at(square + 1) <= offset)
            ++square;
        return square;
    }

    QList<QPoint> squares;
    QList<int> starts;
    QString text;
};

// The cursor's place in the current word, from 0; -1 when it stands outside it.
qsizetype cursorPlace(const Board &board, const QList<QPoint> &squares)
{
    const GridCursor &cursor = board.keyboardCursor();
    return squares.indexOf(QPoint(cursor.x, cursor.y));
}

// What the aids left on a square, as it is read after its letter: "" for nothing.
QString marksName(quint8 marks)
{
    QStringList names;
    switch (shownMark(marks)) {
    case MarkRevealed:
        names << QCoreApplication::translate("Board", "revealed");
        break;
    case MarkWrong:
        names << QCoreApplication::translate("Board", "wrong");
        break;
    case MarkWasWrong:
        names << QCoreApplication::translate("Board", "was wrong");
        break;
    default:
        break;
    }
    if (marks & MarkPencil)
        names << QCoreApplication::translate("Board", "pencil");
    return names.isEmpty() ? QString() : QStringLiteral(", ") + names.join(QStringLiteral(", "));
}

// The square at the cursor, read as its place in the word, its letter and its marks; its
// text is the letter alone.
class SquareAccessible : public AccessiblePart, public ReadOnlyAccessibleText
{
public:
    using AccessiblePart::AccessiblePart;

    QString text(QAccessible::Text t) const override
    {
        const Board *board = boardOf(widget());
        if (t != QAccessible::Name || !board || !board->isLoaded() || board->isPaused())
            return {};
        const GridCursor &cursor = board->keyboardCursor();
        const QList<QPoint> squares = wordSquares(board->grid(), cursor.word);
        const qsizetype place = squares.indexOf(QPoint(cursor.x, cursor.y));
        if (place < 0)
            return {};
        return QCoreApplication::translate("Board", "Square %1 of %2: %3")
            .arg(place + 1)
            .arg(squares.size())
            .arg(letterName(board->grid().cell(cursor.x, cursor.y)) +
                 marksName(board->grid().marksAt(cursor.y * board->grid().width + cursor.x)));
    }
    QRect rect() const override
    {
        const Board *board = boardOf(widget());
        if (!board)
            return {};
        const GridCursor &cursor = board->keyboardCursor();
        return onScreen(board->squareRect(cursor.x, cursor.y));
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        const Board *board = boardOf(widget());
        s.invalid = !board;
        s.focusable = true;
        s.focused = board && board->cursorShown();
        return s;
    }
    void *interface_cast(QAccessible::InterfaceType t) override
    {
        return t == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface *>(this)
                                               : nullptr;
    }

    QString wholeText() const override
    {
        const Board *board = boardOf(widget());
        if (!board || !board->isLoaded() || board->isPaused())
            return {};
        const GridCursor &cursor = board->keyboardCursor();
        if (cursorPlace(*board, wordSquares(board->grid(), cursor.word)) < 0)
            return {};
        return letterName(board->grid().cell(cursor.x, cursor.y));
    }
    int cursorPosition() const override { return 0; }
    QRect characterRect(int offset) const override
    {
        return offset >= 0 && offset < characterCount() ? rect() : QRect();
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        return characterCount() > 0 && rect().contains(point) ? 0 : -1;
    }
};

// The grid: named, described by the current word's number, direction and clue, and
// holding the word's letters as its value and as its text, whose caret stands at the
// cursor's square. Screen readers on Linux read the text; the value is for the others.
class GridAccessible : public QAccessibleWidget, public ReadOnlyAccessibleText
{
public:
    explicit GridAccessible(BoardDrawArea *area) : QAccessibleWidget(area, QAccessible::Grouping)
    {
        square.add(new SquareAccessible(area, 0));
    }

    QString text(QAccessible::Text t) const override
    {
        const Board *board = boardOf(widget());
        switch (t) {
        case QAccessible::Name:
            return board && board->isPaused()
                       ? QCoreApplication::translate("Board", "Crossword grid, paused")
                       : QCoreApplication::translate("Board", "Crossword grid");
        case QAccessible::Description:
            return playing(board) ? wordDescription(*board) : QString();
        case QAccessible::Value:
            return wholeText();
        default:
            return QAccessibleWidget::text(t);
        }
    }
    int childCount() const override
    {
        const Board *board = boardOf(widget());
        return board && board->isLoaded() && board->currentWord() >= 0 ? square.size() : 0;
    }
    QAccessibleInterface *child(int i) const override
    {
        return i < childCount() ? square.at(i) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return square.indexOf(child);
    }
    QAccessibleInterface *focusChild() const override
    {
        const Board *board = boardOf(widget());
        return board && board->cursorShown() ? square.at(0) : nullptr;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        QAccessibleInterface *s = child(0);
        return s && s->rect().contains(x, y) ? s : nullptr;
    }
    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString wholeText() const override
    {
        const Board *board = boardOf(widget());
        return playing(board) ? SpokenWord(*board).text : QString();
    }
    int cursorPosition() const override
    {
        const Board *board = boardOf(widget());
        if (!playing(board))
            return 0;
        const SpokenWord word(*board);
        const qsizetype place = cursorPlace(*board, word.squares);
        return place >= 0 ? word.starts.at(place) : 0;
    }
    QRect characterRect(int offset) const override
    {
        const Board *board = boardOf(widget());
        if (!playing(board))
            return {};
        const SpokenWord word(*board);
        const int at = word.squareAt(offset);
        if (at < 0)
            return {};
        const QPoint p = word.squares.at(at);
        return onScreen(widget(), board->squareRect(p.x(), p.y()));
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        const Board *board = boardOf(widget());
        if (!playing(board))
            return -1;
        const SpokenWord word(*board);
        const QPoint local = widget()->mapFromGlobal(point);
        for (qsizetype i = 0; i < word.squares.size(); ++i) {
            const QPoint p = word.squares.at(i);
            if (board->squareRect(p.x(), p.y()).contains(local))
                return word.starts.at(i);
        }
        return -1;
    }

    // Skips the childCount test, so that the announcements below have the square to name as their
    // source.
    QAccessibleInterface *cursorSquare() const { return square.at(0); }

    // The square's name as last announced: a screen reader keeps the name it was told
    // and does not ask again when the same element takes the focus. Empty when unknown.
    QString toldSquareName;
    // Whether the grid was last told as paused; its name and its square's say so.
    bool toldPaused = false;

private:
    static QString wordDescription(const Board &board)
    {
        const int current = board.currentWord();
        const Word &word = board.grid().words.at(current);
        // The printed number, so that "See 32-Down" in a clue can be followed by ear too.
        return QCoreApplication::translate("Board", "%1 %2: %3")
            .arg(word.number)
            .arg(word.across ? QCoreApplication::translate("Board", "across")
                             : QCoreApplication::translate("Board", "down"),
                 board.grid().clue(current));
    }

    AccessibleParts square;
};

// Qt asks its factories by class name; null tells it that this one does not serve the object. The
// name must match the one Q_OBJECT gives the class.
QAccessibleInterface *gridFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("BoardDrawArea") && object && object->isWidgetType())
        return new GridAccessible(static_cast<BoardDrawArea *>(object));
    return nullptr;
}

// The unchecked cast relies on gridFactory having made the interface. installGridAccessible must
// therefore run before anything first asks for this area's interface, since Qt keeps the one it
// made.
GridAccessible *gridInterface(BoardDrawArea *area)
{
    return static_cast<GridAccessible *>(QAccessible::queryAccessibleInterface(area));
}

void announceSquareName(GridAccessible *grid)
{
    QAccessibleEvent name(grid->cursorSquare(), QAccessible::NameChanged);
    QAccessible::updateAccessibility(&name);
    grid->toldSquareName = grid->cursorSquare()->text(QAccessible::Name);
}

} // namespace

void installGridAccessible()
{
    // A local static is initialised once, so repeated calls do not install the factory again.
    static const bool installed = (QAccessible::installFactory(gridFactory), true);
    Q_UNUSED(installed);
}

void announceEntries(BoardDrawArea *area)
{
    if (!QAccessible::isActive())
        return;
    GridAccessible *grid = gridInterface(area);
    QAccessibleValueChangeEvent value(grid, grid->text(QAccessible::Value));
    QAccessible::updateAccessibility(&value);
    announceSquareName(grid);
}

void announceWord(BoardDrawArea *area)
{
    if (!QAccessible::isActive())
        return;
    GridAccessible *grid = gridInterface(area);
    QAccessibleEvent description(grid, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&description);
    // The value is the current word's letters: another word reads differently.
    QAccessibleValueChangeEvent value(grid, grid->text(QAccessible::Value));
    QAccessible::updateAccessibility(&value);
    const bool paused = boardOf(area)->isPaused();
    if (paused == grid->toldPaused) {
        // The square now stands in another word.
        grid->toldSquareName.clear();
        return;
    }
    // Covered or uncovered where the cursor stays: no cursor move follows to tell the names
    // that changed, and a reader would go on reading the letter it was told.
    grid->toldPaused = paused;
    QAccessibleEvent name(grid, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&name);
    announceSquareName(grid);
}

void announceCursor(BoardDrawArea *area)
{
    if (!QAccessible::isActive())
        return;
    GridAccessible *grid = gridInterface(area);
    if (!boardOf(area)->cursorShown()) {
        grid->toldSquareName.clear();
        return;
    }
    // One element stands for the square wherever the cursor is: its new name is told
    // before it takes the focus, or the reader repeats the square it left.
    if (grid->cursorSquare()->text(QAccessible::Name) != grid->toldSquareName)
        announceSquareName(grid);
    QAccessibleEvent focus(grid->cursorSquare(), QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

void announceCursorSoon(BoardDrawArea *area)
{
    if (!QAccessible::isActive())
        return;
    // Not called once the grid is gone.
    QMetaObject::invokeMethod(area, [area] { announceCursor(area); }, Qt::QueuedConnection);
}
