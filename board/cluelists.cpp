// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/cluelists.h"

#include "board/cluelistmodel.h"
#include "platform/contrastratio.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOption>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace {

constexpr int listCharacters = 30;

QColor mixed(const QColor &from, const QColor &to, double part)
{
    return QColor::fromRgbF(float(from.redF() + (to.redF() - from.redF()) * part),
                            float(from.greenF() + (to.greenF() - from.greenF()) * part),
                            float(from.blueF() + (to.blueF() - from.blueF()) * part));
}

// The most of `towards` mixed into `base`, up to `most`, that keeps `text` readable on it.
QColor readableMix(const QColor &base, const QColor &towards, const QColor &text, double most,
                   double ratio)
{
    for (double part = most; part > 0.05; part -= 0.05) {
        const QColor colour = mixed(base, towards, part);
        if (contrastRatio(colour, text) >= ratio)
            return colour;
    }
    return base;
}

// Rows drawn from the view's palette: the crossing clue on a light tint of the selection
// colour, the clue of a filled word in a text colour between text and background.
// Qt's list view tells screen readers that its current row has the focus whenever the row
// changes, also while the keyboard is elsewhere; the lists follow the grid, so a reader
// would speak a clue at every move. Only a list with the focus says so.
class ClueListView : public QListView
{
public:
    using QListView::QListView;

protected:
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override
    {
        if (hasFocus())
            QListView::currentChanged(current, previous);
        else
            QAbstractItemView::currentChanged(current, previous);
    }
};

class ClueRowDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // What the style draws for a plain one-line row, with the text measured and shaped
    // once: the style's own item painting lays a row's whole clue out three times to place
    // and elide it, which made the first paint of the lists cost more than the grid's.
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        QStyleOptionViewItem row = option;
        initStyleOption(&row, index);
        if (row.direction != Qt::LeftToRight || row.text.contains(u'\n') ||
            (row.features &
             (QStyleOptionViewItem::HasDecoration | QStyleOptionViewItem::HasCheckIndicator |
              QStyleOptionViewItem::WrapText)) ||
            (row.state & QStyle::State_Editing)) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        const QWidget *widget = row.widget;
        QStyle *style = widget ? widget->style() : QApplication::style();
        painter->save();
        painter->setClipRect(row.rect);
        style->drawPrimitive(QStyle::PE_PanelItemViewItem, &row, painter, widget);
        drawText(painter, row, style);
        if (row.state & QStyle::State_HasFocus)
            drawFocus(painter, row, style);
        painter->restore();
    }

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        const QPalette &palette = option->palette;
        const QColor base = palette.color(QPalette::Base);
        const QColor text = palette.color(QPalette::Text);
        if (index.data(ClueListModel::FilledRole).toBool()) {
            // Greyed, yet still readable against the background.
            option->palette.setColor(QPalette::Text, readableMix(text, base, base, 0.55, 3.0));
        }
        if (index.data(ClueListModel::CrossingRole).toBool() &&
            !(option->state & QStyle::State_Selected)) {
            option->backgroundBrush = readableMix(base, palette.color(QPalette::Highlight),
                                                  option->palette.color(QPalette::Text), 0.35, 4.5);
        }
    }

private:
    static void drawText(QPainter *painter, const QStyleOptionViewItem &row, QStyle *style)
    {
        if (row.text.isEmpty())
            return;
        QPalette::ColorGroup group =
            row.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
        if (group == QPalette::Normal && !(row.state & QStyle::State_Active))
            group = QPalette::Inactive;
        painter->setPen(row.palette.color(group, row.state & QStyle::State_Selected
                                                     ? QPalette::HighlightedText
                                                     : QPalette::Text));
        const int margin =
            style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, row.widget) + 1;
        const QRect room = row.rect.adjusted(margin, 0, -margin, 0);
        const QString shown =
            QFontMetrics(row.font).elidedText(row.text, row.textElideMode, room.width());
        // One line as a text layout places it: its height rounded up, aligned in the room.
        const QFontMetricsF metrics(row.font);
        const QSize size(room.width(), int(std::ceil(metrics.ascent() + metrics.descent())));
        const QRect placed = QStyle::alignedRect(
            row.direction, row.displayAlignment & Qt::AlignVertical_Mask, size, room);
        painter->setFont(row.font);
        painter->drawText(QPointF(room.x(), placed.top() + metrics.ascent()), shown);
    }

    static void drawFocus(QPainter *painter, const QStyleOptionViewItem &row, QStyle *style)
    {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(row);
        focus.rect = style->subElementRect(QStyle::SE_ItemViewItemFocusRect, &row, row.widget);
        focus.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
        const QPalette::ColorGroup group =
            row.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
        focus.backgroundColor = row.palette.color(
            group, row.state & QStyle::State_Selected ? QPalette::Highlight : QPalette::Window);
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, row.widget);
    }
};

const char *const headingProperty = "kvadrelClueHeading";

// A list's heading is a heading to a screen reader, not plain text.
class HeadingAccessible : public QAccessibleWidget
{
public:
    explicit HeadingAccessible(QWidget *label) : QAccessibleWidget(label, QAccessible::Heading) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<const QLabel *>(widget())->text();
        return QAccessibleWidget::text(t);
    }
    // The list it heads, which the list's own interface does not tell.
    QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override
    {
        auto found = QAccessibleWidget::relations(match);
        QWidget *list = static_cast<const QLabel *>(widget())->buddy();
        if ((match & QAccessible::Labelled) && list) {
            if (QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(list))
                found.append({iface, QAccessible::Labelled});
        }
        return found;
    }
};

