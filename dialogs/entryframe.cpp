// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/entryframe.h"

#include "platform/resource.h"

#include <QDialog>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// A box widget inside `into`, as the palmtop's boxes were: spacing 5, margin 5.
QBoxLayout *addBox(QBoxLayout *into, QBoxLayout::Direction direction)
{
    auto *box = new QWidget(into->parentWidget());
    auto *layout = new QBoxLayout(direction, box);
    layout->setSpacing(5);
    layout->setContentsMargins(5, 5, 5, 5);
    into->addWidget(box);
    return layout;
}

} // namespace

EntryFrame buildEntryFrame(QDialog *dialog, const QString &prompt)
{
    auto *frame = new QVBoxLayout(dialog);
    frame->setContentsMargins(0, 0, 0, 0);
    QBoxLayout *outer = addBox(frame, QBoxLayout::TopToBottom);
    QBoxLayout *upper = addBox(outer, QBoxLayout::LeftToRight);

    auto *picture = new QLabel(upper->parentWidget());
    picture->setPixmap(Resource::loadPixmap(QStringLiteral("edit")));
    upper->addWidget(picture);

    QBoxLayout *column = addBox(upper, QBoxLayout::TopToBottom);
    // The prompt quotes a clue from the puzzle file.
    auto *label = new QLabel(prompt, column->parentWidget());
    label->setObjectName(QStringLiteral("prompt"));
    label->setTextFormat(Qt::PlainText);
    // Narrower than the board so the dialog stays on a small screen; long clues wrap.
    label->setWordWrap(true);
    if (QWidget *parent = dialog->parentWidget())
        label->setMaximumWidth(2 * parent->width() / 3);
    column->addWidget(label);

    QBoxLayout *buttons = addBox(outer, QBoxLayout::LeftToRight);
    return {column, buttons};
}
