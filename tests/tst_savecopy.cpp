// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/boardfixture.h"
#include "support/boardprobe.h"
#include "support/fixtures.h"
#include "support/modal.h"
#include "platform/doclnk.h"
#include "puzzle/grid.h"
#include "puzzle/readers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QTimer>
#include <QFile>
#include <QFileDialog>
#include <QStandardPaths>
#include <QTest>

namespace {

// Five squares wide, so the index of a square is 5 * row + column: square 6 is the R of ARENA and
// square 7 the E after it.
const QStringList rows{QStringLiteral("CAT.."), QStringLiteral("ARENA"), QStringLiteral("BOXED"),
                       QStringLiteral("..ELK")};

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Saves a copy, answering the file dialog with the path; a message box after it is recorded
// in `message` and closed. Returns the file the dialog proposed.
QString saveCopyAs(Board &board, const QString &path, SeenModal *message = nullptr)
{
    // saveCopy() does not return while a dialog is open, so the boxes that follow the file dialog
    // have to be answered from a timer, which keeps firing in the dialogs' own event loops. The
    // timer is local and stops when the function ends, even if no box came up.
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        // The file dialog's own question before it replaces a file: yes.
        if (QAbstractButton *yes = box->button(QMessageBox::Yes)) {
            // Polling goes on after a Yes, since the board's own message may still follow. A box
            // without a Yes button is taken as that message and ends the polling.
            yes->click();
            return;
        }
        poll.stop();
        if (message) {
            message->seen = true;
            message->text = box->text();
        }
        box->accept();
    });
    // Has to run before saveCopy() is called, as nothing after that call executes until the
    // dialogs are closed.
    poll.start();
    QString proposed;
    const SeenModal dialog = runAnsweringModal(
        [&board] { board.saveCopy(); },
        [&](QWidget *w) {
            // A file dialog without an accessible name is not answered, so the board has to keep
            // giving its dialog one.
            auto *files = qobject_cast<QFileDialog *>(w);
            if (!files || files->accessibleName().isEmpty())
                return;
            // Read before the test's own path is entered, which would replace the proposal.
            proposed = QDir(files->directory()).filePath(files->selectedFiles().value(0));
            nameFileInDialog(files, path);
            // QFileDialog makes accept() protected, so it is called by name through the
            // meta-object.
            QMetaObject::invokeMethod(files, "accept");
        });
    // Empty when no dialog came up, so a comparison with an expected name fails in that case.
    return dialog.seen ? proposed : QString();
}

} // namespace

// Drives Board::saveCopy() through its real dialogs, then checks the file that results or the
// message that refuses it.
class TestSaveCopy : public QObject
{
    Q_OBJECT
private slots:
    // Qt calls this before each test function, so they all start with isolated settings and with
    // the standard paths pointing at test locations instead of the user's own.
    void init()
    {
        isolateSettings();
        QStandardPaths::setTestModeEnabled(true);
    }
    void writesTheSolversLetters();
    void neverWritesThePuzzleBeingPlayed();
    void refusesArrowWords();
};

void TestSaveCopy::writesTheSolversLetters()
{
    ShownBoard shown;
    QVERIFY(shown.loadRows(rows, QStringLiteral("Small")));
    changeEntries(shown.board, [](Grid &grid) {
        grid.cell(0, 0).setEntry(u'C');
        grid.cell(1, 1).setEntry(QStringLiteral("RE"));
        // Square 6 is the one at 1,1 that has just received RE, so one square carries both a rebus
        // entry and a mark.
        grid.setMarks(6, MarkRevealed);
        grid.setMarks(7, MarkWasWrong | MarkPencil);
    });
    BoardProbe::clock(shown.board).setSeconds(75);
    const QString target = shown.dir.filePath(QStringLiteral("copy.puz"));
    const QString proposed = saveCopyAs(shown.board, target);
    // The proposal adds to the puzzle's title, so that accepting it does not name the puzzle's own
    // file.
    QCOMPARE(QFileInfo(proposed).fileName(), QStringLiteral("Small (in progress).puz"));

    Grid back;
    QCOMPARE(readPuz(contents(target), back), LoadError::None);
    QCOMPARE(back.cell(0, 0).entryText(), QStringLiteral("C"));
    QCOMPARE(back.cell(1, 1).entryText(), QStringLiteral("RE"));
    // An empty square reads as a single space, not as an empty string.
    QCOMPARE(back.cell(2, 0).entryText(), QStringLiteral(" "));
    // The marks and the time go along, the pencil does not: no other program knows it.
    QCOMPARE(back.marksAt(6), quint8(MarkRevealed));
    QCOMPARE(back.marksAt(7), quint8(MarkWasWrong));
    QCOMPARE(back.elapsedSeconds, 75);
}

void TestSaveCopy::neverWritesThePuzzleBeingPlayed()
{
    ShownBoard shown;
    QVERIFY(shown.loadRows(rows, QStringLiteral("Small")));
    changeEntries(shown.board, [](Grid &grid) { grid.cell(0, 0).setEntry(u'C'); });
    const QString played = shown.board.document()->file();
    const QByteArray before = contents(played);
    SeenModal message;
    // The helper answers Yes if the file dialog asks about replacing the file, so consent given
    // there must not get past the board's own refusal.
    saveCopyAs(shown.board, played, &message);
    QVERIFY(message.seen);
    QVERIFY2(message.text.contains(QStringLiteral("never written over")), qPrintable(message.text));
    // The board holds a C that the file does not, so a write of the current state would show up as
    // a difference.
    QCOMPARE(contents(played), before);
}

void TestSaveCopy::refusesArrowWords()
{
    ShownBoard shown;
    const QString path = writeFixture(shown.dir, QStringLiteral("arrows.tpz"),
                                      "# Arrows\n3,2\n0,0/EE/AB=Two\n0,1/EE/CD=More\n");
    QVERIFY(shown.board.load(DocLnk(path)));
    // The first window to open must be the refusal itself: the puzzle is turned down before a file
    // name is asked for.
    const SeenModal message = runAnsweringModal([&shown] { shown.board.saveCopy(); });
    QVERIFY(message.seen);
    // Plain text means that characters which look like markup are shown as they are.
    QCOMPARE(message.format, Qt::PlainText);
    QVERIFY2(message.text.contains(QStringLiteral("cannot be saved as a .puz")),
             qPrintable(message.text));
    QVERIFY(message.text.contains(QStringLiteral("clues sit in its squares")));
}

// The board and its dialogs are widgets, so this test needs the main that creates a full
// application.
QTEST_MAIN(TestSaveCopy)
#include "tst_savecopy.moc"
