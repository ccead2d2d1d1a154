// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "board/squarepainter.h"
#include "board/squaretexts.h"
#include "platform/doclnk.h"
#include "platform/unsavedprogress.h"
#include "puzzle/grid.h"
#include "puzzle/gridcursor.h"
#include "puzzle/loaderror.h"
#include "puzzle/rotation.h"

#include <QWidget>

#include <memory>

class BoardDrawArea;
class WordListModel;
class QComboBox;
class QKeyEvent;
class QLabel;
class QMouseEvent;
class QScrollArea;
class QTimer;

// The puzzle widget: the word list above a scrolling grid. It owns the loaded puzzle
// (the private Grid base holds its data, so that the members keep their names) and is the
// only way to change it: every change is repainted and saved by the rules.
class Board : public QWidget, private Grid
{
    Q_OBJECT
public:
    explicit Board(QWidget *parent = nullptr, const char *name = nullptr, Qt::WindowFlags f = {});
    ~Board() override;

    // The loaded puzzle, to read.
    const Grid &grid() const { return *this; }

    bool load(const DocLnk &link);
    bool loadPuz(const DocLnk &link);
    bool loadTpz(const DocLnk &link);
    bool isLoaded() const { return doc != nullptr; }
    const DocLnk *document() const { return doc.get(); }

    void clearData();
    QString getState() const;
    void setState(const QString &state);
    // Restores the loaded puzzle's saved progress; false when there was none to restore.
    bool readConfig();
    // Saves the loaded puzzle's progress; false when the settings file could not be
    // written, which a message box then says.
    bool writeConfig();
    // Saves as writeConfig() does, telling no one: what went wrong, empty when saved.
    QString saveProgress();

    void calcSize();
    void makeWordVisible(int word);
    void requestRepaint(const QRect &exposed);
    void requestMouseEntry(QMouseEvent *e, bool press);
    void requestKeyEntry(QKeyEvent *e);
    void requestButtonEntry(int x, int y);
    void requestRotateEntry(int x, int y, int delta);
    // A key pressed while the grid has the focus.
    void requestGridKey(QKeyEvent *e);
    void gridFocusChanged(bool in, Qt::FocusReason reason);

    // The index of the current word (the word list's current item), -1 for none.
    int currentWord() const;
    // Where typed letters go, and whether it is drawn: once the keyboard was used on the
    // grid, while the grid has the focus.
    const GridCursor &keyboardCursor() const { return cursor; }
    bool cursorShown() const;
    // A square's rectangle in draw-area pixels, its closing lines included.
    QRect squareRect(int x, int y) const;
    // The last Reset or Solve can be taken back while no letter changed since.
    bool canUndo() const { return !undoEntries.isEmpty(); }
    // Several letters for one square (a rebus square): a one-line dialog for the square.
    // True when the player accepted the dialog.
    bool requestSquareEntry(int x, int y);
    // Shows the notes of a puzzle just opened without saved progress, once.
    void showPendingNotes();

    bool eventFilter(QObject *watched, QEvent *e) override;

public slots:
    void setInputMethod(int v);
    void setLongClickTimeout(int v);
    void setHintTimeout(int v);
    // On: word labels with their printed numbers ("1 Across") and numbers in the squares.
    void setShowNumbers(bool on);
    void activated(int index);
    void timeout();
    void reset();
    void about();
    void solve();
    void hint();
    void undo();
    // Whether the line under the grid tells how to enter letters, until the first one is.
    void setEntryHelp(bool on);
    // The square entry for the square pressed last.
    void squareEntry();

signals:
    void undoAvailable(bool available);
    // A puzzle did not open; emitted before the board says why, if it does.
    void loadFailing();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    friend struct BoardProbe; // the tests' window onto the widget state

    bool loadWith(const DocLnk &link, LoadError (*reader)(const QByteArray &, Grid &));
    void showMessage(const QString &text);
    void showSolvedMessage();
    void repaintGrid();
    // After a change to this square's entry alone: the rest of the grid is as painted.
    void repaintSquare(int x, int y);
    void noteChange();
    // Nothing is left to save: the progress is the saved one, or there is no puzzle.
    void forgetUnsaved();
    void saveInBackground();
    void setSaveWarning(const QString &text); // empty: none
    // calcSize and makeWordVisible without their repaints, and both with one paint.
    void fitToView();
    void scrollToWord(int word);
    void fitAndShowCurrentWord();
    void autoRepeatStep();
    // After the player changed entries: the help line goes, undo ends, the change is told.
    void entryChanged();
    void keepForUndo();
    void dropUndo();
    void followCurrentWord(int word);
    void showCursorSquare();
    // Shows or hides the help line. After a choice from the menu the grid is fitted anew;
    // when the line goes because a letter was entered, the grid stays where it is.
    void updateEntryHelp(bool refit = true);
    // A line under the grid came or went: the squares keep their size and place, so that a
    // stylus on its way to one still lands on it. The next resize fits the grid anew.
    void keepGridInPlace();
    // For a locked puzzle: says so and asks for the key; true once the solution is unlocked.
    bool unlockOffered();
    void afterEntry(bool entered);
    // A puzzle's notes as a message shows them: Windows line ends made plain.
    static QString displayedNotes(const QString &notes);

    BoardDrawArea *drawArea = nullptr;
    QScrollArea *scrollView = nullptr;
    QComboBox *wordList = nullptr;
    WordListModel *wordModel = nullptr;
    QLabel *entryHelp = nullptr;
    std::unique_ptr<DocLnk> doc;
    QTimer *timer = nullptr;
    // Saves a while after the last change, so that an abnormal end loses little play.
    QTimer *saveTimer = nullptr;
    QLabel *saveWarning = nullptr; // says that the last of those saves failed
    QString savedState;            // the progress as last saved or restored
    bool stateStored = false;      // savedState is in the file: this Board wrote it
    UnsavedProgress unsaved;

    bool shown = false;
    bool hintShown = false;
    bool longClicked = false;
    bool showNumbers = false;
    bool notesPending = false;
    int cellSize = 20;
    int offsetX = 0;
    int offsetY = 0;
    int inputMethod = 1;
    int longClickTimeout = 333;
    int hintTimeout = 1000;
    int pressX = 0;
    int pressY = 0;
    int pressDelta = 0;
    RotationRepeat rotationRepeat;
    SquareTexts squareTexts; // the squares' texts as last painted
    NumberedLayouts numberedLayouts;

    GridCursor cursor;
    bool keyboardUsed = false;  // a key reached the grid: the cursor is drawn from then on
    bool entryHelpOn = true;    // the preference
    bool letterEntered = false; // since the program started
    QString undoEntries;        // the entries before the last Reset or Solve
};
