#include "dialogs/buttonwidget.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

// Keys sit on a 14-pixel pitch and are 15 pixels wide, so neighbours share a line.
constexpr int pitch = 14;
constexpr int columns = 9;
constexpr int rows = 3;
constexpr int letters = 26;

} // namespace

ButtonWidget::ButtonWidget(QWidget *parent, int current) : QWidget(parent), currentChar(current)
{
    setFixedSize(columns * pitch + 1, rows * pitch + 1);
}

void ButtonWidget::mouseReleaseEvent(QMouseEvent *e)
{
    // The widget grabs the mouse at the press: a release outside still picks the nearest key.
    const QPoint pos = e->position().toPoint();
    const int c = qBound(0, pos.x() / pitch, columns - 1);
    const int r = qBound(0, pos.y() / pitch, rows - 1);
    const int index = columns * r + c;
    if (index < letters)
        emit clicked('A' + index);
}

void ButtonWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QFont font;
    font.setPointSize(10);
    painter.setFont(font);
    painter.setPen(QColor(0, 0, 0));
    for (int index = 0; index < letters; ++index) {
        const QRect key((index % columns) * pitch, (index / columns) * pitch, pitch + 1, pitch + 1);
        const int code = 'A' + index;
        if (code == currentChar)
            painter.fillRect(key, QColor(255, 255, 255));
        // An outline grows by the pen's width: this one covers exactly the key's pixels.
        painter.drawRect(key.adjusted(0, 0, -1, -1));
        painter.drawText(key, Qt::AlignCenter, QString(QChar(code)));
    }
}
