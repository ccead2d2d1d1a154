// SPDX-License-Identifier: GPL-3.0-or-later
#include "puzzle/gridcursor.h"
#include "support/fixtures.h"

#include <QTest>

namespace {

// Words: 0 CATS across, 1 CAB down, 2 TOX down, 3 BOXY across. (1, 1) and (3, 1) are
// blocked; (0, 0), (2, 0), (0, 2) and (2, 2) lie in two words, the rest in one.
const QStringList rows{"CATS", "A.O.", "BOXY"};

// A key sequence as written in the table: a lower-case letter types it, names stand for
// the other keys.
QList<QPair<CursorKey, QChar>> parseKeys(const QString &keys)
{
    // Built once, on the first call, and shared by all later ones. Names need at least two
    // characters, since a token of one character is taken as a letter.
    static const QHash<QString, CursorKey> named{{"Back", CursorKey::Backspace},
                                                 {"Del", CursorKey::Delete},
                                                 {"Left", CursorKey::Left},
                                                 {"Right", CursorKey::Right},
                                                 {"Up", CursorKey::Up},
                                                 {"Down", CursorKey::Down},
                                                 {"Tab", CursorKey::NextWord},
                                                 {"BackTab", CursorKey::PreviousWord},
                                                 {"Space", CursorKey::SwitchWord},
                                                 {"Home", CursorKey::WordStart},
                                                 {"End", CursorKey::WordEnd},
                                                 {"Forward", CursorKey::Forward}};
    QList<QPair<CursorKey, QChar>> parsed;
    for (const QString &token : keys.split(u' ', Qt::SkipEmptyParts)) {
        // Letters are passed on in upper case, so "c" in a table gives the entry C. Named keys
        // carry a null QChar, which writtenSquare uses to tell a clearing key from a typed letter.
        // An unknown name ends the run through qFatal, so a typing slip in a table cannot pass as
        // a key that does nothing.
        if (token.size() == 1)
            parsed.append({CursorKey::Letter, token.at(0).toUpper()});
        else if (named.contains(token))
            parsed.append({named.value(token), QChar()});
        else
            qFatal("unknown key %s", qPrintable(token));
    }
    return parsed;
}

// The entries row by row, '.' for an empty or blocked square.
QStringList entryRows(const Grid &grid)
{
    // Builds one string per row so that a failed comparison shows the grid as it is written in the
    // tables. A blocked square and an empty one look the same here, as both have a blank entry.
    QStringList result;
    for (int y = 0; y < grid.height; ++y) {
        QString row;
        for (int x = 0; x < grid.width; ++x) {
            const QChar e = grid.cell(x, y).entry;
            row += e == u' ' ? QChar(u'.') : e;
        }
        result << row;
    }
    return result;
}

// The reverse of entryRows: a dot becomes a blank and anything else is stored as it stands. It
// sets every square, so the strings must cover the grid's full width and height, blocked squares
// included.
void setEntryRows(Grid &grid, const QStringList &entries)
{
    for (int y = 0; y < grid.height; ++y) {
        for (int x = 0; x < grid.width; ++x) {
            const QChar e = entries.at(y).at(x);
            grid.cell(x, y).entry = e == u'.' ? QChar(u' ') : e;
        }
    }
}

} // namespace

// Feeds keys to applyCursorKey on the grid in rows and checks the cursor, its word, the entries
// and the report of what was written. The two helpers that place a cursor in a word,
// cursorAtWordStart and cursorInWord, are tested on the same grid. A cursor is a square plus a
// word index, because a crossing square alone does not say which word is being filled.
class TestGridCursor : public QObject
{
    Q_OBJECT
private slots:
    void keys_data();
    void keys();
    void writtenSquare_data();
    void writtenSquare();
    void wordStart_data();
    void wordStart();
    void keepsSquareInNewWord_data();
    void keepsSquareInNewWord();
    void neverWritesOutsideItsWord();
};

