// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QMainWindow>
#include <QRect>
#include <QSet>

#include <memory>

class Board;
class Config;
class DocLnk;
class FileSelector;
class QAction;
class QMenu;
class QMenuBar;
class QStackedWidget;

// The main window: the document selector and the board stacked on each other, the menus,
// the captions and the three preferences.
class Kvadrel : public QMainWindow
{
    Q_OBJECT
public:
    explicit Kvadrel(QWidget *parent = nullptr, const char *name = nullptr, Qt::WindowFlags f = {});
    ~Kvadrel() override;

    // For a start that opens a puzzle, before the window shows: it opens on the board, and
    // the document list is read only if the puzzle does not open.
    void showBoardFirst();
    // The MIME type of the documents it lists.
    static QString documentType();

public slots:
    void selectPuzzle();
    void closeMe();
    void fileSelected(const DocLnk &link);
    void setDocument(const QString &path);
    void openFile();
    void updateInputMethod(int id);
    void updateLongClickTimeout(int id);
    void updateHintTimeout(int id);
    void updateEntryHelp(bool on);
    void updateShowNumbers(bool on);
    void updateClueLists(bool on);
    void updateAutoCheck(bool on);
    // Closes the window for a polite stop by signal: nothing is asked, and saves that fail
    // at the end are reported on standard error.
    void endOnRequest();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;

protected:
    // A .puz or .tpz dropped on the window opens as setDocument does.
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    enum class AfterFailedSave { Retry, CloseAnyway, Cancel };

    QMenu *makeChoiceMenu(const char *objectName, const QList<QPair<QString, int>> &entries,
                          void (Kvadrel::*update)(int), void (Board::*apply)(int));
    // Checks the submenu's entry whose id is the value.
    static void checkEntry(QMenu *menu, int id);
    void showBoardView(const DocLnk &link);
    void readConfig();
    void writeConfig();
    // Saves the preferences, telling no one: what went wrong, empty when saved.
    QString savePreferences();
    AfterFailedSave askAfterFailedSave(const QString &failures);
    // The size and place of the window at start: the remembered ones, else about two thirds
    // of a screen large enough for the clue lists, else the size the application gives.
    void placeAtStart(const Config &cfg);
    // The player gave the window a size or a place of their own since it was first shown.
    bool placedByPlayer() const;
    // Writes the window's size and place once the player gave them.
    void storePlacement(Config &now) const;
    // Check, Reveal, Pencil and Pause; the automatic check; the solving time.
    void addAidsToGameMenu(QMenu *gameMenu);
    void addAidsToConfigurationMenu(QMenu *confMenu);
    void addClock(QMenuBar *bar);

    QMenu *inputMenu = nullptr;
    QMenu *clickMenu = nullptr;
    QMenu *hintMenu = nullptr;
    QAction *helpAction = nullptr;
    QAction *numbersAction = nullptr;
    QAction *squareEntryAction = nullptr;
    QAction *clueListsAction = nullptr;
    QAction *autoCheckAction = nullptr;
    std::unique_ptr<DocLnk> doc;
    QStackedWidget *stack = nullptr;
    FileSelector *selector = nullptr;
    Board *board = nullptr;
    bool loadFailed = false;
    bool endingOnRequest = false;
    bool savedAtClose = false; // the close saved everything: the destructor need not again
    QSet<QString> chosen;      // the keys of the preferences chosen in this window
    int inputMethod = 2;
    int longClickTimeout = 250;
    int hintTimeout = 1000;
    bool entryHelp = true; // the line under the grid that tells how to enter letters
    bool showNumbers = true;
    bool clueLists = true;           // the Across and Down lists beside the grid
    bool geometryRemembered = false; // the settings file holds a size the player gave
    QRect placed;                    // position and size as first shown; empty until then
    QElapsedTimer sinceShown;        // the window system's own placing follows the show
    bool autoCheck = false; // each letter checked as it goes in
};
