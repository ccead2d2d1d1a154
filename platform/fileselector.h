// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/doclnk.h"

#include <QList>
#include <QWidget>

#include <memory>

class DocumentListModel;
class ListingAhead;
class QListView;
class QModelIndex;
class QPushButton;
class WidestRowDelegate;

// Lists the documents of one MIME type: the program's built-in puzzles and the user's
// puzzle files in the documents folder. Read each time it is shown, the first time perhaps
// by a listing begun ahead (listAhead).
class FileSelector : public QWidget
{
    Q_OBJECT
public:
    FileSelector(const QString &mimeType, QWidget *parent, const char *name = nullptr,
                 bool newVisible = true, bool closeVisible = true);

    void setNewVisible(bool visible);
    void setCloseVisible(bool visible);

    // The documents listed, in list order.
    QList<DocLnk> documents() const;

    // Where user documents are looked for; the environment's documents folder by default.
    static QStringList searchFolders();
    // Begins, on a thread of its own, the listing that the first showing of a selector of the
    // type takes, to be made while the selector is being built.
    static std::unique_ptr<ListingAhead> listAhead(const QString &mimeType);

signals:
    void fileSelected(const DocLnk &doc);
    void closeMe();
    void newSelected();

public slots:
    void reread();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void choose(const QModelIndex &index);
    QString toolTip(const QModelIndex &index) const;

    QStringList extensions;
    DocumentListModel *model;
    QListView *list;
    WidestRowDelegate *rows = nullptr;
    QPushButton *newButton;
    QPushButton *closeButton;
};
