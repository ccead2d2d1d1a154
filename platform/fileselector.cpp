// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/fileselector.h"

#include "platform/documentlisting.h"
#include "platform/documentlistmodel.h"
#include "platform/openfiledialog.h"
#include "platform/widesttext.h"
#include "puzzle/formats.h"

#include <QHBoxLayout>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QListView>
#include <QPushButton>
#include <QStandardPaths>
#include <QStyledItemDelegate>
#include <QToolTip>
#include <QVBoxLayout>

namespace {

QStringList extensionsFor(const QString &mimeType)
{
    if (mimeType == QLatin1String("application/kvadrel"))
        return puzzleEndings();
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
    : QWidget(parent), extensions(extensionsFor(mimeType)), model(new DocumentListModel(this)),
      list(new QListView(this)), newButton(new QPushButton(tr("New"), this)),
      closeButton(new QPushButton(tr("Close"), this))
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

    list->setModel(model);
    rows = new WidestRowDelegate(list);
    list->setItemDelegate(rows);
    list->setUniformItemSizes(true);

    // A click chooses at once, as a tap does; Return is handled in eventFilter, since
    // activated would also fire for clicks in single-click styles.
    connect(list, &QListView::clicked, this, &FileSelector::choose);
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

std::unique_ptr<ListingAhead> FileSelector::listAhead(const QString &mimeType)
{
    return std::make_unique<ListingAhead>(searchFolders(), extensionsFor(mimeType));
}

void FileSelector::setNewVisible(bool visible)
{
    newButton->setVisible(visible);
}

void FileSelector::setCloseVisible(bool visible)
{
    closeButton->setVisible(visible);
}

QList<DocLnk> FileSelector::documents() const
{
    return model->documents();
}

void FileSelector::reread()
{
    model->setDocuments(listDocuments(searchFolders(), extensions));

    const QList<DocLnk> &docs = model->documents();
    rows->widest =
        widestText(list->font(), int(docs.size()), [&](int i) { return docs.at(i).name(); });
    if (!docs.isEmpty())
        list->setCurrentIndex(model->index(0));
}

QString FileSelector::toolTip(const QModelIndex &index) const
{
    const QString file = model->documents().at(index.row()).file();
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
        if (index.isValid())
            QToolTip::showText(help->globalPos(), toolTip(index), list->viewport(),
                               list->visualRect(index));
        else
            QToolTip::hideText();
        return true;
    }
    if (watched == list && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && list->currentIndex().isValid()) {
            choose(list->currentIndex());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FileSelector::choose(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    // A copy: what the choice starts may read the folders again and replace the rows.
    const DocLnk doc = model->documents().at(index.row());
    emit fileSelected(doc);
}
