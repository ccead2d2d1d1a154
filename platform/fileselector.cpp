#include "platform/fileselector.h"

#include "platform/openfiledialog.h"
#include "platform/undecodablenames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Bounds that keep the list quick on a documents folder full of unrelated files.
constexpr int maxDepth = 4;
constexpr int maxDocuments = 5000;

QStringList extensionsFor(const QString &mimeType)
{
    if (mimeType == QLatin1String("application/kvadrel"))
        return {QStringLiteral("puz"), QStringLiteral("tpz")};
    return {};
}

// The files QDir cannot name, since their names are not valid UTF-8.
void collectUndecodable(const QString &folder, const QStringList &filters, QList<DocLnk> &out)
{
    if (folder.startsWith(u':'))
        return;
    QStringList extensions;
    for (const QString &filter : filters)
        extensions << filter.mid(2); // "*.puz"
    for (const QByteArray &path : undecodableFiles(QFile::encodeName(folder), extensions)) {
        if (out.size() >= maxDocuments)
            return;
        out.append(DocLnk::fromNativePath(path));
    }
}

void collect(const QString &folder, const QStringList &filters, int depth, QList<DocLnk> &out)
{
    QDir dir(folder);
    const QFileInfoList files =
        dir.entryInfoList(filters, QDir::Files | QDir::Readable, QDir::Name);
    for (const QFileInfo &file : files) {
        if (out.size() >= maxDocuments)
            return;
        out.append(DocLnk(file.filePath()));
    }
    collectUndecodable(folder, filters, out);
    if (depth >= maxDepth)
        return;
    const QFileInfoList subfolders =
        dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name);
    for (const QFileInfo &sub : subfolders)
        collect(sub.filePath(), filters, depth + 1, out);
}

} // namespace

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

    // A click chooses at once, as a tap does; Return is handled in eventFilter, since
    // itemActivated would also fire for clicks in single-click styles.
    connect(list, &QListWidget::itemClicked, this, &FileSelector::choose);
    list->installEventFilter(this);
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
    QStringList filters;
    for (const QString &ext : extensions)
        filters << QStringLiteral("*.") + ext;

    docs.clear();
    collect(QStringLiteral(":/puzzles"), filters, maxDepth, docs);
    for (const QString &folder : searchFolders()) {
        if (!folder.isEmpty() && QFileInfo(folder).isDir())
            collect(folder, filters, 0, docs);
    }
    std::stable_sort(docs.begin(), docs.end(), [](const DocLnk &a, const DocLnk &b) {
        return QString::localeAwareCompare(a.name(), b.name()) < 0;
    });

    list->clear();
    for (const DocLnk &doc : docs) {
        auto *item = new QListWidgetItem(doc.name(), list);
        const bool builtIn = doc.file().startsWith(u':');
        // Tool tips guess rich text; a file name must never be read as markup.
        item->setToolTip(builtIn ? tr("Built-in puzzle")
                                 : QStringLiteral("<p>%1</p>").arg(doc.file().toHtmlEscaped()));
    }
    if (list->count() > 0)
        list->setCurrentRow(0);
}

void FileSelector::showEvent(QShowEvent *event)
{
    reread();
    QWidget::showEvent(event);
    list->setFocus();
}

bool FileSelector::eventFilter(QObject *watched, QEvent *event)
{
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
