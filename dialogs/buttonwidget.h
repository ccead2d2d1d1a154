#pragma once

#include <QWidget>

// An on-screen keypad of the letters A to Z in three rows; lifting the stylus over a key
// chooses its letter.
class ButtonWidget : public QWidget
{
    Q_OBJECT
public:
    ButtonWidget(QWidget *parent, int current);

signals:
    void clicked(int code);

protected:
    void mouseReleaseEvent(QMouseEvent *e) override;
    void paintEvent(QPaintEvent *e) override;

private:
    int currentChar; // the key drawn highlighted; a code outside A to Z highlights none
};
