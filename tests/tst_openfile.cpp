// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/kvadrel.h"
#include "board/board.h"
#include "platform/fileselector.h"
#include "puzzle/grid.h"
#include "puzzle/readers.h"
#include "support/fixtures.h"
#include "support/modal.h"
#include "tools/formatwriters.h"

#include <QAction>
#include <QFileDialog>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <fcntl.h>
#include <unistd.h>

// Opening a puzzle from anywhere: the Open dialog of the Game menu and of the document
// list, and a file dropped on the window.
class TestOpenFile : public QObject
{
    Q_OBJECT
private slots:
    // Runs before each test and each row of drop_data().
    void init();
    void dialogOffersPuzzlesFromDocuments();
    void gameMenuOpensChosenFile();
    void documentListOpensChosenFile();
    void cancelledDialogChangesNothing();
    void drop_data();
    void drop();
    void dropNameNotText();

private:
    QString puzzlePath(const QString &name);
    // One folder serves the whole run and is removed with the test object, so files written by one
    // test are still there in the next. The names therefore differ from test to test.
    QTemporaryDir documents;
};

namespace {

// Compares without the & that marks a menu mnemonic; text() returns a copy, so the entry itself
// keeps it. Gives null when no entry has that text.
QAction *gameEntry(Kvadrel &window, const QString &text)
{
    for (QAction *action : window.findChild<QMenu *>(QStringLiteral("game_menu"))->actions()) {
        if (action->text().remove(u'&') == text)
            return action;
    }
    return nullptr;
}

// Answers the Open dialog with the file; records what it offered.
struct Choose
{
    // Without a file the dialog is cancelled instead of answered.
    explicit Choose(const QString &file = {}) : file(file) {}

    QString file;
    QStringList filters;
    QString folder;
    // Stays false when some other modal window came up, which the test can then report.
    bool fileDialog = false;

    void operator()(QWidget *modal)
    {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        fileDialog = dialog != nullptr;
        if (!dialog)
            return;
        // What the dialog offers is noted before it is answered, so a cancelled dialog leaves its
        // record too.
        filters = dialog->nameFilters();
        folder = dialog->directory().absolutePath();
        if (file.isEmpty()) {
            dialog->reject();
            return;
        }
        nameFileInDialog(dialog, file);
        // accept() is protected in QFileDialog but public in QDialog, hence the cast. The call is
        // virtual, so the file dialog's own version still runs.
        static_cast<QDialog *>(dialog)->accept();
    }
};

} // namespace

void TestOpenFile::init()
{
    // Has to come first: the configuration folder is read from the environment on the next line,
    // and the file below is written into it.
    isolateSettings();
    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    // On Linux QStandardPaths looks up the documents folder in user-dirs.dirs, so this entry makes
    // the temporary folder the user's documents folder.
    QFile dirs(config + QStringLiteral("/user-dirs.dirs"));
    QVERIFY(dirs.open(QIODevice::WriteOnly));
    dirs.write("XDG_DOCUMENTS_DIR=\"" + documents.path().toUtf8() + "\"\n");
    // Closing flushes the line to disk, where the window created by the test can read it.
    dirs.close();
}

QString TestOpenFile::puzzlePath(const QString &name)
{
    // A 3 by 3 puzzle with a block in the middle. The base name matters, as the tests look for it
    // in the window title.
    return writeFixture(documents, name + QStringLiteral(".puz"),
                        writePuz(puzFromRows({"CAT", "A.O", "BOP"})));
}

