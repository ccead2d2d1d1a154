// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/doclnk.h"

#include <QTest>

// Checks what a DocLnk tells about a path: the name to show and the bytes to open the file with.
// One table starts from text and also checks a copy, the other starts from the bytes of a system
// path through fromNativePath(). The tests touch no files, so the paths need not exist.
class TestDocLnk : public QObject
{
    Q_OBJECT
private slots:
    void nameAndNativeFile_data();
    void nameAndNativeFile();
    void fromNativePath_data();
    void fromNativePath();
};

void TestDocLnk::nameAndNativeFile_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("native");

    QTest::newRow("plain") << "/docs/cat.puz"
                           << "cat" << QByteArray("/docs/cat.puz");
    // Only the part after the last dot goes, so "week.1.tpz" keeps "week.1".
    QTest::newRow("last extension only") << "/docs/week.1.tpz"
                                         << "week.1" << QByteArray("/docs/week.1.tpz");
    QTest::newRow("dot in a folder only") << "/docs.old/notes"
                                          << "notes" << QByteArray("/docs.old/notes");
    // The leading dot does not start an extension here; cutting there would leave an empty name.
    QTest::newRow("name starting with a dot") << "/docs/.puz"
                                              << ".puz" << QByteArray("/docs/.puz");
    QTest::newRow("no folder") << "cat.puz"
                               << "cat" << QByteArray("cat.puz");
    QTest::newRow("not ASCII") << QString::fromUtf8("/docs/Rätsel.puz")
                               << QString::fromUtf8("Rätsel")
                               << QByteArray("/docs/R\xc3\xa4tsel.puz");
    // A path in Qt's resources has no file on disk, so its native name is empty.
    QTest::newRow("built-in") << ":/puzzles/classic.puz"
                              << "classic" << QByteArray();
}

void TestDocLnk::nameAndNativeFile()
{
    QFETCH(QString, path);
    QFETCH(QString, name);
    QFETCH(QByteArray, native);
    const DocLnk doc(path);
    QCOMPARE(doc.file(), path);
    QCOMPARE(doc.name(), name);
    QCOMPARE(doc.nativeFile(), native);
    const DocLnk copy = doc;
    QCOMPARE(copy.name(), name);
    QCOMPARE(copy.nativeFile(), native);
}

void TestDocLnk::fromNativePath_data()
{
    QTest::addColumn<QByteArray>("native");
    QTest::addColumn<QString>("name");

    QTest::newRow("UTF-8") << QByteArray("/docs/R\xc3\xa4tsel.puz") << QString::fromUtf8("Rätsel");
    // The byte E9 followed by a dot is not valid UTF-8. The name shows the replacement character
    // in its place, while the native bytes must come back unchanged.
    QTest::newRow("not UTF-8") << QByteArray("/docs/caf\xe9.puz")
                               << QStringLiteral("caf") + QChar(QChar::ReplacementCharacter);
}

// The bytes open the file whether or not the text can name it.
void TestDocLnk::fromNativePath()
{
    QFETCH(QByteArray, native);
    QFETCH(QString, name);
    const DocLnk doc = DocLnk::fromNativePath(native);
    QCOMPARE(doc.name(), name);
    QCOMPARE(doc.nativeFile(), native);
}

QTEST_GUILESS_MAIN(TestDocLnk)
#include "tst_doclnk.moc"
