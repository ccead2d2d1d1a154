// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/wordlistbox.h"

#include "board/wordlistmodel.h"

#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QStyleOptionComboBox>
#include <QStyleOptionMenuItem>

#include <algorithm>

WordListView::WordListView(QComboBox *combo) : combo(combo)
{
    setUniformItemSizes(true);
    setTextElideMode(Qt::ElideMiddle);
}

QRect WordListView::visualRect(const QModelIndex &index) const
{
    return withinViewport(layoutRect(index));
}

QRect WordListView::withinViewport(QRect row) const
{
    // The list view lays every row out as wide as the widest size it ever measured, which
    // can be far wider than the popup; it draws them only as wide as the viewport. What
    // a row reports (to assistive technology too) ends where its drawing does.
    if (row.isValid() && flow() == TopToBottom && !isWrapping())
        row.setRight(qMin(row.right(), viewport()->width() - 1));
    return row;
}

QRect WordListView::layoutRect(const QModelIndex &index) const
{
    // The combo box asks for the rectangle of every row each time it opens; the list view
    // builds a full style option for each of those questions.
    if (!index.isValid() || index.parent() != rootIndex() || index.column() != modelColumn() ||
        flow() != TopToBottom || isWrapping() || viewMode() != ListMode || !model() ||
        model()->rowCount(rootIndex()) < 2)
        return QListView::visualRect(index);
    if (rowStep <= 0) {
        const QPoint contents(horizontalOffset(), verticalOffset());
        firstRow = QListView::visualRect(model()->index(0, modelColumn(), rootIndex()))
                       .translated(contents);
        rowStep = QListView::visualRect(model()->index(1, modelColumn(), rootIndex()))
                      .translated(contents)
                      .top() -
                  firstRow.top();
        if (rowStep <= 0)
            return QListView::visualRect(index);
    }
    return firstRow.translated(-horizontalOffset(), index.row() * rowStep - verticalOffset());
}

void WordListView::doItemsLayout()
{
    rowStep = 0;
    QListView::doItemsLayout();
    rowStep = 0;
}

void WordListView::resizeEvent(QResizeEvent *event)
{
    // Rows as wide as the popup.
    resizeContents(viewport()->width(), contentsSize().height());
    rowStep = 0;
    QListView::resizeEvent(event);
    rowStep = 0;
}

void WordListView::initViewItemOption(QStyleOptionViewItem *option) const
{
    QListView::initViewItemOption(option);
    option->showDecorationSelected = true;
    option->font = combo->font();
}

void WordListView::paintEvent(QPaintEvent *event)
{
    QStyleOptionComboBox comboOption;
    comboOption.initFrom(combo);
    comboOption.editable = combo->isEditable();
    if (combo->style()->styleHint(QStyle::SH_ComboBox_Popup, &comboOption, combo)) {
        // A menu-like popup: its empty area is drawn as a menu's.
        QStyleOptionMenuItem menuOption;
        menuOption.initFrom(this);
        menuOption.palette = palette();
        menuOption.state = QStyle::State_None;
        menuOption.checkType = QStyleOptionMenuItem::NotCheckable;
        menuOption.menuRect = event->rect();
        menuOption.maxIconWidth = 0;
        menuOption.reservedShortcutWidth = 0;
        menuOption.menuItemType = QStyleOptionMenuItem::EmptyArea;
        QPainter painter(viewport());
        combo->style()->drawControl(QStyle::CE_MenuEmptyArea, &menuOption, &painter, this);
    }
    QListView::paintEvent(event);
}

WordListBox::WordListBox(WordListModel *words, QWidget *parent)
    : QComboBox(parent), words(words), list(new WordListView(this))
{
    // The model first: each view set up afterwards is joined to it once, not first to the
    // combo box's own.
    setModel(words);
    // The delegate the style chose draws the rows; it belongs to the view it came with.
    QAbstractItemDelegate *rows = itemDelegate();
    rows->setParent(this);
    setView(list);
    setItemDelegate(rows);
    connect(words, &QAbstractItemModel::modelReset, this, [this] { widestRows.clear(); });
    connect(words, &QAbstractItemModel::dataChanged, this, [this] { widestRows.clear(); });
}

void WordListBox::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        widestRows.clear();
    QComboBox::changeEvent(event);
}

int WordListBox::rowsForHeight()
{
    // QComboBox sums the heights of all rows and then keeps the popup within the screen;
    // rows enough to be taller than any screen give it the height that all rows give. A
    // window kept off the screen gets a popup as tall as all rows.
    if (count() <= 0 || window()->testAttribute(Qt::WA_DontShowOnScreen))
        return count();
    list->layOutNow();
    const int rowHeight = list->visualRect(words->index(0)).height();
    if (rowHeight <= 0)
        return count();
    int tallest = 0;
    for (const QScreen *screen : QGuiApplication::screens())
        tallest = qMax(tallest, screen->virtualGeometry().height());
    return qMin(qMax(tallest / rowHeight + 2, maxVisibleItems()), count());
}

QList<int> WordListBox::measuredLabels(int rows) const
{
    // The widest labels lead; the current row keeps its own, for what tells a screen reader
    // about the row chosen while the popup opens.
    const int current = currentIndex();
    QList<int> labels(rows, -1);
    auto widest = widestRows.cbegin();
    for (int row = 0; row < rows && widest != widestRows.cend(); ++row) {
        if (row != current)
            labels[row] = *widest++;
    }
    if (current >= 0 && current < rows)
        labels[current] = current;
    return labels;
}

void WordListBox::showPopup()
{
    // Each time its popup opens, QComboBox measures the text and height of every row: for a
    // long list, by far the dearest part of opening it. The widest labels are found once
    // per puzzle from summed character widths; while the popup opens, the list reads as
    // only the rows its height needs, led by those widest labels. The popup gets the
    // width and height that measuring every row gives, and the view keeps all rows.
    int rows = rowsForHeight();
    if (rows < count() && widestRows.isEmpty())
        widestRows = words->widestLabelCandidates(font());
    rows = qMax(rows, int(widestRows.size()) + 1); // and the current row
    if (rows >= count()) {
        QComboBox::showPopup();
        return;
    }
    words->standIn(measuredLabels(rows));
    const auto restore = qScopeGuard([this] { words->endStandIn(); });
    QComboBox::showPopup();
}
