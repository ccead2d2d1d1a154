// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class Board;

// The widget the grid is painted on; hands its paint, mouse, key and focus events to the
// Board.
class BoardDrawArea : public QWidget
{
    Q_OBJECT
public:
    explicit BoardDrawArea(QWidget *parent = nullptr);

    void setBoard(Board *b) { board = b; }
    Board *boardOf() const { return board; }

protected:
    bool event(QEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;
    void paintEvent(QPaintEvent *e) override;

private:
    Board *board = nullptr;
};
