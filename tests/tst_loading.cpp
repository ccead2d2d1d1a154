// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/board.h"
#include "support/boardfixture.h"
#include "support/fixtures.h"
#include "support/modal.h"

#include <QComboBox>
#include <QTemporaryDir>
#include <QTest>

class TestLoading : public QObject
{
    Q_OBJECT
private slots:
    void init() { isolateSettings(); }
    void wordListItems();
    void clueWithPercentSign();
    void puzzleWithoutWords();
    void extensionIsCaseSensitive_data();
    void extensionIsCaseSensitive();
    void failedLoadEmptiesBoard();
    void badFilesOfOtherFormats_data();
    void badFilesOfOtherFormats();

private:
    QTemporaryDir dir;
};

void TestLoading::wordListItems()
{
    PuzSource source = puzFromRows({"ASH", "S.I", "P.."});
    source.clues = QStringList{"Tree", "Wet", "Sky"};
    Board board;
    QVERIFY(board.load(DocLnk(writeFixture(dir, QStringLiteral("words.puz"), writePuz(source)))));
    QComboBox *list = boardWordList(board);
    QCOMPARE(list->count(), 3);
    QCOMPARE(list->itemText(0), QStringLiteral("1: Tree"));
    QCOMPARE(list->itemText(1), QStringLiteral("2: Wet"));
    QCOMPARE(list->itemText(2), QStringLiteral("3: Sky"));
    QCOMPARE(list->currentIndex(), 0);
    QCOMPARE(board.document()->name(), QStringLiteral("words"));
}

void TestLoading::clueWithPercentSign()
{
    PuzSource source = puzFromRows({"AB"});
    source.clues = QStringList{"100%1 sure %2"};
    Board board;
    QVERIFY(board.load(DocLnk(writeFixture(dir, QStringLiteral("pct.puz"), writePuz(source)))));
    QCOMPARE(boardWordList(board)->itemText(0), QStringLiteral("1: 100%1 sure %2"));
}

void TestLoading::puzzleWithoutWords()
{
    Board board;
    QVERIFY(board.load(DocLnk(
        writeFixture(dir, QStringLiteral("none.puz"), writePuz(puzFromRows({"A.", ".B"}))))));
    QVERIFY(board.isLoaded());
    QCOMPARE(boardWordList(board)->count(), 0);
}

void TestLoading::extensionIsCaseSensitive_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("loads");
    QTest::newRow(".puz") << "good.puz" << true;
    QTest::newRow(".PUZ") << "good.PUZ" << false;
    QTest::newRow(".Tpz") << "good.Tpz" << false;
    QTest::newRow("no extension") << "puz" << false;
}

void TestLoading::extensionIsCaseSensitive()
{
    QFETCH(QString, fileName);
    QFETCH(bool, loads);
    const QString path = writeFixture(dir, fileName, writePuz(puzFromRows({"AB"})));
    Board board;
    bool result = false;
    // Refused extensions fail without any message.
    const SeenModal seen = runAnsweringModal([&] { result = board.load(DocLnk(path)); });
    QCOMPARE(result, loads);
    QVERIFY(!seen.seen);
    QCOMPARE(board.isLoaded(), loads);
}

void TestLoading::failedLoadEmptiesBoard()
{
    Board board;
    QVERIFY(board.load(
        DocLnk(writeFixture(dir, QStringLiteral("a.puz"), writePuz(puzFromRows({"AB"}))))));
    const SeenModal seen = runAnsweringModal(
        [&] { QVERIFY(!board.load(DocLnk(dir.filePath(QStringLiteral("missing.puz"))))); });
    QCOMPARE(seen.text, QStringLiteral("Could not load puzzle\nmissing"));
    QCOMPARE(seen.buttons.size(), 1);
    QVERIFY(!board.isLoaded());
    QCOMPARE(board.grid().width, 0);
    QCOMPARE(board.grid().numWords, 0);
    QCOMPARE(boardWordList(board)->count(), 0);
}

void TestLoading::badFilesOfOtherFormats_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");

    QTest::newRow("JSON cut off") << "cut.ipuz" << QByteArray("{\"kind\": [")
                                  << "Puzzle cut\nis damaged or not a puzzle";
    QTest::newRow("nested too deeply") << "deep.ipuz" << QByteArray(100, '[') + QByteArray(100, ']')
                                       << "Puzzle deep\nis too large or nested too deeply";
    QTest::newRow("entity declarations")
        << "bomb.jpz"
        << QByteArray("<?xml version=\"1.0\"?><!DOCTYPE c [<!ENTITY a \"aaaa\">"
                      "<!ENTITY b \"&a;&a;&a;&a;\">]><crossword-compiler>&b;</crossword-compiler>")
        << "Puzzle bomb\nhas declarations, which are not read";
    QTest::newRow("clue for no word")
        << "stray.xd" << QByteArray("Title: T\n\n\nAB\n\n\nA7. Nowhere ~ AB\n")
        << "Puzzle stray\nhas invalid content";
}

void TestLoading::badFilesOfOtherFormats()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    Board board;
    const QString path = writeFixture(dir, name, bytes);
    const SeenModal seen = runAnsweringModal([&] { QVERIFY(!board.load(DocLnk(path))); });
    QTEST(seen.text, "message");
    QVERIFY(!board.isLoaded());
    QCOMPARE(board.grid().width, 0);
}

QTEST_MAIN(TestLoading)
#include "tst_loading.moc"