void TestGridCursor::keys_data()
{
    QTest::addColumn<QStringList>("before"); // entries before the keys
    QTest::addColumn<QPoint>("start");
    QTest::addColumn<int>("startWord");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QPoint>("end");
    QTest::addColumn<int>("endWord");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<bool>("wrote"); // the last key set an entry

    const QStringList empty{"....", "....", "...."};
    QTest::newRow("letter enters and steps on") << empty << QPoint(0, 0) << 0 << "c" << QPoint(1, 0)
                                                << 0 << QStringList{"C...", "....", "...."} << true;
    // From (0, 0) the same keys could go either way; word 1 sends C and A down column 0 and leaves
    // the cursor on (0, 2).
    QTest::newRow("letters run down a down word")
        << empty << QPoint(0, 0) << 1 << "c a" << QPoint(0, 2) << 1
        << QStringList{"C...", "A...", "...."} << true;
    // S fills the last square and the cursor stays there, so X replaces S and the row ends as TX.
    QTest::newRow("last square keeps the cursor")
        << empty << QPoint(2, 0) << 0 << "t s x" << QPoint(3, 0) << 0
        << QStringList{"..TX", "....", "...."} << true;
    QTest::newRow("letter overwrites")
        << QStringList{"CQTS", "....", "...."} << QPoint(1, 0) << 0 << "a" << QPoint(2, 0) << 0
        << QStringList{"CATS", "....", "...."} << true;
    // The letter under the cursor goes first: T is cleared at (2, 0), and the cursor then moves to
    // (1, 0).
    QTest::newRow("backspace on a letter clears it and steps back")
        << QStringList{"CAT.", "....", "...."} << QPoint(2, 0) << 0 << "Back" << QPoint(1, 0) << 0
        << QStringList{"CA..", "....", "...."} << true;
    // On a blank square the order is reversed: the cursor moves from (3, 0) to (2, 0) and clears
    // the T there, so one key press still removes one letter.
    QTest::newRow("backspace on a blank clears the one before")
        << QStringList{"CAT.", "....", "...."} << QPoint(3, 0) << 0 << "Back" << QPoint(2, 0) << 0
        << QStringList{"CA..", "....", "...."} << true;
    // There is no square before the first one, so nothing is cleared and wrote must be false.
    QTest::newRow("backspace at a blank first square does nothing")
        << QStringList{".A..", "....", "...."} << QPoint(0, 0) << 0 << "Back" << QPoint(0, 0) << 0
        << QStringList{".A..", "....", "...."} << false;
    QTest::newRow("backspace at a filled first square clears it and stays")
        << QStringList{"CA..", "....", "...."} << QPoint(0, 0) << 0 << "Back" << QPoint(0, 0) << 0
        << QStringList{".A..", "....", "...."} << true;
    // After y the cursor rests on the filled last square. Each Back therefore clears the square
    // under it and steps back, and the fourth clears B and stays. Four letters need exactly four
    // Backs.
    QTest::newRow("typed word taken back")
        << empty << QPoint(0, 2) << 3 << "b o x y Back Back Back Back" << QPoint(0, 2) << 3 << empty
        << true;
    // From (1, 0) the cursor goes to 2, then 3, and the third Forward leaves it at the word's end.
    QTest::newRow("forward steps on and writes nothing")
        << QStringList{"CATS", "....", "...."} << QPoint(1, 0) << 0 << "Forward Forward Forward"
        << QPoint(3, 0) << 0 << QStringList{"CATS", "....", "...."} << false;
    QTest::newRow("delete clears and stays")
        << QStringList{"CATS", "....", "...."} << QPoint(1, 0) << 0 << "Del" << QPoint(1, 0) << 0
        << QStringList{"C.TS", "....", "...."} << true;
    QTest::newRow("right along the word")
        << empty << QPoint(0, 0) << 0 << "Right" << QPoint(1, 0) << 0 << empty << false;
    // The key sets the direction: (1, 0) is in CATS, so the cursor changes from down word 1 to
    // across word 0.
    QTest::newRow("right from a down word takes the across word")
        << empty << QPoint(0, 0) << 1 << "Right" << QPoint(1, 0) << 0 << empty << false;
    QTest::newRow("right at the edge stays")
        << empty << QPoint(3, 0) << 0 << "Right" << QPoint(3, 0) << 0 << empty << false;
    // The square below, (1, 1), is blocked, so the cursor lands on (1, 2). That square is in no
    // down word, so the cursor takes BOXY although the key points down.
    QTest::newRow("down jumps a blocked square")
        << empty << QPoint(1, 0) << 0 << "Down" << QPoint(1, 2) << 3 << empty << false;
    QTest::newRow("down takes the down word where there is one")
        << empty << QPoint(2, 0) << 0 << "Down" << QPoint(2, 1) << 2 << empty << false;
    // The blocked (1, 1) is jumped, and (0, 1) is in no across word, so the cursor has to take
    // down word 1.
    QTest::newRow("left onto a square of a down word only")
        << empty << QPoint(2, 1) << 2 << "Left" << QPoint(0, 1) << 1 << empty << false;
    QTest::newRow("up at the top stays")
        << empty << QPoint(0, 0) << 0 << "Up" << QPoint(0, 0) << 0 << empty << false;
    // Word 1 already has C and A, so the cursor goes to its third square, (0, 2), rather than to
    // its start.
    QTest::newRow("tab goes to the next word's first empty square")
        << QStringList{"C...", "A...", "...."} << QPoint(0, 0) << 0 << "Tab" << QPoint(0, 2) << 1
        << QStringList{"C...", "A...", "...."} << false;
    QTest::newRow("tab after the last word wraps to the first")
        << empty << QPoint(0, 2) << 3 << "Tab" << QPoint(0, 0) << 0 << empty << false;
    QTest::newRow("backtab before the first word wraps to the last")
        << empty << QPoint(2, 0) << 0 << "BackTab" << QPoint(0, 2) << 3 << empty << false;
    // The first Tab reaches word 1 and the second word 2. TOX is full, so with no empty square to
    // choose the cursor takes the first one.
    QTest::newRow("tab to a full word starts at its first square")
        << QStringList{"..T.", "..O.", "..X."} << QPoint(1, 0) << 0 << "Tab Tab" << QPoint(2, 0)
        << 2 << QStringList{"..T.", "..O.", "..X."} << false;
    // Only the word changes; the square stays (2, 0), the crossing of CATS and TOX.
    QTest::newRow("space switches to the down word")
        << empty << QPoint(2, 0) << 0 << "Space" << QPoint(2, 0) << 2 << empty << false;
    QTest::newRow("space twice comes back")
        << empty << QPoint(2, 2) << 3 << "Space Space" << QPoint(2, 2) << 3 << empty << false;
    QTest::newRow("space on a square of one word keeps it")
        << empty << QPoint(1, 0) << 0 << "Space" << QPoint(1, 0) << 0 << empty << false;
    QTest::newRow("home and end") << empty << QPoint(1, 2) << 3 << "End" << QPoint(3, 2) << 3
                                  << empty << false;
    // End goes from (0, 1) to (0, 2) and Home to (0, 0), so both follow the down word and not the
    // row.
    QTest::newRow("end then home")
        << empty << QPoint(0, 1) << 1 << "End Home" << QPoint(0, 0) << 1 << empty << false;
    // The word chosen with Space must last from key to key: T, O and X go down column 2, and the
    // cursor stays on the last square.
    QTest::newRow("letters after a switch go down")
        << empty << QPoint(2, 0) << 0 << "Space t o x" << QPoint(2, 2) << 2
        << QStringList{"..T.", "..O.", "..X."} << true;
}

