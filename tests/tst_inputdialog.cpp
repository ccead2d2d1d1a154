// SPDX-License-Identifier: GPL-3.0-or-later
#include "entrysupport.h"

#include "dialogs/inputdialog.h"
#include "platform/resource.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

namespace {

// Exercises InputDialog first by itself and then as a board opens it, from a key in the word list
// or a long click on the grid. The helpers reach its field and buttons by object name and close it
// in one of four ways. As a modal dialog holds up the code that opens it, what is to happen inside
// it is handed to a ModalDriver beforehand, and the results are checked once the opening call
// returns.
enum Close { ByOk, ByCancel, ByEscape, ByReturn };

// The object name is what ties the tests to the dialog: findChild() gives null if no line edit is
// called "text".
QLineEdit *field(QWidget *dialog)
{
    return dialog->findChild<QLineEdit *>(QStringLiteral("text"));
}

QPushButton *button(QWidget *dialog, const char *name)
{
    return dialog->findChild<QPushButton *>(QString::fromLatin1(name));
}

// Escape and Return are sent to the field, where someone typing would have the focus, so the way
// from there to the dialog is tested too.
void close(QWidget *dialog, Close how)
{
    switch (how) {
    case ByOk:
        QTest::mouseClick(button(dialog, "ok"), Qt::LeftButton);
        break;
    case ByCancel:
        QTest::mouseClick(button(dialog, "cancel"), Qt::LeftButton);
        break;
    case ByEscape:
        QTest::keyClick(field(dialog), Qt::Key_Escape);
        break;
    case ByReturn:
        QTest::keyClick(field(dialog), Qt::Key_Return);
        break;
    }
}

// Replaces the field's text by typing; an empty text deletes it all.
void retype(QLineEdit *edit, const QString &text)
{
    // With all of it selected, the first key replaces the old text, even when the field is already
    // at its maximum length. An empty text has no key to type, hence the Backspace.
    edit->selectAll();
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Backspace);
    else
        QTest::keyClicks(edit, text);
}

// Checks the solved message and presses its one button.
void expectSolvedMessage(ModalDriver &driver, const QString &name, bool *seen)
{
    // The callback runs after this function has returned, so it copies the name and the pointer;
    // the bool behind the pointer must live until the box has closed. A failed check leaves only
    // the callback, which is why the caller looks at that bool itself.
    driver.expect([name, seen](QWidget *w) {
        auto *box = qobject_cast<QMessageBox *>(w);
        QVERIFY(box);
        *seen = true;
        QCOMPARE(box->windowTitle(), QStringLiteral("Kvadrel"));
        QCOMPARE(box->text(),
                 QStringLiteral("You solved the puzzle\n%1\nSolved in 0:00.").arg(name));
        QCOMPARE(box->textFormat(), Qt::PlainText);
        QCOMPARE(box->buttons().size(), 1);
        QCOMPARE(box->buttons().constFirst()->text(), QStringLiteral("Ok"));
        // Pressing the button closes the box, so that the call which opened it can go on.
        QTest::mouseClick(box->buttons().constFirst(), Qt::LeftButton);
    });
}

} // namespace

class TestInputDialog : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and again before each data row.
    void init() { isolateSettings(); }

    void images();
    void construction_data();
    void construction();
    void typing();
    void results_data();
    void results();
    void wordEntry_data();
    void wordEntry();
    void acrossAndDownWords();
};

void TestInputDialog::images()
{
    // Sizes are in device-independent pixels, so an image with more pixels for a high-density
    // screen passes as well.
    QCOMPARE(Resource::loadPixmap(QStringLiteral("Kvadrel")).deviceIndependentSize(),
             QSizeF(64, 64));
    QCOMPARE(Resource::loadPixmap(QStringLiteral("edit")).deviceIndependentSize(), QSizeF(32, 32));
    // An unknown name gives a null image or icon, not an error.
    QVERIFY(Resource::loadPixmap(QStringLiteral("missing")).isNull());
    QVERIFY(Resource::loadIcon(QStringLiteral("missing")).isNull());

    // The icon is drawn at the size asked: four times as large, the line between the first
    // two squares (x 16 to 18 of 64) has hard edges.
    const QImage large =
        Resource::loadIcon(QStringLiteral("Kvadrel")).pixmap(QSize(256, 256)).toImage();
    QCOMPARE(large.size(), QSize(256, 256));
    // Scaled by four, the line starts at 16 * 4 = 64 and ends before 18 * 4 = 72. Columns 64 to 71
    // are therefore black and their neighbours 63 and 72 still yellow; enlarging a small image
    // smoothly would mix the colours here.
    QCOMPARE(large.pixelColor(63, 36), QColor(255, 255, 0));
    QCOMPARE(large.pixelColor(64, 36), QColor(0, 0, 0));
    QCOMPARE(large.pixelColor(71, 36), QColor(0, 0, 0));
    QCOMPARE(large.pixelColor(72, 36), QColor(255, 255, 0));
}

