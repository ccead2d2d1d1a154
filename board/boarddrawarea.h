#pragma once

#include <QWidget>

class Board;

// The widget the grid is painted on; hands its paint and mouse events to the Board.
class BoardDrawArea : public QWidget
{
    Q_OBJECT
public:
    explicit BoardDrawArea(QWidget *parent = nullptr);

    void setBoard(Board *b) { board = b; }

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void paintEvent(QPaintEvent *e) override;

private:
    Board *board = nullptr;
};
