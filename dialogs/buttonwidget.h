// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

// An on-screen keypad of the letters A to Z in three rows; lifting the stylus over a key
// chooses its letter. From the keyboard, the arrow keys move a focus key and Space or
// Return chooses it.
class ButtonWidget : public QWidget
{
    Q_OBJECT
public:
    ButtonWidget(QWidget *parent, int current);

    // The key in row r and column c (both from 0), in the keypad's pixels.
    static QRect keyRect(int index);
    static constexpr int letters = 26;
    int highlighted() const { return currentChar; }
    // The key a keyboard user stands on, shown once the arrow keys were used; -1 for none.
    int focusKey() const { return navigated && hasFocus() ? focusIndex : -1; }
    // Chooses a letter as a release over its key does.
    void press(int code);

signals:
    void clicked(int code);

protected:
    void mouseReleaseEvent(QMouseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;
    void paintEvent(QPaintEvent *e) override;

private:
    int currentChar; // the key drawn highlighted; a code outside A to Z highlights none
    int focusIndex = 0;
    bool navigated = false;
};
