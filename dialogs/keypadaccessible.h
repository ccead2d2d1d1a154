// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Makes assistive technology see the letter keypad's keys as buttons that can be pressed.
void installKeypadAccessible();
