#pragma once

#include "platform/doclnk.h"
#include "puzzle/grid.h"
#include "puzzle/loaderror.h"
#include "puzzle/rotation.h"

#include <QWidget>

#include <memory>

class BoardDrawArea;
class QComboBox;
class QKeyEvent;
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
    void readConfig();
    // Saves the loaded puzzle's progress; false when the settings file could not be written.
    bool writeConfig();

    void calcSize();
    void makeWordVisible(int word);
    void requestRepaint(const QRect &exposed);
    void requestMouseEntry(QMouseEvent *e, bool press);
    void requestKeyEntry(QKeyEvent *e);
    void requestButtonEntry(int x, int y);
    void requestRotateEntry(int x, int y, int delta);

    bool eventFilter(QObject *watched, QEvent *e) override;

public slots:
    void setInputMethod(int v);
    void setLongClickTimeout(int v);
    void setHintTimeout(int v);
    void activated(int index);
    void timeout();
    void reset();
    void about();
    void solve();
    void hint();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    friend struct BoardProbe; // the tests' window onto the widget state

    bool loadWith(const DocLnk &link, LoadError (*reader)(const QByteArray &, Grid &));
    void showMessage(const QString &text);
    void showSolvedMessage();
    int currentWord() const;
    void repaintGrid();
    void autoRepeatStep();

    BoardDrawArea *drawArea = nullptr;
    QScrollArea *scrollView = nullptr;
    QComboBox *wordList = nullptr;
    std::unique_ptr<DocLnk> doc;
    QTimer *timer = nullptr;

    bool closing = false; // set by the destructor: a failed save then goes to standard error
    bool shown = false;
    bool hintShown = false;
    bool longClicked = false;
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
};