void TestInputDialog::construction_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("okEnabled");

    QTest::newRow("empty") << ""
                           << "" << false;
    QTest::newRow("one letter") << "B"
                                << "B" << true;
    // construction() allows four letters, so of these six the first four stay.
    QTest::newRow("longer than the word") << "ABCDEF"
                                          << "ABCD" << true;
}

void TestInputDialog::construction()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QFETCH(bool, okEnabled);

    QWidget parent;
    parent.resize(301, 200);
    // A clue is shown as it stands, never as markup.
    const QString prompt = QStringLiteral("Enter the solution for\n1: <b>bold</b>");
    InputDialog dialog(&parent, QStringLiteral("Caption"), prompt, text, 4);

    QCOMPARE(dialog.windowTitle(), QStringLiteral("Caption"));
    QVERIFY(dialog.isModal());
    QLineEdit *edit = field(&dialog);
    QCOMPARE(edit->text(), shown);
    QCOMPARE(edit->maxLength(), 4);
    // The cursor stands behind the last letter, so further typing continues the text.
    QCOMPARE(edit->cursorPosition(), shown.size());
    QCOMPARE(button(&dialog, "ok")->text(), QStringLiteral("Ok"));
    QCOMPARE(button(&dialog, "ok")->isEnabled(), okEnabled);
    QCOMPARE(button(&dialog, "cancel")->text(), QStringLiteral("Cancel"));
    // A dialog that opens empty can still be cancelled by its button, though not accepted by Ok.
    // Deleting the text later disables both, as typing() shows.
    QVERIFY(button(&dialog, "cancel")->isEnabled());

    auto *label = dialog.findChild<QLabel *>(QStringLiteral("prompt"));
    QCOMPARE(label->text(), prompt);
    QCOMPARE(label->textFormat(), Qt::PlainText);
    QCOMPARE(label->maximumWidth(), 200);
    bool picture = false;
    // The picture's label is not looked up by name; one label with a pixmap is enough.
    for (QLabel *l : dialog.findChildren<QLabel *>())
        picture = picture || !l->pixmap().isNull();
    QVERIFY(picture);
}

void TestInputDialog::typing()
{
    InputDialog dialog(nullptr, QStringLiteral("Kvadrel"), QStringLiteral("Prompt"), QString(), 5);
    QLineEdit *edit = field(&dialog);
    QPushButton *ok = button(&dialog, "ok");
    QPushButton *cancel = button(&dialog, "cancel");

    // The keys are typed in lower case, and both the field and getText() give capitals.
    QTest::keyClicks(edit, QStringLiteral("ac"));
    QCOMPARE(edit->text(), QStringLiteral("AC"));
    QCOMPARE(dialog.getText(), QStringLiteral("AC"));
    QVERIFY(ok->isEnabled());
    QVERIFY(cancel->isEnabled());

    // Typing inside the word keeps the cursor where the letter went.
    edit->setCursorPosition(1);
    // The b goes between A and C and the cursor moves from 1 to 2. Writing the whole text back in
    // capitals with setText() alone would leave it at the end, 3.
    QTest::keyClick(edit, Qt::Key_B);
    QCOMPARE(edit->text(), QStringLiteral("ABC"));
    QCOMPARE(edit->cursorPosition(), 2);

    // Three of the five places are taken: d and e still fit, f and g are dropped.
    edit->end(false);
    QTest::keyClicks(edit, QStringLiteral("defg"));
    QCOMPARE(edit->text(), QStringLiteral("ABCDE"));

    // An emptied field disables both buttons; the next letter enables them again.
    retype(edit, QString());
    QCOMPARE(edit->text(), QString());
    QVERIFY(!ok->isEnabled());
    QVERIFY(!cancel->isEnabled());
    QTest::keyClick(edit, Qt::Key_X);
    QCOMPARE(edit->text(), QStringLiteral("X"));
    QVERIFY(ok->isEnabled());
    QVERIFY(cancel->isEnabled());

    // A letter with Alt or Meta is a menu's or a button's key: it types nothing.
    for (const Qt::KeyboardModifier modifier : {Qt::AltModifier, Qt::MetaModifier}) {
        // The event is built by hand to carry the text "y" along with the modifier, so it is the
        // modifier that has to keep the letter out.
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Y, modifier, QStringLiteral("y"));
        QApplication::sendEvent(edit, &key);
        QCOMPARE(edit->text(), QStringLiteral("X"));
    }
}

