// SPDX-License-Identifier: GPL-3.0-or-later
#include "puzzle/loaderror.h"

#include <QCoreApplication>

// Turns a load error into the message for the user: the switch picks an untranslated template, and
// one call after it translates the template and puts the name in.
QString loadErrorMessage(LoadError error, const QString &name)
{
    // Each text stands as a literal in QT_TRANSLATE_NOOP, which only marks it for lupdate to
    // collect; its context has to match the one passed to translate() below, or no translation is
    // found and the English shows.
    const char *text = nullptr;
    switch (error) {
    case LoadError::None:
        return QString();
    case LoadError::Unreadable:
        text = QT_TRANSLATE_NOOP("Board", "Could not load puzzle\n%1");
        break;
    case LoadError::InvalidHeader:
        text = QT_TRANSLATE_NOOP("Board", "Puzzle %1\nhas invalid header");
        break;
    case LoadError::InvalidHeaderOrType:
        text = QT_TRANSLATE_NOOP("Board", "Puzzle %1\nhas invalid header or type");
        break;
    case LoadError::InvalidSize:
        text = QT_TRANSLATE_NOOP("Board", "Puzzle %1\nhas invalid size");
        break;
    case LoadError::InvalidContent:
        text = QT_TRANSLATE_NOOP("Board", "Puzzle %1\nhas invalid content");
        break;
    case LoadError::Malformed:
        text = QT_TRANSLATE_NOOP("Board", "Puzzle %1\nis damaged or not a puzzle");
        break;
    case LoadError::TooLarge:
        text = QT_TRANSLATE_NOOP("Board", "Puzzle %1\nis too large or nested too deeply");
        break;
    case LoadError::Declarations:
        text = QT_TRANSLATE_NOOP("Board", "Puzzle %1\nhas declarations, which are not read");
        break;
    }
    // The name goes in after the lookup, as the catalogue's key still has %1 in it.
    return QCoreApplication::translate("Board", text).arg(name);
}
