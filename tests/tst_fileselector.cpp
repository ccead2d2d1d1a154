// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/board.h"
#include "platform/fileselector.h"
#include "support/fixtures.h"

#include <QDir>
#include <QListView>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QToolTip>

namespace {

// Finds the list by its object name, so renaming the widget breaks the tests here.
QListView *documentList(const FileSelector &selector)
{
    return selector.findChild<QListView *>(QStringLiteral("documents"));
}

// The rows that show `name`.
QModelIndexList rowsNamed(const QListView *list, const QString &name)
{
    // The limit of -1 asks for all matches, so a document listed twice shows up as a size of 2.
    // With no match the result is empty.
    const QAbstractItemModel *model = list->model();
    return model->match(model->index(0, 0), Qt::DisplayRole, name, -1, Qt::MatchExactly);
}

// The tool tip the list shows for a row, asked for as a resting pointer asks for it.
QString shownToolTip(QListView *list, const QModelIndex &row)
{
    // Tool tip events go to the viewport, in its own coordinates. sendEvent() returns once the
    // event is handled, so the tip can be read right after it.
    const QPoint at = list->visualRect(row).center();
    QHelpEvent help(QEvent::ToolTip, at, list->viewport()->mapToGlobal(at));
    QCoreApplication::sendEvent(list->viewport(), &help);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

// Leaves out the built-in documents, whose paths are Qt resources and start with a colon, and
// keeps the selector's order for the rest.
QStringList userNames(const FileSelector &selector)
{
    QStringList names;
    for (const DocLnk &doc : selector.documents()) {
        if (!doc.file().startsWith(u':'))
            names << doc.name();
    }
    return names;
}

} // namespace

#include <fcntl.h>
#include <unistd.h>

// Each case writes files into the documents folder, then creates a FileSelector, shows it and
// compares its list with them. init() makes that folder the system's documents location and
// empties it beforehand.
class TestFileSelector : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void listsBuiltInAndUserDocuments();
    void clickAndReturnChoose();
    void closeButton();
    void fileNameIsNotMarkup();
    void undecodableNameListedAndOpens();
    void sortedAsLocaleAwareCompare();
    void everyDocumentListed();
    void longestNameShownWhole();

private:
    // Shared by the cases; init() clears it between them.
    QTemporaryDir documents;
};

void TestFileSelector::init()
{
    // Comes first because the folder settings below are written to wherever XDG_CONFIG_HOME points
    // by then.
    isolateSettings();
    // Each case lists only the files it writes.
    QDir(documents.path()).removeRecursively();
    // removeRecursively() deletes the folder itself too, so it has to be made again.
    QVERIFY(QDir().mkpath(documents.path()));
    // The documents folder comes from the user's folder settings.
    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    QFile dirs(config + QStringLiteral("/user-dirs.dirs"));
    QVERIFY(dirs.open(QIODevice::WriteOnly));
    dirs.write("XDG_DOCUMENTS_DIR=\"" + documents.path().toUtf8() + "\"\n");
    // Closing flushes the line to disk, where QStandardPaths looks for it in the next statement.
    dirs.close();
    // Confirms the redirection before a case relies on it; otherwise the selector would list some
    // other folder.
    QCOMPARE(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), documents.path());
}

