// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// A text from a puzzle file as plain text: tags ("<i>", "<b>") removed, a line break
// ("<br/>") as a new line, character references ("&amp;", "&#8217;", "&#x2019;" and the
// common named ones) decoded, white space around it trimmed. Nothing from a file is ever
// shown as rich text.
QString plainText(const QString &marked);

// The clue with its enumeration ("5", "3,4") in brackets after it, unless the clue already
// ends with that bracket or there is none.
QString withEnumeration(const QString &clue, const QString &enumeration);
