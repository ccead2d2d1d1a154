// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "board/numberstamps.h"
#include "board/squarepainter.h"
#include "board/squaretexts.h"
#include "platform/doclnk.h"
#include "platform/unsavedprogress.h"
#include "puzzle/grid.h"
#include "puzzle/gridcursor.h"
#include "puzzle/loaderror.h"
#include "puzzle/rotation.h"
#include "puzzle/solvingaids.h"
#include "puzzle/solvingclock.h"

#include <QBitArray>
#include <QWidget>

#include <memory>

class BoardDrawArea;
class ClueLists;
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
    // The solving time in seconds, as it runs.
    int solvingSeconds() const { return solvingClock.seconds(); }
    bool isPaused() const { return paused; }
    bool pencilMode() const { return pencil; }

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
    // Whether the Across and Down lists show beside the grid when the board is wide enough.
    void setClueLists(bool on);
    // The puzzle with the letters entered so far on paper, through the print dialog.
    void print();
    // Asks where to write the puzzle with the solver's progress as a .puz file.
    void saveCopy();
    // The solving aids. A letter is the square at the cursor, a word the current word.
    void checkLetter();
    void checkWord();
    void checkPuzzle();
    void revealLetter();
    void revealWord();
    // Letters entered from now on are pencilled, or in pen.
    void setPencil(bool on);
    // Each letter entered is checked as it goes in.
    void setAutoCheck(bool on);
    // Paused: the timer stops, the grid and the clue are covered and entries cannot change.
    void setPaused(bool on);

signals:
    void undoAvailable(bool available);
    // The solving time shown changed: a second passed, or another puzzle was opened.
    void solvingTimeChanged(int seconds);
    void pausedChanged(bool paused);
    // A puzzle did not open; emitted before the board says why, if it does.
    void loadFailing();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    bool event(QEvent *event) override;

private:
    friend struct BoardProbe; // the tests' window onto the widget state

    bool loadWith(const DocLnk &link, LoadError (*reader)(const QByteArray &, Grid &));
    void showMessage(const QString &text);
    void showSolvedMessage();
    void repaintGrid();
    // After a change to this square's entry alone: the rest of the grid is as painted.
    void repaintSquare(int x, int y);
    // The progress compared with the saved one, all of it after any change.
    void noteChange();
    // The same after a change to the entry of this square alone, or to none (a point outside
    // the grid): costs one square, not the puzzle.
    void noteChange(QPoint square);
    // What noteChange() found, told: nothing left to save, or a save soon.
    void noteProgress();
    // The progress just saved or restored, with nothing differing from it.
    void takeSavedState(const QString &state);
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
    // `alone` the one square changed, when no other can have been (outside the grid: any).
    void entryChanged(QPoint alone = {-1, -1});
    void keepForUndo();
    void dropUndo();
    void followCurrentWord(int word);
    // After the cursor moved; `written` the square whose entry changed, if one did.
    void showCursorSquare(QPoint written = {-1, -1});
    // Shows or hides the help line. After a choice from the menu the grid is fitted anew;
    // when the line goes because a letter was entered, the grid stays where it is.
    void updateEntryHelp(bool refit = true);
    // A line under the grid came or went: the squares keep their size and place, so that a
    // stylus on its way to one still lands on it. The next resize fits the grid anew.
    void keepGridInPlace();
    // For a locked puzzle: says so and asks for the key; true once the solution is unlocked.
    bool unlockOffered();
    // After an entry dialog; `square` the one square it changed, when it changed one alone.
    void afterEntry(bool entered, QPoint square = {-1, -1});
    // The aids' rules for the squares written since the entries were kept; `alone` as for
    // entryChanged(): then that square alone is compared, not the grid.
    void noteWrittenSquares(EntryWay way, QPoint alone = {-1, -1});
    // Keeps the entries to compare the next entry with, while an aid is in use: all of them,
    // after a change to many squares (or none) that no entry told of.
    void rememberEntries();
    // The same after a change to no entry: they are kept already while an aid was in use.
    void keepEntriesWhileAided();
    bool aidInUse() const { return pencil || autoCheck || !marks.isEmpty(); }
    // Check or Reveal on these squares; a locked puzzle is unlocked first.
    bool aidsAllowed();
    void checkAt(const QList<int> &squares);
    void revealAt(const QList<int> &squares);
    int cursorSquare() const;
    // The line under the grid says this until the next entry; empty: the help line again.
    void showLineMessage(const QString &text);
    // Runs the clock while the puzzle is shown, the window active, and neither paused nor
    // solved; the shown time follows.
    void updateClock();
    void clockTick();
    // The automatic check of the square whose letter a press stepped, once the press ends.
    void checkRotatedSquare();
    void syncElapsed() { elapsedSeconds = solvingClock.seconds(); }
    // A puzzle's notes as a message shows them: Windows line ends made plain.
    static QString displayedNotes(const QString &notes);
    // Shows the clue lists beside the grid when they are wanted and there is room, and
    // shares the width between them and the grid.
    void arrangeClueLists();
    // The clue lists show the current word, its crossing word and the filled words: after any
    // change, or after a change to the square `changed` alone (none: outside the grid).
    void followInClueLists();
    void followInClueLists(QPoint changed);
    bool clueListsShown() const;
    // The word crossing the current one at the cursor's square (else at its first), -1: none.
    int crossingWord() const;
    // A word chosen in the clue lists becomes current as one chosen in the word list does.
    void chooseWord(int word);

    BoardDrawArea *drawArea = nullptr;
    QScrollArea *scrollView = nullptr;
    QComboBox *wordList = nullptr;
    WordListModel *wordModel = nullptr;
    QLabel *entryHelp = nullptr;
    ClueLists *clueLists = nullptr;
    bool clueListsOn = true; // the preference; they show when the board is wide enough too
    std::unique_ptr<DocLnk> doc;
    QTimer *timer = nullptr;
    // Saves a while after the last change, so that an abnormal end loses little play.
    QTimer *saveTimer = nullptr;
    QLabel *saveWarning = nullptr; // says that the last of those saves failed
    QString savedState;            // the progress as last saved or restored
    bool stateStored = false;      // savedState is in the file: this Board wrote it
    // Against savedState: which squares' letters differ (empty until compared), how many,
    // whether its fields after the word differ, and its word.
    QBitArray differing;
    qsizetype differingCount = 0;
    bool fieldsDiffer = false;
    QString savedWord;
    qsizetype solvedFrom = 0;    // where the solved check after a letter starts
    bool rebusSolutions = false; // hasRebus() of the loaded puzzle, found once at its load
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
    NumberStamps numberStamps;
    NumberedLayouts numberedLayouts;

    GridCursor cursor;
    bool resumedByPress = false; // the press that ended a pause: its release is no click
    bool keyboardUsed = false;   // a key reached the grid: the cursor is drawn from then on
    bool entryHelpOn = true;     // the preference
    bool letterEntered = false;  // since the program started
    QString undoEntries;         // the entries before the last Reset or Solve

    bool pencil = false;
    bool autoCheck = false;
    bool paused = false;
    QString lineMessage; // said on the help line until the next entry
    // The entries after the last entry, while an aid is in use: a copy of the cells, kept in
    // step square by square.
    QList<Cell> entriesSeen;
    int writtenSquare = -1;    // written by the entry being made, though maybe not changed
    int rotatedSquare = -1;    // its letter stepped by the press going on
    bool stepping = false;     // the entry is a step of that letter
    SolvingClock solvingClock; // Grid::elapsedSeconds follows it
    QTimer *clockTimer = nullptr;
};