void TestInputDialog::results_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("how");
    QTest::addColumn<int>("result");

    // The results 1 and 0 are QDialog::Accepted and QDialog::Rejected.
    QTest::newRow("Ok") << "AB" << int(ByOk) << 1;
    QTest::newRow("Cancel") << "AB" << int(ByCancel) << 0;
    QTest::newRow("Escape") << "AB" << int(ByEscape) << 0;
    QTest::newRow("Return") << "AB" << int(ByReturn) << 1;
    // Return accepts even here, where Ok is disabled, so it must not depend on that button being
    // clickable.
    QTest::newRow("Return in an empty field") << "" << int(ByReturn) << 1;
    QTest::newRow("Escape in an empty field") << "" << int(ByEscape) << 0;
}

void TestInputDialog::results()
{
    QFETCH(QString, text);
    QFETCH(int, how);
    QFETCH(int, result);

    InputDialog dialog(nullptr, QStringLiteral("Kvadrel"), QStringLiteral("Prompt"), text, 4);
    ModalDriver driver;
    // Queued before exec(), which does not return until the dialog is closed.
    driver.expect([how](QWidget *w) { close(w, Close(how)); });
    QCOMPARE(dialog.exec(), result);
    QVERIFY(driver.allHandled());
}

void TestInputDialog::wordEntry_data()
{
    QTest::addColumn<QString>("start");   // the word's entries before
    QTest::addColumn<int>("key");         // typed into the word list
    QTest::addColumn<QString>("initial"); // the field's text when the dialog opens
    QTest::addColumn<bool>("okEnabled");
    QTest::addColumn<QString>("typed"); // replaces the field's text; null: left alone
    QTest::addColumn<int>("how");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("solved");

    // Default-constructed and so null, which wordEntry() tells by isNull() from a text that is
    // merely empty.
    const QString same;
    QTest::newRow("lower-case letter starts the field")
        << "    " << int(Qt::Key_B) << "B" << true << same << int(ByOk) << "B   " << false;
    // Only as many squares are written as the text has letters: C over WXYZ gives CXYZ.
    QTest::newRow("shorter text keeps the other squares")
        << "WXYZ" << int(Qt::Key_C) << "C" << true << same << int(ByReturn) << "CXYZ" << false;
    QTest::newRow("empty word, typed in lower case, completes the grid")
        << "    " << int(Qt::Key_Return) << "" << false << "cake" << int(ByOk) << "CAKE" << true;
    // The field takes four letters, so BAKE is left of the six; the grid is full but not solved.
    QTest::newRow("no more letters than squares")
        << "    " << int(Qt::Key_Enter) << "" << false << "bakery" << int(ByOk) << "BAKE" << false;
    // Blanks before the last letter are shown and keep their places. Those after it are left out,
    // as with "C   " below, which opens as "C".
    QTest::newRow("accepted unchanged, blanks stay in place")
        << " A E" << int(Qt::Key_Return) << " A E" << true << same << int(ByOk) << " A E" << false;
    QTest::newRow("a typed blank empties its square")
        << "CAKE" << int(Qt::Key_Return) << "CAKE" << true << "c ke" << int(ByOk) << "C KE"
        << false;
    // The text ends at its last letter: CA goes into the first two squares and the last two keep
    // MM. A blank between letters, as in the row before, does empty its square.
    QTest::newRow("trailing blanks write nothing")
        << "MMMM" << int(Qt::Key_Return) << "MMMM" << true << "ca  " << int(ByOk) << "CAMM"
        << false;
    QTest::newRow("cancel after typing") << "C   " << int(Qt::Key_Return) << "C" << true << "cake"
                                         << int(ByCancel) << "C   " << false;
    QTest::newRow("escape after typing") << "C   " << int(Qt::Key_Return) << "C" << true << "cake"
                                         << int(ByEscape) << "C   " << false;
    // Nothing is written, but accepting the dialog still checks the grid, which is solved already.
    QTest::newRow("empty text on a solved grid announces it again")
        << "CAKE" << int(Qt::Key_Return) << "CAKE" << true << "" << int(ByReturn) << "CAKE" << true;
    QTest::newRow("digits and punctuation are written as typed")
        << "    " << int(Qt::Key_Return) << "" << false << "a1-b" << int(ByOk) << "A1-B" << false;
}

