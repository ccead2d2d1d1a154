// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/buttonwidget.h"

#include "dialogs/keypadaccessible.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {

// Keys sit on a 14-pixel pitch and are 15 pixels wide, so neighbours share a line.
constexpr int pitch = 14;
constexpr int columns = 9;
constexpr int rows = 3;

} // namespace

ButtonWidget::ButtonWidget(QWidget *parent, int current) : QWidget(parent), currentChar(current)
{
    installKeypadAccessible();
    setFixedSize(columns * pitch + 1, rows * pitch + 1);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(tr("Letter keypad"));
    if (current >= 'A' && current < 'A' + letters)
        focusIndex = current - 'A';
}

QRect ButtonWidget::keyRect(int index)
{
    return QRect((index % columns) * pitch, (index / columns) * pitch, pitch + 1, pitch + 1);
}

void ButtonWidget::press(int code)
{
    if (code >= 'A' && code < 'A' + letters)
        emit clicked(code);
}

void ButtonWidget::mouseReleaseEvent(QMouseEvent *e)
{
    // The widget grabs the mouse at the press: a release outside still picks the nearest key.
    const QPoint pos = e->position().toPoint();
    const int c = qBound(0, pos.x() / pitch, columns - 1);
    const int r = qBound(0, pos.y() / pitch, rows - 1);
    press('A' + columns * r + c);
}

void ButtonWidget::keyPressEvent(QKeyEvent *e)
{
    int step = 0;
    switch (e->key()) {
    case Qt::Key_Left:
        step = -1;
        break;
    case Qt::Key_Right:
        step = 1;
        break;
    case Qt::Key_Up:
        step = -columns;
        break;
    case Qt::Key_Down:
        step = columns;
        break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (navigated) {
            press('A' + focusIndex);
            return;
        }
        break;
    default:
        break;
    }
    if (step == 0 || (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        e->ignore();
        return;
    }
    // The first arrow only shows where the focus key stands.
    if (navigated)
        focusIndex = qBound(0, focusIndex + step, letters - 1);
    navigated = true;
    update();
    announceFocusKey(this);
}

void ButtonWidget::focusOutEvent(QFocusEvent *e)
{
    QWidget::focusOutEvent(e);
    if (navigated)
        update();
}

void ButtonWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QFont font;
    font.setPointSize(10);
    painter.setFont(font);
    // Keys show the window's background, so their letters take its text colour. The
    // highlighted key has a white fill of its own with black letters; on a window that is
    // itself white, the palette's selection colours mark it instead.
    const QColor text = palette().color(QPalette::WindowText);
    const bool whiteStandsOut = palette().color(QPalette::Window).lightness() < 245;
    const QColor litFill =
        whiteStandsOut ? QColor(255, 255, 255) : palette().color(QPalette::Highlight);
    const QColor litText =
        whiteStandsOut ? QColor(0, 0, 0) : palette().color(QPalette::HighlightedText);
    for (int index = 0; index < letters; ++index) {
        const QRect key = keyRect(index);
        const int code = 'A' + index;
        const bool lit = code == currentChar;
        if (lit)
            painter.fillRect(key, litFill);
        painter.setPen(lit ? litText : text);
        // An outline grows by the pen's width: this one covers exactly the key's pixels.
        painter.drawRect(key.adjusted(0, 0, -1, -1));
        painter.drawText(key, Qt::AlignCenter, QString(QChar(code)));
    }
    if (focusKey() >= 0) {
        // A second frame just inside the focus key's outline.
        painter.setPen(focusKey() + 'A' == currentChar ? litText : text);
        painter.drawRect(keyRect(focusKey()).adjusted(1, 1, -2, -2));
    }
}