void TestOpenFile::dialogOffersPuzzlesFromDocuments()
{
    Kvadrel window;
    Choose choose;
    QAction *open = gameEntry(window, QStringLiteral("Open file…"));
    QVERIFY(open);
    // std::ref makes the handler write into this very object. A copy would take the recorded
    // filters and folder with it.
    const SeenModal seen = runAnsweringModal([&] { open->trigger(); }, std::ref(choose));
    QVERIFY(seen.seen && choose.fileDialog);
    QCOMPARE(choose.folder, documents.path());
    QCOMPARE(choose.filters.value(0), QStringLiteral("Puzzles (*.puz *.tpz *.ipuz *.jpz *.xd)"));
    // The title comes from what the helper saw, as the dialog is already answered by now.
    QCOMPARE(seen.title, QStringLiteral("Open puzzle"));
    // The same entry answers Ctrl+O in both views, also while the menu bar is hidden.
    QVERIFY(window.actions().contains(open));
    QCOMPARE(open->shortcut(), QKeySequence(QKeySequence::Open));
}

void TestOpenFile::gameMenuOpensChosenFile()
{
    Kvadrel window;
    window.show();
    // Another puzzle is open beforehand, so the title checked below must come from the chosen
    // file.
    window.setDocument(puzzlePath(QStringLiteral("Before")));
    Choose choose(puzzlePath(QStringLiteral("Chosen")));
    runAnsweringModal([&] { gameEntry(window, QStringLiteral("Open file…"))->trigger(); },
                      std::ref(choose));
    QCOMPARE(window.windowTitle(), QStringLiteral("Kvadrel: Chosen"));
    QCOMPARE(window.findChild<Board *>()->document()->file(), choose.file);
}

void TestOpenFile::documentListOpensChosenFile()
{
    FileSelector selector(QStringLiteral("application/kvadrel"), nullptr);
    QSignalSpy chosen(&selector, &FileSelector::fileSelected);
    Choose choose(puzzlePath(QStringLiteral("Listed")));
    auto *open = selector.findChild<QPushButton *>(QStringLiteral("open"));
    QVERIFY(open);
    runAnsweringModal([&] { open->click(); }, std::ref(choose));
    QCOMPARE(chosen.count(), 1);
    // The signal carries a DocLnk, which the spy keeps as a variant; its file has to be the path
    // given to the dialog.
    QCOMPARE(chosen.at(0).at(0).value<DocLnk>().file(), choose.file);
}

void TestOpenFile::cancelledDialogChangesNothing()
{
    Kvadrel window;
    window.show();
    window.setDocument(puzzlePath(QStringLiteral("Kept")));
    Choose cancel;
    runAnsweringModal([&] { gameEntry(window, QStringLiteral("Open file…"))->trigger(); },
                      std::ref(cancel));
    // The puzzle opened before is still there, so cancelling neither closes nor replaces it.
    QCOMPARE(window.windowTitle(), QStringLiteral("Kvadrel: Kept"));

    FileSelector selector(QStringLiteral("application/kvadrel"), nullptr);
    QSignalSpy chosen(&selector, &FileSelector::fileSelected);
    // The same object cancels the document list's dialog as well, and no selection may be
    // signalled.
    runAnsweringModal([&] { selector.findChild<QPushButton *>(QStringLiteral("open"))->click(); },
                      std::ref(cancel));
    QCOMPARE(chosen.count(), 0);
}

void TestOpenFile::drop_data()
{
    QTest::addColumn<QStringList>("files"); // written into the documents folder
    QTest::addColumn<QString>("opened");    // empty: the drop is refused
    QTest::newRow("puz") << QStringList{"Dropped.puz"} << "Dropped";
    QTest::newRow("tpz") << QStringList{"Arrows.tpz"} << "Arrows";
    QTest::newRow("ipuz") << QStringList{"Open.ipuz"} << "Open";
    QTest::newRow("jpz") << QStringList{"Applet.jpz"} << "Applet";
    QTest::newRow("xd") << QStringList{"Archive.xd"} << "Archive";
    // The text file is passed over and the third file ignored: the first name with a puzzle's
    // ending wins.
    QTest::newRow("first puzzle of several")
        << QStringList{"notes.txt", "Second.puz", "Third.puz"} << "Second";
    QTest::newRow("not a puzzle") << QStringList{"notes.txt"} << QString();
    // Endings are compared with case, so this is refused although its contents are a valid puzzle.
    QTest::newRow("upper-case ending") << QStringList{"LOUD.PUZ"} << QString();
}

