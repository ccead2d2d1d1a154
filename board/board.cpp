// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/board.h"

#include "board/boarddrawarea.h"
#include "board/cluelists.h"
#include "board/gridaccessible.h"
#include "board/helpline.h"
#include "board/wordlistbox.h"
#include "board/wordlistmodel.h"
#include "platform/savefailure.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int saveDelayMs = 1000;

} // namespace

// The order matters: the timers come first, then the empty puzzle, then the widgets that read it
// through grid(), and last the connections between them.
Board::Board(QWidget *parent, const char *name, Qt::WindowFlags f) : QWidget(parent, f)
{
    if (name)
        setObjectName(QString::fromLatin1(name));
    installGridAccessible();
    timer = new QTimer(this);
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, this, &Board::timeout);
    saveTimer = new QTimer(this);
    saveTimer->setObjectName(QStringLiteral("save_timer"));
    saveTimer->setSingleShot(true);
    saveTimer->setInterval(saveDelayMs);
    connect(saveTimer, &QTimer::timeout, this, &Board::saveInBackground);
    clockTimer = new QTimer(this);
    clockTimer->setObjectName(QStringLiteral("clock_timer"));
    clockTimer->setSingleShot(true);
    connect(clockTimer, &QTimer::timeout, this, &Board::clockTick);
    // Runs before the word model and the word list exist, so clearData() must not count on either.
    clearData();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    wordModel = new WordListModel(grid(), this);
    wordList = new WordListBox(wordModel, this);
    wordList->setObjectName(QStringLiteral("word_list"));
    wordList->setEditable(false);
    // Long clues must not widen the window; the popup shows them whole.
    wordList->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // With the policy above, the width asked for goes by these eight characters and not by the
    // longest clue.
    wordList->setMinimumContentsLength(8);
    wordList->installEventFilter(this);
    scrollView = new QScrollArea(this);
    scrollView->setObjectName(QStringLiteral("scroll_view"));
    scrollView->setFrameStyle(QFrame::NoFrame);
    scrollView->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scrollView->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The board sets the draw area's size itself; a resizable widget would be stretched to the
    // viewport instead.
    scrollView->setWidgetResizable(false);
    // The focus goes from the word list straight to the grid, and back.
    scrollView->setFocusPolicy(Qt::NoFocus);
    drawArea = new BoardDrawArea(scrollView->viewport());
    drawArea->setObjectName(QStringLiteral("draw_area"));
    drawArea->setBoard(this);
    scrollView->setWidget(drawArea);
    saveWarning = new QLabel(this);
    saveWarning->setObjectName(QStringLiteral("save_warning"));
    saveWarning->setTextFormat(Qt::PlainText);
    saveWarning->setWordWrap(true);
    saveWarning->hide();
    entryHelp = new HelpLine(this);
    entryHelp->setObjectName(QStringLiteral("entry_help"));
    entryHelp->setContentsMargins(4, 2, 4, 2);
    // The clue lists beside the grid, shown by arrangeClueLists().
    clueLists = new ClueLists(grid(), this);
    clueLists->setObjectName(QStringLiteral("clue_lists"));
    clueLists->hide();
    auto *gridRow = new QHBoxLayout;
    gridRow->addWidget(scrollView);
    gridRow->addWidget(clueLists);
    layout->addWidget(wordList);
    layout->addLayout(gridRow);
    layout->addWidget(entryHelp);
    layout->addWidget(saveWarning);
    updateEntryHelp();
    // activated comes only from the player's choice, currentIndexChanged also when the program
    // changes the word.
    connect(wordList, qOverload<int>(&QComboBox::activated), this, &Board::activated);
    connect(wordList, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &Board::followCurrentWord);
    connect(wordModel, &QAbstractItemModel::modelReset, clueLists, &ClueLists::wordsChanged);
    connect(clueLists, &ClueLists::wordChosen, this, &Board::chooseWord);
    // Word list, grid, Across, Down, and round again.
    setTabOrder(wordList, drawArea);
    setTabOrder(drawArea, clueLists->acrossView());
    setTabOrder(clueLists->acrossView(), clueLists->downView());
}

Board::~Board()
{
    // The children go after this destructor: the focus leaving them reaches no Board.
    drawArea->setBoard(nullptr);
    // The list outlives the Board part of this object, and a late index change would call slots of
    // a Board already gone.
    wordList->disconnect(this);
    // The window's close saved it already unless something changed since.
    if (!stateStored || getState() != savedState) {
        // saveProgress() and not writeConfig(), which would open a message box from within the
        // destructor; a failure goes to standard error.
        const QString failure = saveProgress();
        if (!failure.isEmpty())
            reportFailedSave(this, tr("Kvadrel"), failure, SaveReport::StandardError);
    }
    unsaved.clear();
}