QAccessibleInterface *headingFactory(const QString &className, QObject *object)
{
    if (className != QLatin1String("QLabel") || !object ||
        !object->property(headingProperty).toBool())
        return nullptr;
    return new HeadingAccessible(static_cast<QWidget *>(object));
}

} // namespace

ClueLists::ClueLists(const Grid &grid, QWidget *parent) : QWidget(parent)
{
    static const bool installed = (QAccessible::installFactory(headingFactory), true);
    Q_UNUSED(installed)
    acrossModel = new ClueListModel(grid, true, this);
    downModel = new ClueListModel(grid, false, this);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    auto *acrossColumn = new QWidget(this);
    auto *downColumn = new QWidget(this);
    row->addWidget(acrossColumn);
    row->addWidget(downColumn);
    across = makeList(tr("Across"), acrossColumn);
    across->setObjectName(QStringLiteral("across_clues"));
    down = makeList(tr("Down"), downColumn);
    down->setObjectName(QStringLiteral("down_clues"));
}

QListView *ClueLists::makeList(const QString &heading, QWidget *column)
{
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    // Marked before anything could ask for its interface.
    auto *title = new QLabel(column);
    title->setProperty(headingProperty, true);
    title->setTextFormat(Qt::PlainText);
    title->setText(heading);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    auto *list = new ClueListView(column);
    title->setBuddy(list);
    list->setAccessibleName(heading);
    // Rows of one height, elided: a list of thousands is never measured row by row.
    list->setUniformItemSizes(true);
    list->setTextElideMode(Qt::ElideRight);
    list->setWordWrap(false);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The selection is the current word's, set here alone; the keys move the list's cursor.
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setFocusPolicy(Qt::StrongFocus);
    layout->addWidget(title);
    layout->addWidget(list, 1);
    // Keeps the heading on top while a pause hides the list.
    layout->addStretch(0);
    connect(list, &QAbstractItemView::clicked, this, &ClueLists::choose);
    connect(list, &QAbstractItemView::activated, this, &ClueLists::choose);
    return list;
}

int ClueLists::narrowestWidth() const
{
    const int frame = 2 * across->frameWidth();
    const int bar = across->verticalScrollBar()->sizeHint().width();
    const int list = across->fontMetrics().averageCharWidth() * listCharacters + frame + bar;
    return 2 * list + layout()->spacing();
}

void ClueLists::wordsChanged()
{
    followed = -1;
    followedCrossing = -1;
    // Walking every word costs at each start; lists that are not shown need none of it.
    stale = true;
    if (!isHidden())
        catchUp();
}

std::array<std::pair<QListView *, ClueListModel *>, 2> ClueLists::listsAndModels() const
{
    return {std::pair(across, acrossModel), std::pair(down, downModel)};
}

void ClueLists::catchUp()
{
    // Joined to their models when first needed: most starts never show the lists, and
    // joining a view to its model is a good part of what making it costs.
    if (!across->model()) {
        for (auto [list, model] : listsAndModels()) {
            list->setModel(model);
            list->setItemDelegate(new ClueRowDelegate(list));
        }
    }
    if (!stale)
        return;
    stale = false;
    acrossModel->wordsChanged();
    downModel->wordsChanged();
}

void ClueLists::showEvent(QShowEvent *event)
{
    catchUp();
    QWidget::showEvent(event);
}

void ClueLists::setNumbersShown(bool shown)
{
    acrossModel->setNumbersShown(shown);
    downModel->setNumbersShown(shown);
}

void ClueLists::entriesChanged()
{
    if (stale) {
        catchUp(); // reads the entries too
        return;
    }
    acrossModel->entriesChanged();
    downModel->entriesChanged();
}

void ClueLists::squareChanged(int acrossWord, int downWord)
{
    catchUp();
    acrossModel->wordEntriesChanged(acrossWord);
    downModel->wordEntriesChanged(downWord);
}

void ClueLists::setCovered(bool on)
{
    covered = on;
    for (auto [list, model] : listsAndModels()) {
        model->setCovered(on);
        list->setVisible(!on);
    }
    followed = -1;
    followedCrossing = -1;
}

void ClueLists::follow(int current, int crossing)
{
    catchUp();
    if (covered || (current == followed && crossing == followedCrossing))
        return;
    followed = current;
    followedCrossing = crossing;
    for (auto [list, model] : listsAndModels()) {
        const QModelIndex selected = model->index(model->rowOf(current));
        const QModelIndex crossed = model->index(model->rowOf(crossing));
        model->setCrossingRow(crossed.row());
        QItemSelectionModel *selection = list->selectionModel();
        // The list's cursor goes where its clue of interest is, so that keys start there.
        const QModelIndex at = selected.isValid() ? selected : crossed;
        if (at.isValid()) {
            selection->setCurrentIndex(at, QItemSelectionModel::NoUpdate);
            list->scrollTo(at);
        }
        if (selected.isValid())
            selection->select(selected, QItemSelectionModel::ClearAndSelect);
        else
            selection->clearSelection();
    }
}

void ClueLists::choose(const QModelIndex &index)
{
    const auto *model = static_cast<const ClueListModel *>(index.model());
    const int word = model ? model->wordAt(index.row()) : -1;
    if (word >= 0)
        emit wordChosen(word);
}