void TestGridCursor::keys()
{
    QFETCH(QStringList, before);
    QFETCH(QPoint, start);
    QFETCH(int, startWord);
    QFETCH(QString, keys);
    QFETCH(QPoint, end);
    QFETCH(int, endWord);
    QFETCH(QStringList, after);
    QFETCH(bool, wrote);

    Grid grid = gridFromRows(rows);
    setEntryRows(grid, before);
    GridCursor cursor{start.x(), start.y(), startWord};
    // Starting with wrote false gives the checks below a defined value even before a key has been
    // applied.
    CursorStep step{cursor, false, {}};
    for (const auto &[key, letter] : parseKeys(keys)) {
        // Each key starts from the cursor the last one returned, while the entries build up in the
        // grid. After the loop step belongs to the last key, and wrote is compared for that key
        // alone.
        step = applyCursorKey(grid, cursor, key, letter);
        cursor = step.cursor;
    }
    QCOMPARE(QPoint(cursor.x, cursor.y), end);
    QCOMPARE(cursor.word, endWord);
    QCOMPARE(entryRows(grid), after);
    QCOMPARE(step.wrote, wrote);
}

void TestGridCursor::writtenSquare_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QPoint>("start");
    QTest::addColumn<int>("word");
    QTest::addColumn<QString>("key");
    // The square whose entry changed, which need not be where the cursor ends: a letter at (1, 0)
    // writes there and moves on to (2, 0).
    QTest::addColumn<QPoint>("written");
    const QStringList empty{"....", "....", "...."};
    QTest::newRow("letter: its square") << empty << QPoint(1, 0) << 0 << "c" << QPoint(1, 0);
    QTest::newRow("letter at the word's end") << empty << QPoint(3, 0) << 0 << "c" << QPoint(3, 0);
    QTest::newRow("letter in a down word") << empty << QPoint(2, 1) << 2 << "c" << QPoint(2, 1);
    // The cursor is on the blank (2, 0), so the square to report is (1, 0), where the A was
    // cleared.
    QTest::newRow("backspace on a blank: the square before")
        << QStringList{"CA..", "....", "...."} << QPoint(2, 0) << 0 << "Back" << QPoint(1, 0);
    QTest::newRow("backspace on a letter: its square")
        << QStringList{"CAT.", "....", "...."} << QPoint(2, 0) << 0 << "Back" << QPoint(2, 0);
    // The square before is the one above in a down word: from the blank (0, 2) the key clears A at
    // (0, 1).
    QTest::newRow("backspace down a word")
        << QStringList{"C...", "A...", "...."} << QPoint(0, 2) << 1 << "Back" << QPoint(0, 1);
    QTest::newRow("delete: its square")
        << QStringList{"CATS", "....", "...."} << QPoint(1, 0) << 0 << "Del" << QPoint(1, 0);
}

