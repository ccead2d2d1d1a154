// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/kvadrel.h"
#include "app/translators.h"
#include "board/board.h"
#include "platform/fileselector.h"
#include "support/fixtures.h"
#include "support/modal.h"

#include <QAction>
#include <QFileDialog>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

// The German translation, with the program run under a German locale (LANG=de_DE.UTF-8).
class TestTranslation : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls the private slots by name: initTestCase once before the first test, init
    // before each test, and the tests themselves in the order they are declared.
    void initTestCase();
    void init();
    void everyTextHasATranslation();
    void germanMenus();
    void germanMnemonics();
    void germanAboutBox();
    void germanToolkitTexts();

private:
    // Takes the working copy of the translation, so that lupdate writes there and not into the
    // source tree. The directory goes away with the test object.
    QTemporaryDir dir;
};

namespace {

// Lists a menu as the user reads it, in menu order, with "-" for a separator and without the
// mnemonic marks. text() returns a copy, so the action keeps its mark. The menu must not be null.
QStringList actionTexts(const QWidget *menu)
{
    QStringList texts;
    for (const QAction *action : menu->actions())
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text().remove(u'&'));
    return texts;
}

// Collects the markers of a text for comparison between source and translation. "%2 of %1" and "%1
// of %2" both give {%1, %2}, so a translation may reorder them, but a marker dropped or used once
// more makes the lists differ. A marker is one digit long: "%12" counts as "%1".
QStringList placeholders(const QString &text)
{
    QStringList found;
    static const QRegularExpression marker(QStringLiteral("%\\d"));
    for (const QRegularExpressionMatch &m : marker.globalMatch(text))
        found << m.captured();
    found.sort();
    return found;
}

} // namespace

// When a check fails here, Qt Test skips the tests that follow, so a wrong locale shows as one
// failure and not as a wrong text in each of them.
void TestTranslation::initTestCase()
{
    // The locale comes from the environment the tests set, as a user's would.
    QCOMPARE(QLocale().name(), QStringLiteral("de_DE"));
    // Has to come before the first window: the tests build theirs afterwards and do not install
    // anything again.
    installTranslators(*QCoreApplication::instance());
}

void TestTranslation::init()
{
    isolateSettings();
}

// Scans the sources again into a copy of the translation: a text that is new in the
// sources comes back unfinished, one that left them comes back vanished.
void TestTranslation::everyTextHasATranslation()
{
    const QString copy = dir.filePath(QStringLiteral("kvadrel_de.ts"));
    // QFile::copy refuses to overwrite, so a copy left in the directory has to go first. With none
    // there the removal fails without harm.
    QFile::remove(copy);
    QVERIFY(QFile::copy(QStringLiteral(KVADREL_TS_FILE), copy));
    QProcess lupdate;
    lupdate.start(QStringLiteral(KVADREL_LUPDATE),
                  {QStringLiteral("-locations"), QStringLiteral("none"),
                   QStringLiteral("@" KVADREL_TRANSLATED_SOURCES), QStringLiteral("-ts"), copy});
    // False as well when the program could not be started. Only after this is the exit code
    // meaningful.
    QVERIFY(lupdate.waitForFinished(120000));
    QVERIFY2(lupdate.exitCode() == 0, lupdate.readAllStandardError().constData());

    QFile file(copy);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    QString context;
    QString source;
    QStringList problems;
    int messages = 0;
    // In the file a context's name comes before its messages, and in a message the source comes
    // before the translation. So context and source hold the matching values when a translation
    // element is reached.
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            ++messages;
            // Read before the text: readElementText moves on to the end tag, which has no
            // attributes.
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            const QString text = xml.readElementText();
            const QString where = context + QStringLiteral(": \"") + source + u'"';
            // The order decides which problem is reported, one for a message at most. An entry
            // that left the sources is named as such even when its text is empty, and placeholders
            // are compared only for a finished text.
            if (type == QLatin1String("vanished") || type == QLatin1String("obsolete"))
                problems << QStringLiteral("no longer in the sources: ") + where;
            else if (type == QLatin1String("unfinished") || text.isEmpty())
                problems << QStringLiteral("not translated: ") + where;
            else if (placeholders(text) != placeholders(source))
                problems << QStringLiteral("placeholders differ: ") + where;
        }
    }
    // A parse error also ends the loop, so without this check a file read only halfway could pass.
    // A child element inside a translation counts as such an error.
    QVERIFY(!xml.hasError());
    // A file without messages has no problems either and must not pass for that reason.
    QVERIFY(messages > 0);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