void TestOpenFile::drop()
{
    QFETCH(QStringList, files);
    QFETCH(QString, opened);
    const QByteArray tpz("#\n3,1\n0,0/EE/AB=Clue\n");
    const QByteArray puz = writePuz(puzFromRows({"CAT", "A.O", "BOP"}));
    Grid grid;
    // Reads the puzzle back into a grid, from which the ipuz, jpz and xd writers below make the
    // same puzzle in their own formats.
    QCOMPARE(readPuzzle(puz, readPuz, grid), LoadError::None);
    QList<QUrl> urls;
    for (const QString &name : files) {
        const QString ending = name.section(u'.', -1);
        // Any other ending gets the puz bytes, notes.txt and LOUD.PUZ included. Their refusal thus
        // rests on the name and not on what is inside.
        const QByteArray bytes = ending == QLatin1String("tpz")    ? tpz
                                 : ending == QLatin1String("ipuz") ? writeIpuz(grid)
                                 : ending == QLatin1String("jpz")  ? writeJpz(grid)
                                 : ending == QLatin1String("xd")   ? writeXd(grid)
                                                                   : puz;
        urls << QUrl::fromLocalFile(writeFixture(documents, name, bytes));
    }
    Kvadrel window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(window.acceptDrops());

    QMimeData data;
    // The events below keep a pointer to this data, so it has to outlive both of them.
    data.setUrls(urls);
    const QPoint at = window.rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &enter);
    // The decision falls when the drag enters. A refused drag is never followed by a drop, so the
    // test ends there for those rows.
    QCOMPARE(enter.isAccepted(), !opened.isEmpty());
    if (opened.isEmpty())
        return;
    QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &dropped);
    QVERIFY(dropped.isAccepted());
    // Polls for the title, because the puzzle may open after the drop event has returned.
    QTRY_COMPARE(window.windowTitle(), QStringLiteral("Kvadrel: %1").arg(opened));
}

// A file manager sends a name that is not valid UTF-8 percent-encoded; its bytes open it.
void TestOpenFile::dropNameNotText()
{
    // The byte e9 followed by a dot is not valid UTF-8, so the path is kept as bytes throughout
    // and not as a QString.
    const QByteArray path = QFile::encodeName(documents.path()) + "/caf\xe9.puz";
    // Goes through the system call because the name has to reach the disk byte for byte. O_EXCL
    // makes it fail if the file already exists.
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    QVERIFY(fd >= 0);
    // The temporary folder cannot remove a name that is not valid text.
    const auto removeFile = qScopeGuard([&] { ::unlink(path.constData()); });
    const QByteArray puz = writePuz(puzFromRows({"CAT", "A.O", "BOP"}));
    // A short write would leave a damaged puzzle, so the full length is required.
    QCOMPARE(::write(fd, puz.constData(), size_t(puz.size())), ssize_t(puz.size()));
    ::close(fd);

    Kvadrel window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QMimeData data;
    // The slashes stay as they are and the odd byte becomes %E9. fromEncoded takes the text as
    // already encoded, so the percent sign is not escaped again.
    data.setUrls({QUrl::fromEncoded("file://" + path.toPercentEncoding("/"))});
    const QPoint at = window.rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &dropped);
    QVERIFY(dropped.isAccepted());
    // Waits for the load, which may finish after the drop has returned.
    QTRY_VERIFY(window.findChild<Board *>()->isLoaded());
    // Compared as bytes, since a detour through text could have altered the name.
    QCOMPARE(window.findChild<Board *>()->document()->nativeFile(), path);
}

QTEST_MAIN(TestOpenFile)
#include "tst_openfile.moc"
