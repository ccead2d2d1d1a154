// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/documentwalk.h"
#include "support/fixtures.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <unistd.h>

// Checks which files findDocuments() picks below a folder, in what order and down to which depth.
// initTestCase() builds one tree of ordinary, hidden, linked and oddly named entries, and the
// tests only read it. The results are compared as paths below the root and then tried against the
// file system by their native bytes. cleanupTestCase() must remove the one file Qt cannot list
// before the temporary folder goes.
class TestDocumentWalk : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void orderAndDepth_data();
    void orderAndDepth();
    void everyDocumentOpensByItsBytes();

private:
    QTemporaryDir root;
};

namespace {

// Lower case and without the dot; "A.PUZ" in the tree must match nevertheless.
const QStringList extensions{QStringLiteral("puz"), QStringLiteral("tpz")};

} // namespace

void TestDocumentWalk::initTestCase()
{
    QVERIFY(root.isValid());
    QDir dir(root.path());
    // "folder.puz" is a folder with a document's ending: it must be searched, not listed.
    // ".hidden" must not be entered.
    for (const char *folder : {"sub/deeper", "folder.puz", ".hidden"})
        QVERIFY(dir.mkpath(QString::fromLatin1(folder)));
    for (const char *file :
         {"b.puz", "A.PUZ", "a.tpz", "notes.txt", ".hidden.puz", "folder.puz/inner.puz",
          "sub/z.puz", "sub/deeper/y.puz", ".hidden/h.puz"})
        writeFixture(root, QString::fromLatin1(file), "x");
    writeFixture(root, QString::fromUtf8("Rätsel.puz"), "x");
    // Three links with three outcomes: the one to a file is listed, the one to a folder is not
    // followed, and the dangling one is left out.
    QVERIFY(QFile::link(root.filePath(QStringLiteral("b.puz")),
                        root.filePath(QStringLiteral("link-to-b.puz"))));
    QVERIFY(QFile::link(root.filePath(QStringLiteral("sub")),
                        root.filePath(QStringLiteral("linked-folder"))));
    QVERIFY(QFile::link(root.filePath(QStringLiteral("nowhere")),
                        root.filePath(QStringLiteral("dangling.puz"))));
    // The name is put together as bytes, because the lone E9 is not valid UTF-8 and no QString
    // would encode to it.
    const QByteArray undecodable = QFile::encodeName(root.path()) + "/caf\xe9.puz";
    const int fd = ::open(undecodable.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    QVERIFY(fd >= 0);
    ::close(fd);
}

// QDir lists no name that is not valid UTF-8, so it cannot remove that file with the folder.
void TestDocumentWalk::cleanupTestCase()
{
    ::unlink((QFile::encodeName(root.path()) + "/caf\xe9.puz").constData());
}

void TestDocumentWalk::orderAndDepth_data()
{
    QTest::addColumn<int>("maxDepth");
    QTest::addColumn<QStringList>("expected"); // paths below the root

    // A folder's files by name, then the files that only bytes can name, then its folders.
    const QString undecodable =
        QStringLiteral("caf") + QChar(QChar::ReplacementCharacter) + QStringLiteral(".puz");
    // Sorted by character value, so upper case comes first: 'A', 'R', then 'a'. The undecodable
    // name comes last, although "caf" would sort before "link".
    const QStringList top{"A.PUZ", "Rätsel.puz", "a.tpz", "b.puz", "link-to-b.puz", undecodable};
    // Depth 0 means the root's own files; each further step adds one level of folders.
    // "sub/deeper/y.puz" therefore needs 2.
    QTest::newRow("this folder") << 0 << top;
    QTest::newRow("one below") << 1 << top + QStringList{"folder.puz/inner.puz", "sub/z.puz"};
    QTest::newRow("two below") << 2
                               << top + QStringList{"folder.puz/inner.puz", "sub/z.puz",
                                                    "sub/deeper/y.puz"};
}

void TestDocumentWalk::orderAndDepth()
{
    QFETCH(int, maxDepth);
    QFETCH(QStringList, expected);
    // Appended after what the list holds.
    QList<DocLnk> docs{DocLnk(QStringLiteral(":/puzzles/classic.puz"))};
    findDocuments(root.path(), extensions, maxDepth, docs);
    // The entry that was there before must still be first. Taking it off leaves just what the walk
    // added.
    QCOMPARE(docs.takeFirst().file(), QStringLiteral(":/puzzles/classic.puz"));
    QStringList found;
    for (const DocLnk &doc : std::as_const(docs)) {
        QVERIFY(doc.file().startsWith(root.path() + u'/'));
        // Cuts off the root and the slash after it, since the temporary folder has another name on
        // each run.
        found << doc.file().mid(root.path().size() + 1);
    }
    QCOMPARE(found, expected);
}

// Each document opens by its system name, also the one whose name is not valid UTF-8.
void TestDocumentWalk::everyDocumentOpensByItsBytes()
{
    QList<DocLnk> docs;
    findDocuments(root.path(), extensions, 2, docs);
    // An empty list would let the loop below pass without checking anything.
    QVERIFY(!docs.isEmpty());
    for (const DocLnk &doc : docs)
        QVERIFY2(::access(doc.nativeFile().constData(), R_OK) == 0, doc.nativeFile().constData());
}

QTEST_GUILESS_MAIN(TestDocumentWalk)
#include "tst_documentwalk.moc"