void TestTranslation::germanMenus()
{
    Kvadrel window;
    // The whole list is compared, so an entry added, removed or moved in the menu has to be
    // changed here too. The literals are read as UTF-8.
    const QStringList game{"Rätsel auswählen",
                           "Datei öffnen …",
                           "Kopie speichern …",
                           "Drucken …",
                           "-",
                           "Über das Rätsel",
                           "Rätsel zurücksetzen",
                           "Rätsel auflösen",
                           "Rückgängig",
                           "-",
                           "Tipp",
                           "Kontrollieren",
                           "Aufdecken",
                           "Bleistift",
                           "Pause",
                           "Mehrere Buchstaben im Feld",
                           "-",
                           "Schließen"};
    QCOMPARE(actionTexts(window.findChild<QMenu *>(QStringLiteral("game_menu"))), game);
    QCOMPARE(actionTexts(window.findChild<QMenu *>(QStringLiteral("conf_menu"))),
             QStringList({"Aktion bei langem Klick", "Dauer eines langen Klicks",
                          "Anzeigedauer des Tipps", "-", "Hinweis zur Buchstabeneingabe zeigen",
                          "Nummern zeigen", "Hinweislisten neben dem Gitter",
                          "Falsche Buchstaben sofort zeigen"}));
    QCOMPARE(actionTexts(window.findChild<QMenu *>(QStringLiteral("check_menu"))),
             QStringList({"Buchstabe", "Wort", "Rätsel"}));
    QCOMPARE(actionTexts(window.findChild<QMenu *>(QStringLiteral("input_menu"))),
             QStringList({"Tastaturdialog", "Mausdialog", "Buchstaben durchschalten"}));
    QCOMPARE(actionTexts(window.menuBar()), QStringList({"Spiel", "Einstellungen"}));
    const auto *selector = window.findChild<FileSelector *>(QStringLiteral("fileselector"));
    QCOMPARE(selector->findChild<QPushButton *>(QStringLiteral("close"))->text(),
             QStringLiteral("Schließen"));
    QCOMPARE(selector->findChild<QPushButton *>(QStringLiteral("open"))->text(),
             QStringLiteral("Datei öffnen …"));
}

// Alt and a letter must still reach every entry: one marked letter each, none twice in a menu.
void TestTranslation::germanMnemonics()
{
    Kvadrel window;
    // The menu bar is not a QMenu, so the search below would miss its titles. That search goes
    // through all levels and finds submenus too.
    QList<const QWidget *> menus{window.menuBar()};
    for (const QMenu *menu : window.findChildren<QMenu *>())
        menus << menu;
    for (const QWidget *menu : menus) {
        // Started afresh for each menu: the same letter may serve in two different menus, but not
        // twice in one.
        QStringList letters;
        for (const QAction *action : menu->actions()) {
            if (action->isSeparator())
                continue;
            const QString text = action->text();
            const qsizetype marker = text.indexOf(u'&');
            if (marker < 0)
                continue; // the timeouts have none, in English as in German
            // The mark must have a letter after it and be the only one, so a doubled "&&" for a
            // literal ampersand fails here too.
            QVERIFY2(marker + 1 < text.size() && text.indexOf(u'&', marker + 1) < 0,
                     qPrintable(text));
            // Lower case makes "T" and "t" the same key.
            letters << text.at(marker + 1).toLower();
        }
        QStringList unique = letters;
        unique.removeDuplicates();
        QVERIFY2(unique.size() == letters.size(),
                 qPrintable(menu->objectName() + QStringLiteral(": ") + letters.join(u' ')));
    }
}

void TestTranslation::germanAboutBox()
{
    Kvadrel window;
    window.show();
    // A built-in sample keeps its own language: only the frame around it is German.
    window.setDocument(QStringLiteral(":/puzzles/starter.puz"));
    QCOMPARE(window.windowTitle(), QStringLiteral("Kvadrel: starter"));
    auto *board = window.findChild<Board *>();
    const QString info = board->grid().info;
    // With an empty text the comparison at the end would prove nothing.
    QVERIFY(!info.isEmpty());
    QAction *about = nullptr;
    for (QAction *action : window.findChild<QMenu *>(QStringLiteral("game_menu"))->actions()) {
        // The entry is found by its German text, so a missing translation leaves the pointer null
        // and fails the check after the loop.
        if (action->text().remove(u'&') == QStringLiteral("Über das Rätsel"))
            about = action;
    }
    QVERIFY(about);
    const SeenModal seen = runAnsweringModal([&] { about->trigger(); });
    QVERIFY(seen.seen);
    QCOMPARE(seen.title, QStringLiteral("Über starter"));
    // Only the title's "Über" is translated; the puzzle's text must arrive in the box unchanged.
    QCOMPARE(seen.text, info);
}

// Qt's own texts come from its German translation (qtbase).
void TestTranslation::germanToolkitTexts()
{
    Kvadrel window;
    QStringList buttons;
    runAnsweringModal(
        [&] {
            // These are the actions attached to the window itself, not those in its menus.
            // Whichever of them opens a dialog adds its buttons to the list.
            for (QAction *action : window.actions())
                action->trigger();
        },
        [&](QWidget *modal) {
            // The labels are gathered before the dialog is rejected. The modal has to be a
            // QDialog, as the cast gives null for anything else.
            for (const QPushButton *button : modal->findChildren<QPushButton *>())
                buttons << button->text();
            qobject_cast<QDialog *>(modal)->reject();
        });
    // One exact match among all the dialogs is enough. On failure the message shows every label
    // that was seen.
    QVERIFY2(buttons.contains(QStringLiteral("Abbrechen")), qPrintable(buttons.join(u',')));
}

QTEST_MAIN(TestTranslation)
#include "tst_translation.moc"