// Also the constructor's way to a first, empty state, so it has to work on a Board that is only
// half built.
void Board::clearData()
{
    clearGrid();
    rebusSolutions = false;
    entriesSeen.clear();
    lineMessage.clear();
    solvingClock.setSeconds(0);
    if (paused)
        setPaused(false);
    dropUndo();
    // Null during the constructor's call. It comes last so that the model reads the emptied grid.
    if (wordModel)
        wordModel->wordsChanged();
}

// The word list holds the only record of the current word; an empty list gives -1.
int Board::currentWord() const
{
    return wordList->currentIndex();
}

// Neighbours share a line, hence the extra pixel: with squares of 20 and no offset, square 0
// covers pixels 0 to 20 and square 1 starts at 20.
QRect Board::squareRect(int x, int y) const
{
    return QRect(offsetX + x * cellSize, offsetY + y * cellSize, cellSize + 1, cellSize + 1);
}

// The paint is done when this returns, so a message box opened next already stands over the new
// letters.
void Board::repaintGrid()
{
    drawArea->repaint();
    noteChange();
}

// Right only if no other square changed: both the paint and the comparison with the saved progress
// look at this one alone.
void Board::repaintSquare(int x, int y)
{
    drawArea->repaint(squareRect(x, y));
    noteChange(QPoint(x, y));
}

void Board::showMessage(const QString &text)
{
    QMessageBox box(QMessageBox::Information, tr("Kvadrel"), text, QMessageBox::Ok, this);
    // Left to guess, the box could take text with tags in it for rich text.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

// Needs a loaded puzzle, as the name is read from doc unchecked. The clock is brought up to date
// first, so that the time told is the final one.
void Board::showSolvedMessage()
{
    updateClock();
    QMessageBox box(QMessageBox::Information, tr("Kvadrel"),
                    tr("You solved the puzzle\n%1").arg(doc->name()) + u'\n' +
                        tr("Solved in %1.").arg(clockText(solvingClock.seconds())),
                    QMessageBox::NoButton, this);
    box.setTextFormat(Qt::PlainText);
    QPushButton *ok = box.addButton(tr("Ok"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.exec();
}

// "\r\nBy hand\r\n" becomes "By hand", and notes of nothing but white space become empty, which a
// caller can test for.
QString Board::displayedNotes(const QString &notes)
{
    QString text = notes;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text.trimmed();
}

// Called after a cancelled dialog too: then the grid is repainted, but nothing counts as changed
// and a puzzle already solved is not announced again. The default square lies outside the grid and
// so takes the path for the whole grid.
void Board::afterEntry(bool entered, QPoint square)
{
    if (entered)
        entryChanged(square);
    // The letters are on the grid before the player is told the puzzle is solved. In a
    // puzzle with rebus squares an entry can change their fields too: the whole progress tells.
    if (contains(square.x(), square.y()) && !rebusSolutions) {
        // Only the comparison is narrowed to the square; the whole draw area is still painted.
        drawArea->repaint();
        noteChange(square);
    } else {
        repaintGrid();
    }
    if (entered && solvedPuzzle(solvedFrom))
        showSolvedMessage();
}

void Board::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Set before updateClock(), as the clock runs only while the puzzle is shown.
    shown = true;
    updateClock();
}

void Board::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    shown = false;
    updateClock();
}

void Board::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The lists take their share of the width first, as the grid is fitted to what remains. Before
    // the board is shown, the fit is left out.
    arrangeClueLists();
    if (shown)
        fitAndShowCurrentWord();
}

void Board::setInputMethod(int v)
{
    inputMethod = v;
    // The help line tells how to enter letters, which depends on the method, so it is renewed at
    // once.
    updateEntryHelp();
}

void Board::setLongClickTimeout(int v)
{
    // Both ends are allowed. A value outside is dropped, not moved to the nearest end: 99 leaves
    // the timeout at its former value, 333 at the start.
    if (v >= 100 && v <= 1000)
        longClickTimeout = v;
}

void Board::setHintTimeout(int v)
{
    // In milliseconds, from one second to one minute; as above, a value outside changes nothing.
    if (v >= 1000 && v <= 60000)
        hintTimeout = v;
}