// The square a key set the entry of, which the board repaints and saves alone.
void TestGridCursor::writtenSquare()
{
    QFETCH(QStringList, before);
    QFETCH(QPoint, start);
    QFETCH(int, word);
    QFETCH(QString, key);
    QFETCH(QPoint, written);
    Grid grid = gridFromRows(rows);
    setEntryRows(grid, before);
    // Each row holds a single key, so the first parsed pair is the whole sequence.
    const auto [k, letter] = parseKeys(key).first();
    const CursorStep step = applyCursorKey(grid, GridCursor{start.x(), start.y(), word}, k, letter);
    QVERIFY(step.wrote);
    QCOMPARE(step.written, written);
    // Every other square kept its entry.
    QStringList expected = before;
    // A null letter means Back or Del, which leave the square empty; a typed letter is expected as
    // it was parsed. Since expected starts as a copy of before, the comparison also catches a
    // change in any other square.
    expected[written.y()][written.x()] = letter.isNull() ? u'.' : letter;
    QCOMPARE(entryRows(grid), expected);
}

void TestGridCursor::wordStart_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<int>("word");
    QTest::addColumn<QPoint>("square");
    QTest::newRow("empty word") << QStringList{"....", "....", "...."} << 3 << QPoint(0, 2);
    // The gap in CA.S is at (2, 0), so the cursor goes there and not to the square after the last
    // letter.
    QTest::newRow("first empty square") << QStringList{"CA.S", "....", "...."} << 0 << QPoint(2, 0);
    QTest::newRow("full word: first square")
        << QStringList{"....", "....", "BOXY"} << 3 << QPoint(0, 2);
}

void TestGridCursor::wordStart()
{
    QFETCH(QStringList, entries);
    QFETCH(int, word);
    QFETCH(QPoint, square);
    Grid grid = gridFromRows(rows);
    setEntryRows(grid, entries);
    const GridCursor cursor = cursorAtWordStart(grid, word);
    QCOMPARE(QPoint(cursor.x, cursor.y), square);
    QCOMPARE(cursor.word, word);
}

void TestGridCursor::keepsSquareInNewWord_data()
{
    QTest::addColumn<QPoint>("square");
    QTest::addColumn<int>("word");
    QTest::addColumn<QPoint>("expected");
    // (2, 2) is the X of both BOXY and TOX, so changing to word 2 need not move the cursor.
    QTest::newRow("crossing square stays") << QPoint(2, 2) << 2 << QPoint(2, 2);
    // (1, 0) is not in BOXY, and with no entries that word's first empty square is its start, (0,
    // 2).
    QTest::newRow("square outside goes to the start") << QPoint(1, 0) << 3 << QPoint(0, 2);
}

void TestGridCursor::keepsSquareInNewWord()
{
    QFETCH(QPoint, square);
    QFETCH(int, word);
    QFETCH(QPoint, expected);
    const Grid grid = gridFromRows(rows);
    // The incoming cursor names word 3 in both rows. In the second row that is also the wanted
    // word, so the square itself has to be checked and not just whether the word changes.
    const GridCursor cursor = cursorInWord(grid, {square.x(), square.y(), 3}, word);
    QCOMPARE(QPoint(cursor.x, cursor.y), expected);
    QCOMPARE(cursor.word, word);
}

void TestGridCursor::neverWritesOutsideItsWord()
{
    // A cursor left on a square of another word (or with no word at all) writes nothing.
    Grid grid = gridFromRows(rows);
    // The three cursors are a square of CATS with BOXY as its word, a blocked square, and a
    // default cursor. Each must come back unchanged as well as write nothing.
    for (const GridCursor &cursor : {GridCursor{1, 0, 3}, GridCursor{1, 1, 0}, GridCursor{}}) {
        const CursorStep step = applyCursorKey(grid, cursor, CursorKey::Letter, u'Q');
        QVERIFY(!step.wrote);
        QCOMPARE(step.cursor, cursor);
    }
    // Compared once after all three, as a stray Q from any of them would still be in the grid. The
    // extra parentheses keep the commas in the braces from splitting the macro's arguments.
    QCOMPARE(entryRows(grid), (QStringList{"....", "....", "...."}));
}

// No application object is created, as these tests use neither an event loop nor a window.
QTEST_APPLESS_MAIN(TestGridCursor)
#include "tst_gridcursor.moc"
