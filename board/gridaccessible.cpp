// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/gridaccessible.h"

#include "board/board.h"
#include "board/boarddrawarea.h"
#include "platform/accessiblepart.h"

#include <QAccessibleWidget>
#include <QCoreApplication>

namespace {

Board *boardOf(QWidget *area)
{
    return area ? static_cast<BoardDrawArea *>(area)->boardOf() : nullptr;
}

// A square's entry as it is read out: its letters (a rebus entry whole), or "blank".
QString letterName(const Cell &square)
{
    return square.entry == u' ' ? QCoreApplication::translate("Board", "blank")
                                : square.entryText();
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

// The square at the cursor, read as its place in the word, its letter and its marks.
class SquareAccessible : public AccessiblePart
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
};

class GridAccessible : public QAccessibleWidget
{
public:
    explicit GridAccessible(BoardDrawArea *area) : QAccessibleWidget(area, QAccessible::Grouping)
    {
        square.add(new SquareAccessible(area, 0));
    }

    QString text(QAccessible::Text t) const override
    {
        const Board *board = boardOf(widget());
        const bool playing = board && board->isLoaded() && !board->isPaused() &&
                             board->currentWord() >= 0 &&
                             board->currentWord() < board->grid().numWords;
        switch (t) {
        case QAccessible::Name:
            return board && board->isPaused()
                       ? QCoreApplication::translate("Board", "Crossword grid, paused")
                       : QCoreApplication::translate("Board", "Crossword grid");
        case QAccessible::Description:
            return playing ? wordDescription(*board) : QString();
        case QAccessible::Value:
            return playing ? wordLetters(*board) : QString();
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

    QAccessibleInterface *cursorSquare() const { return square.at(0); }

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
    static QString wordLetters(const Board &board)
    {
        QStringList letters;
        for (const QPoint &p : wordSquares(board.grid(), board.currentWord()))
            letters << letterName(board.grid().cell(p.x(), p.y()));
        return letters.join(u' ');
    }

    AccessibleParts square;
};

QAccessibleInterface *gridFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("BoardDrawArea") && object && object->isWidgetType())
        return new GridAccessible(static_cast<BoardDrawArea *>(object));
    return nullptr;
}

GridAccessible *gridInterface(BoardDrawArea *area)
{
    return static_cast<GridAccessible *>(QAccessible::queryAccessibleInterface(area));
}

} // namespace

void installGridAccessible()
{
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
    QAccessibleEvent name(grid->cursorSquare(), QAccessible::NameChanged);
    QAccessible::updateAccessibility(&name);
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
}

void announceCursor(BoardDrawArea *area)
{
    if (!QAccessible::isActive())
        return;
    GridAccessible *grid = gridInterface(area);
    if (!boardOf(area)->cursorShown())
        return;
    QAccessibleEvent focus(grid->cursorSquare(), QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}
