#include "board/board.h"

#include "board/boarddrawarea.h"

#include <QComboBox>
#include <QMessageBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

Board::Board(QWidget *parent, const char *name, Qt::WindowFlags f) : QWidget(parent, f)
{
    if (name)
        setObjectName(QString::fromLatin1(name));
    timer = new QTimer(this);
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, this, &Board::timeout);
    clearData();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    wordList = new QComboBox(this);
    wordList->setObjectName(QStringLiteral("word_list"));
    wordList->setEditable(false);
    // Long clues must not widen the window; the popup shows them whole.
    wordList->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    wordList->setMinimumContentsLength(8);
    wordList->installEventFilter(this);
    scrollView = new QScrollArea(this);
    scrollView->setObjectName(QStringLiteral("scroll_view"));
    scrollView->setFrameStyle(QFrame::NoFrame);
    scrollView->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scrollView->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scrollView->setWidgetResizable(false);
    drawArea = new BoardDrawArea(scrollView->viewport());
    drawArea->setObjectName(QStringLiteral("draw_area"));
    drawArea->setBoard(this);
    scrollView->setWidget(drawArea);
    layout->addWidget(wordList);
    layout->addWidget(scrollView);
    layout->activate();
    connect(wordList, qOverload<int>(&QComboBox::activated), this, &Board::activated);
}

Board::~Board()
{
    closing = true;
    if (doc)
        writeConfig();
}

void Board::clearData()
{
    if (wordList)
        wordList->clear();
    clearGrid();
}

int Board::currentWord() const
{
    return wordList->currentIndex();
}

void Board::repaintGrid()
{
    drawArea->repaint();
}

void Board::showMessage(const QString &text)
{
    QMessageBox box(QMessageBox::Information, tr("Kvadrel"), text, QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void Board::showSolvedMessage()
{
    QMessageBox box(QMessageBox::Information, tr("Kvadrel"),
                    tr("You solved the puzzle\n%1").arg(doc->name()), QMessageBox::NoButton, this);
    box.setTextFormat(Qt::PlainText);
    QPushButton *ok = box.addButton(tr("Ok"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.exec();
}

void Board::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    shown = true;
}

void Board::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    shown = false;
}

void Board::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (shown) {
        calcSize();
        makeWordVisible(currentWord());
    }
}

void Board::setInputMethod(int v)
{
    inputMethod = v;
}

void Board::setLongClickTimeout(int v)
{
    if (v >= 100 && v <= 1000)
        longClickTimeout = v;
}

void Board::setHintTimeout(int v)
{
    if (v >= 1000 && v <= 60000)
        hintTimeout = v;
}
