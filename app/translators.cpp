// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/translators.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// Installs a translation file found for the user's locale, falling back from names like
// qtbase_de_AT to qtbase_de; a translator that loads nothing is deleted.
void install(QCoreApplication &app, const QString &name, const QString &folder)
{
    auto *translator = new QTranslator(&app);
    if (translator->load(QLocale(), name, QStringLiteral("_"), folder))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

} // namespace

void installTranslators(QCoreApplication &app)
{
    // Qt searches the last installed translator first, so the program's own texts win over qtbase.
    install(app, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // Built into the program by qt_add_translations.
    install(app, QStringLiteral("kvadrel"), QStringLiteral(":/i18n"));
}