void TestFileSelector::listsBuiltInAndUserDocuments()
{
    QDir root(documents.path());
    // Tests the depth limit: deep.puz, four folders down, is listed, while too-deep.puz, five
    // down, is not.
    QVERIFY(root.mkpath(QStringLiteral("a/b/c/d/e")));
    // A single letter is no valid puzzle, so being listed depends on a file's name and place and
    // not on its content.
    writeFixture(documents, QStringLiteral("zebra.puz"), "x");
    writeFixture(documents, QStringLiteral("a/b/apple.tpz"), "x");
    writeFixture(documents, QStringLiteral("a/notes.txt"), "x");
    writeFixture(documents, QStringLiteral("a/open.ipuz"), "x");
    writeFixture(documents, QStringLiteral("applet.jpz"), "x");
    writeFixture(documents, QStringLiteral("a/b/archive.xd"), "x");
    writeFixture(documents, QStringLiteral("a/b/c/d/deep.puz"), "x");
    writeFixture(documents, QStringLiteral("a/b/c/d/e/too-deep.puz"), "x");

    FileSelector selector(QStringLiteral("application/kvadrel"), nullptr);
    selector.show();
    QStringList users;
    int builtIn = 0;
    for (const DocLnk &doc : selector.documents()) {
        if (doc.file().startsWith(u':'))
            ++builtIn;
        else
            users << doc.name();
    }
    QVERIFY(builtIn >= 2);
    // Six of the eight files remain: notes.txt has the wrong ending and too-deep.puz lies too far
    // down. They are in order of name across the folders, not of path.
    QCOMPARE(users, QStringList({"apple", "applet", "archive", "deep", "open", "zebra"}));

    // Shown again, the list follows the folder.
    selector.hide();
    QVERIFY(QFile::remove(documents.filePath(QStringLiteral("zebra.puz"))));
    selector.show();
    // Six user documents less the deleted zebra.puz leaves five.
    QCOMPARE(documentList(selector)->model()->rowCount(), builtIn + 5);
}

void TestFileSelector::clickAndReturnChoose()
{
    // The name is meant to sort before the built-in documents, so that it takes row 0.
    writeFixture(documents, QStringLiteral("aaa-first.puz"), "x");
    FileSelector selector(QStringLiteral("application/kvadrel"), nullptr);
    selector.show();
    // The rows need their final layout before visualRect() can give a point to click on.
    QVERIFY(QTest::qWaitForWindowExposed(&selector));
    QSignalSpy chosen(&selector, &FileSelector::fileSelected);
    QListView *list = documentList(selector);
    const QRect first = list->visualRect(list->model()->index(0, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, first.center());
    QCOMPARE(chosen.count(), 1); // one click, one choice
    QCOMPARE(chosen.at(0).at(0).value<DocLnk>().name(), QStringLiteral("aaa-first"));

    // Moving the current row must not choose anything by itself; a count of 2 after Return shows
    // that only the key did.
    list->setCurrentIndex(list->model()->index(1, 0));
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(chosen.count(), 2);
    // Compares with the document at the same index, so the rows and documents() must share one
    // order.
    QCOMPARE(chosen.at(1).at(0).value<DocLnk>().file(), selector.documents().at(1).file());
}

void TestFileSelector::closeButton()
{
    FileSelector selector(QStringLiteral("application/kvadrel"), nullptr);
    selector.setNewVisible(false);
    selector.show();
    QSignalSpy closed(&selector, &FileSelector::closeMe);
    auto *close = selector.findChild<QWidget *>(QStringLiteral("close"));
    // isVisible() needs the parent to be shown as well, hence show() before this check.
    QVERIFY(close->isVisible());
    QVERIFY(!selector.findChild<QWidget *>(QStringLiteral("new"))->isVisible());
    QTest::mouseClick(close, Qt::LeftButton);
    QCOMPARE(closed.count(), 1);
}

void TestFileSelector::fileNameIsNotMarkup()
{
    const QString name = QStringLiteral("<b>bold<img src=x>.puz");
    const QString path = writeFixture(documents, name, "x");
    FileSelector selector(QStringLiteral("application/kvadrel"), nullptr);
    selector.show();
    QListView *list = documentList(selector);
    const QModelIndexList items = rowsNamed(list, QStringLiteral("<b>bold<img src=x>"));
    QCOMPARE(items.size(), 1);
    // Rendered as rich text, the tip must show the path's characters as they are.
    QTextDocument tip;
    tip.setHtml(shownToolTip(list, items.first()));
    // An unescaped bold tag would be taken as formatting and be missing from the plain text, so
    // the path would no longer match.
    QCOMPARE(tip.toPlainText(), path);
}

// A name that is not valid UTF-8, which QDir leaves out of its lists.
void TestFileSelector::undecodableNameListedAndOpens()
{
    // The byte E9 followed by a dot is not valid UTF-8. The path stays a QByteArray and is written
    // with the POSIX calls, because a QString could not carry that byte to QFile.
    const QByteArray path = QFile::encodeName(documents.path()) + "/caf\xe9.puz";
    const QByteArray puz = writePuz(puzFromRows({"AB", "CD"}));
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    QVERIFY(fd >= 0);
    QCOMPARE(::write(fd, puz.constData(), size_t(puz.size())), ssize_t(puz.size()));
    ::close(fd);

    FileSelector selector(QStringLiteral("application/kvadrel"), nullptr);
    selector.show();
    // Decoding puts the replacement character in place of the bad byte, and that is what the list
    // shows.
    const QString shown = QStringLiteral("caf") + QChar(QChar::ReplacementCharacter);
    QList<DocLnk> found;
    for (const DocLnk &doc : selector.documents()) {
        if (doc.file().contains(QChar(QChar::ReplacementCharacter)))
            found << doc;
    }
    QCOMPARE(found.size(), 1);
    QCOMPARE(found.first().name(), shown);
    QVERIFY(!rowsNamed(documentList(selector), shown).isEmpty());

    Board board;
    // The path as text no longer names the file on disk, so this load works only if the original
    // bytes survive from the listing to the opening.
    QVERIFY(board.load(found.first()));
    QCOMPARE(board.grid().width, 2);
    ::unlink(path.constData());
}

void TestFileSelector::sortedAsLocaleAwareCompare()
{
    // Mixes upper and lower case, accents, digits and an underscore, where an order by character
    // code can differ from the one of the locale.
    QStringList names{"zebra",  "Apple",  "apple", "Äpfel", "_under",
                      "10 ten", "9 nine", "Émile", "emu",   "b"};
    QDir root(documents.path());
    QVERIFY(root.mkpath(QStringLiteral("sub")));
    // Files with an odd index go into the subfolder, so a list grouped by folder would not match.
    for (int i = 0; i < names.size(); ++i)
        writeFixture(documents,
                     (i % 2 ? QStringLiteral("sub/") : QString()) + names.at(i) +
                         QStringLiteral(".puz"),
                     "x");
    FileSelector selector(QStringLiteral("application/kvadrel"), nullptr);
    selector.show();
    // The expected order is worked out with the current locale, so the test does not depend on a
    // certain one.
    std::stable_sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        return QString::localeAwareCompare(a, b) < 0;
    });
    QCOMPARE(userNames(selector), names);
}

