// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/fileselector.h"

#include "platform/documentwalk.h"
#include "platform/openfiledialog.h"
#include "platform/widesttext.h"

#include <QCollator>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QStandardPaths>
#include <QStyledItemDelegate>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace {

// Keeps the walk short on a documents folder full of unrelated folders.
constexpr int maxDepth = 4;

QStringList extensionsFor(const QString &mimeType)
{
    if (mimeType == QLatin1String("application/kvadrel"))
        return {QStringLiteral("puz"), QStringLiteral("tpz")};
    return {};
}

} // namespace

// Every row takes the size of the widest one, so the list can lay out thousands of rows
// without measuring each (uniform item sizes) and still shows the longest name whole, as
// it does when it measures them all.
class WidestRowDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    int widest = -1;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const QModelIndex sample = widest >= 0 ? index.siblingAtRow(widest) : QModelIndex();
        return QStyledItemDelegate::sizeHint(option, sample.isValid() ? sample : index);
    }
};

FileSelector::FileSelector(const QString &mimeType, QWidget *parent, const char *name,
                           bool newVisible, bool closeVisible)
    : QWidget(parent), extensions(extensionsFor(mimeType)), list(new QListWidget(this)),
      newButton(new QPushButton(tr("New"), this)), closeButton(new QPushButton(tr("Close"), this))
{
    auto *openButton = new QPushButton(tr("Open file…"), this);
    openButton->setObjectName(QStringLiteral("open"));
    if (name)
        setObjectName(QString::fromLatin1(name));
    list->setObjectName(QStringLiteral("documents"));
    newButton->setObjectName(QStringLiteral("new"));
    closeButton->setObjectName(QStringLiteral("close"));

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(newButton);
    buttons->addWidget(openButton);
    buttons->addStretch(1);
    buttons->addWidget(closeButton);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(list, 1);
    layout->addLayout(buttons);

    setNewVisible(newVisible);
    setCloseVisible(closeVisible);

    rows = new WidestRowDelegate(list);
    list->setItemDelegate(rows);
    list->setUniformItemSizes(true);

    // A click chooses at once, as a tap does; Return is handled in eventFilter, since
    // itemActivated would also fire for clicks in single-click styles.
    connect(list, &QListWidget::itemClicked, this, &FileSelector::choose);
    list->installEventFilter(this);
    list->viewport()->installEventFilter(this);
    connect(newButton, &QPushButton::clicked, this, &FileSelector::newSelected);
    connect(closeButton, &QPushButton::clicked, this, &FileSelector::closeMe);
    // A file from anywhere, chosen as one from the list is.
    connect(openButton, &QPushButton::clicked, this, [this] {
        const QString path = OpenFileDialog::ask(this);
        if (!path.isEmpty())
            emit fileSelected(DocLnk(path));
    });
}

QStringList FileSelector::searchFolders()
{
    return {QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)};
}

void FileSelector::setNewVisible(bool visible)
{
    newButton->setVisible(visible);
}

void FileSelector::setCloseVisible(bool visible)
{
    closeButton->setVisible(visible);
}

void FileSelector::reread()
{
    QList<DocLnk> found = findDocuments(QStringLiteral(":/puzzles"), extensions, 0);
    for (const QString &folder : searchFolders()) {
        if (!folder.isEmpty() && QFileInfo(folder).isDir())
            found += findDocuments(folder, extensions, maxDepth);
    }

    // Sorted as QString::localeAwareCompare sorts, through sort keys made once per name.
    const QCollator collator;
    std::vector<std::pair<QCollatorSortKey, qsizetype>> keys;
    keys.reserve(found.size());
    for (const DocLnk &doc : std::as_const(found))
        keys.emplace_back(collator.sortKey(doc.name()), keys.size());
    std::stable_sort(keys.begin(), keys.end(),
                     [](const auto &a, const auto &b) { return a.first.compare(b.first) < 0; });
    docs.clear();
    docs.reserve(found.size());
    QStringList names;
    names.reserve(found.size());
    for (const auto &key : keys) {
        docs.append(found.at(key.second));
        names.append(docs.last().name());
    }

    list->clear();
    rows->widest = widestText(list->font(), int(names.size()), [&](int i) { return names.at(i); });
    list->addItems(names);
    if (list->count() > 0)
        list->setCurrentRow(0);
}

QString FileSelector::toolTip(int row) const
{
    const QString &file = docs.at(row).file();
    // Tool tips guess rich text; a file name must never be read as markup.
    return file.startsWith(u':') ? tr("Built-in puzzle")
                                 : QStringLiteral("<p>%1</p>").arg(file.toHtmlEscaped());
}

void FileSelector::showEvent(QShowEvent *event)
{
    reread();
    QWidget::showEvent(event);
    list->setFocus();
}

bool FileSelector::eventFilter(QObject *watched, QEvent *event)
{
    // Tool tips are made when one is asked for, not for every document at each listing.
    if (watched == list->viewport() && event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        const QModelIndex index = list->indexAt(help->pos());
        if (index.isValid() && index.row() < docs.size())
            QToolTip::showText(help->globalPos(), toolTip(index.row()), list->viewport(),
                               list->visualRect(index));
        else
            QToolTip::hideText();
        return true;
    }
    if (watched == list && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && list->currentItem()) {
            choose(list->currentItem());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FileSelector::choose(QListWidgetItem *item)
{
    const int row = list->row(item);
    if (row >= 0 && row < docs.size())
        emit fileSelected(docs.at(row));
}
