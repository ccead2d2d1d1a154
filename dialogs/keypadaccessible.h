// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Makes assistive technology see the letter keypad's keys as buttons that can be pressed.
void installKeypadAccessible();

class ButtonWidget;
// Tells assistive technology that the keyboard's focus stands on another key.
void announceFocusKey(ButtonWidget *pad);