void TestFileSelector::everyDocumentListed()
{
    // More than any cap a quick list might be tempted to set.
    const int count = 6000;
    QDir root(documents.path());
    for (int i = 0; i < count; ++i) {
        // 500 files to a folder give twelve folders, f0 to f11: file 499 goes into f0, file 500
        // opens f1.
        const QString folder = QStringLiteral("f%1").arg(i / 500);
        if (i % 500 == 0)
            QVERIFY(root.mkpath(folder));
        writeFixture(documents, QStringLiteral("%1/p%2.puz").arg(folder).arg(i), "x");
    }
    FileSelector selector(QStringLiteral("application/kvadrel"), nullptr);
    selector.show();
    QCOMPARE(userNames(selector).size(), count);
    // The model must report its full size at once, built-in documents included, and not fetch rows
    // as the user scrolls.
    QCOMPARE(documentList(selector)->model()->rowCount(), selector.documents().size());
}

void TestFileSelector::longestNameShownWhole()
{
    const QString longName = QStringLiteral("a puzzle whose name is far wider than the list");
    writeFixture(documents, longName + QStringLiteral(".puz"), "x");
    writeFixture(documents, QStringLiteral("zz.puz"), "x"); // the last row, a short one
    FileSelector selector(QStringLiteral("application/kvadrel"), nullptr);
    // Makes the window much narrower than the long name, so the row cannot fit by chance.
    selector.resize(150, 300);
    selector.show();
    QListView *list = documentList(selector);
    const QModelIndexList items = rowsNamed(list, longName);
    QCOMPARE(items.size(), 1);
    // The row has to be wider than its text alone, or the end of the name would be cut off.
    QVERIFY(list->visualRect(items.first()).width() >
            list->fontMetrics().horizontalAdvance(longName));
    // A range above zero means that the hidden part of the name can be scrolled into view.
    QVERIFY(list->horizontalScrollBar()->maximum() > 0);
}

QTEST_MAIN(TestFileSelector)
#include "tst_fileselector.moc"
