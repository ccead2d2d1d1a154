// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/documentorder.h"

#include <QLocale>
#include <QTest>

#include <algorithm>

// Checks the order sortedByName() gives a list of documents, under the C and the German locale.
// One test compares with orders written out by hand, the other with a plain stable sort by
// QString::localeAwareCompare(). Both set the default locale before sorting, and cleanup() puts it
// back after each row. Paths go in and come out as strings, so documents with equal names can
// still be told apart.
class TestDocumentOrder : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void knownOrder_data();
    void knownOrder();
    void sameAsLocaleAwareCompare_data();
    void sameAsLocaleAwareCompare();
};

namespace {

// Keeps the order of the paths, which decides between equal names later.
QList<DocLnk> links(const QStringList &paths)
{
    QList<DocLnk> docs;
    for (const QString &path : paths)
        docs << DocLnk(path);
    return docs;
}

QStringList files(const QList<DocLnk> &docs)
{
    QStringList paths;
    for (const DocLnk &doc : docs)
        paths << doc.file();
    return paths;
}

// Makes a full path from a bare name, so "emu" becomes "/docs/emu.puz" and sorts by "emu".
QStringList inFolder(const QStringList &names)
{
    QStringList paths;
    for (const QString &name : names)
        paths << QStringLiteral("/docs/") + name + QStringLiteral(".puz");
    return paths;
}

const QStringList mixed{"zebra", "Apple", "apple", "Äpfel", "_under", "10 ten", "9 nine",
                        "Émile", "emu",   "b",     "a-b",   "a b",    "ab"};
// UTF-16 puts a character beyond the basic plane before U+FF21, code points after it.
const QStringList planes{QString::fromUtf8("\uFF21"), QString::fromUtf8("\U0001F600")};
// Names equal but for their folder or extension, in the order the walk finds them.
const QStringList equalNames{"/docs/x.tpz", "/docs/b/x.puz", "/docs/w.puz", "/docs/a/x.puz"};

} // namespace

// Runs after each data row, also after a failed one, so no row passes its locale on to the next.
void TestDocumentOrder::cleanup()
{
    QLocale::setDefault(QLocale::system());
}

void TestDocumentOrder::knownOrder_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("paths"); // in the order the walk finds them
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("C: case, accents, digits, punctuation")
        << "C" << inFolder(mixed)
        << inFolder({"10 ten", "9 nine", "Apple", "_under", "a b", "a-b", "ab", "apple", "b", "emu",
                     "zebra", "Äpfel", "Émile"});
    // Here accented letters sort next to their base letters and lower case comes before upper
    // case, unlike in the C rows, where the character values decide.
    QTest::newRow("German: case, accents, digits, punctuation")
        << "de_DE" << inFolder(mixed)
        << inFolder({"_under", "10 ten", "9 nine", "a b", "a-b", "ab", "Äpfel", "apple", "Apple",
                     "b", "Émile", "emu", "zebra"});
    // U+1F600 is stored as a surrogate pair starting with D83D, which is less than FF21. Comparing
    // UTF-16 units therefore puts the second entry first.
    QTest::newRow("C: beyond the basic plane")
        << "C" << inFolder(planes) << inFolder({planes.at(1), planes.at(0)});
    for (const char *locale : {"C", "de_DE"}) {
        // "w" moves to the front. The three documents named "x" keep their given order, although
        // their folders and extensions would sort differently.
        QTest::addRow("%s: equal names keep the walk's order", locale)
            << locale << equalNames
            << QStringList{"/docs/w.puz", "/docs/x.tpz", "/docs/b/x.puz", "/docs/a/x.puz"};
        QTest::addRow("%s: none", locale) << locale << QStringList() << QStringList();
    }
}

void TestDocumentOrder::knownOrder()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, paths);
    QFETCH(QStringList, expected);
    QLocale::setDefault(QLocale(locale));
    QCOMPARE(files(sortedByName(links(paths))), expected);
}

void TestDocumentOrder::sameAsLocaleAwareCompare_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("paths");

    // Runs of every length to merge, with names equal in case only among them.
    QStringList shuffled;
    for (int i = 0; i < 300; ++i) {
        // 7919 and 300 share no factor, so `n` takes each value from 0 to 299 once, in scattered
        // order. The largest product, 299 * 7919, still fits an int.
        const int n = i * 7919 % 300;
        // Two neighbouring values share a number: 2 and 3 give "a1" and "A1", while 4 and 5 both
        // give "a2". So the list holds names that differ in case and names that are equal.
        shuffled << QStringLiteral("%1%2").arg(n % 3 ? u'a' : u'A').arg(n / 2);
    }
    QStringList reversed = inFolder(mixed);
    std::reverse(reversed.begin(), reversed.end());
    for (const char *locale : {"C", "de_DE"}) {
        QTest::addRow("%s: mixed", locale) << locale << inFolder(mixed);
        QTest::addRow("%s: reversed", locale) << locale << reversed;
        QTest::addRow("%s: many runs", locale) << locale << inFolder(shuffled);
        QTest::addRow("%s: planes", locale) << locale << inFolder(planes);
        QTest::addRow("%s: equal names", locale) << locale << equalNames;
    }
}

// The order the list has always promised: names stable-sorted by the locale's comparison.
void TestDocumentOrder::sameAsLocaleAwareCompare()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, paths);
    QLocale::setDefault(QLocale(locale));
    // The reference starts from the same order as the list under test, since stability makes the
    // input order part of the result.
    QList<DocLnk> reference = links(paths);
    std::stable_sort(reference.begin(), reference.end(), [](const DocLnk &a, const DocLnk &b) {
        return QString::localeAwareCompare(a.name(), b.name()) < 0;
    });
    QCOMPARE(files(sortedByName(links(paths))), files(reference));
}

QTEST_GUILESS_MAIN(TestDocumentOrder)
#include "tst_documentorder.moc"
