// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

// What a modal dialog showed while an action ran.
struct SeenModal
{
    bool seen = false;
    QString title;
    QString text; // a message box's text
    Qt::TextFormat format = Qt::AutoText;
    QStringList buttons; // a message box's button texts
};

// Runs the action; the first modal dialog it opens is recorded and then handed to
// `answer` (by default it is rejected, as Escape would). Only the first one is answered.
SeenModal runAnsweringModal(const std::function<void()> &action,
                            const std::function<void(QWidget *)> &answer = {});