void TestInputDialog::wordEntry()
{
    QFETCH(QString, start);
    QFETCH(int, key);
    QFETCH(QString, initial);
    QFETCH(bool, okEnabled);
    QFETCH(QString, typed);
    QFETCH(int, how);
    QFETCH(QString, after);
    QFETCH(bool, solved);

    PlayBoard b;
    QVERIFY(b.load({"CAKE"}));
    changeEntries(b.board, [&](Grid &grid) { grid.setText(0, start); });

    ModalDriver driver;
    driver.expect([&](QWidget *w) {
        QVERIFY(qobject_cast<InputDialog *>(w));
        QCOMPARE(w->windowTitle(), QStringLiteral("Kvadrel"));
        QCOMPARE(w->findChild<QLabel *>(QStringLiteral("prompt"))->text(),
                 QStringLiteral("Enter the solution for\n1: Clue 1"));
        QLineEdit *edit = field(w);
        QCOMPARE(edit->text(), initial);
        QCOMPARE(edit->cursorPosition(), initial.size());
        QCOMPARE(edit->maxLength(), 4);
        QCOMPARE(button(w, "ok")->isEnabled(), okEnabled);
        QVERIFY(button(w, "cancel")->isEnabled());
        if (!typed.isNull())
            retype(edit, typed);
        close(w, Close(how));
    });
    bool announced = false;
    // Queued second, because the message follows the accepted dialog. For the other rows nothing
    // is queued and announced has to stay false.
    if (solved)
        expectSolvedMessage(driver, QStringLiteral("tiny"), &announced);

    // Created after the entries are set, so that counting starts just before the key.
    PaintCounter paints(b.area());
    QTest::keyClick(b.wordList(), Qt::Key(key));
    QVERIFY(driver.allHandled());
    QVERIFY(driver.unexpected.isEmpty());
    QCOMPARE(announced, solved);
    QCOMPARE(b.board.grid().getText(0), after);
    // Expected of the cancelled rows too, although their entries do not change.
    QVERIFY(paints.count > 0);
}

void TestInputDialog::acrossAndDownWords()
{
    // Word 1 runs down column 0: the text goes down it, and only into it.
    PlayBoard b;
    // The words are numbered from 0: CAT across, CAB down, TOX down, BOX across. CAB fits word 1
    // and shares its end squares with words 0 and 3.
    QVERIFY(b.load({"CAT", "A.O", "BOX"}));
    b.setCurrent(1);
    b.board.setInputMethod(0);
    ModalDriver driver;
    driver.expect([](QWidget *w) {
        QCOMPARE(field(w)->maxLength(), 3);
        QTest::keyClicks(field(w), QStringLiteral("cab"));
        close(w, ByOk);
    });
    b.longClick(b.at(0, 1), b.at(0, 1));
    QVERIFY(driver.allHandled());
    QCOMPARE(b.board.grid().getText(1), QStringLiteral("CAB"));
    // C and B stand in the corners that CAT and BOX share with the word; their other squares must
    // still be blank.
    QCOMPARE(b.board.grid().getText(0), QStringLiteral("C  "));
    QCOMPARE(b.board.grid().getText(3), QStringLiteral("B  "));
}

QTEST_MAIN(TestInputDialog)
#include "tst_inputdialog.moc"
