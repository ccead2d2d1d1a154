// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/wordlistbox.h"

#include "board/wordlistmodel.h"
#include "platform/widesttext.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionComboBox>
#include <QStyleOptionMenuItem>

WordListView::WordListView(QComboBox *combo) : combo(combo)
{
    setUniformItemSizes(true);
    setTextElideMode(Qt::ElideMiddle);
}

QRect WordListView::visualRect(const QModelIndex &index) const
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

WordListBox::WordListBox(WordListModel *words, QWidget *parent) : QComboBox(parent), words(words)
{
    // The delegate the style chose draws the rows; it belongs to the view it came with.
    QAbstractItemDelegate *rows = itemDelegate();
    rows->setParent(this);
    setView(new WordListView(this));
    setItemDelegate(rows);
    setModel(words);
    connect(words, &QAbstractItemModel::modelReset, this, [this] { widestRows.clear(); });
    connect(words, &QAbstractItemModel::dataChanged, this, [this] { widestRows.clear(); });
}

void WordListBox::showPopup()
{
    // QComboBox measures the text of every row to make the popup wide enough; measuring a
    // text is the dearest part of opening a long list. The widest labels are found once per
    // puzzle from summed character widths, and while the popup opens only they give their
    // text: the popup gets the width that measuring every row gives.
    if (widestRows.isEmpty() && count() > 0) {
        const QList<int> rows =
            widestTextCandidates(font(), count(), [this](int row) { return words->label(row); });
        widestRows = QSet<int>(rows.begin(), rows.end());
    }
    words->setMeasuredRows(widestRows);
    QComboBox::showPopup();
    words->setMeasuredRows({});
}
