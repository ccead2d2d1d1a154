// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/documentorder.h"

#include <QLocale>
#include <QTest>

#include <algorithm>

class TestDocumentOrder : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void sortedAsLocaleAwareCompare_data();
    void sortedAsLocaleAwareCompare();
};

namespace {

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

QStringList inFolder(const QStringList &names)
{
    QStringList paths;
    for (const QString &name : names)
        paths << QStringLiteral("/docs/") + name + QStringLiteral(".puz");
    return paths;
}

} // namespace

void TestDocumentOrder::cleanup()
{
    QLocale::setDefault(QLocale::system());
}

void TestDocumentOrder::sortedAsLocaleAwareCompare_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("paths"); // in the order the walk finds them
    QTest::addColumn<QStringList>("expected");

    const QStringList mixed{"zebra", "Apple", "apple", "Äpfel", "_under", "10 ten", "9 nine",
                            "Émile", "emu",   "b",     "a-b",   "a b",    "ab"};
    QTest::newRow("C: case, accents, digits, punctuation")
        << "C" << inFolder(mixed)
        << inFolder({"10 ten", "9 nine", "Apple", "_under", "a b", "a-b", "ab", "apple", "b", "emu",
                     "zebra", "Äpfel", "Émile"});
    QTest::newRow("German: case, accents, digits, punctuation")
        << "de_DE" << inFolder(mixed)
        << inFolder({"_under", "10 ten", "9 nine", "a b", "a-b", "ab", "Äpfel", "apple", "Apple",
                     "b", "Émile", "emu", "zebra"});
    // UTF-16 puts a character beyond the basic plane before U+FF21, code points after it.
    const QString face = QString::fromUtf8("\U0001F600");
    const QString wideA = QString::fromUtf8("\uFF21");
    QTest::newRow("C: beyond the basic plane")
        << "C" << inFolder({wideA, face}) << inFolder({face, wideA});
    QTest::newRow("German: beyond the basic plane")
        << "de_DE" << inFolder({wideA, face}) << inFolder({face, wideA});
    for (const char *locale : {"C", "de_DE"}) {
        QTest::addRow("%s: equal names keep the walk's order", locale)
            << locale << QStringList{"/docs/x.tpz", "/docs/b/x.puz", "/docs/w.puz", "/docs/a/x.puz"}
            << QStringList{"/docs/w.puz", "/docs/x.tpz", "/docs/b/x.puz", "/docs/a/x.puz"};
        QTest::addRow("%s: none", locale) << locale << QStringList() << QStringList();
    }
}

void TestDocumentOrder::sortedAsLocaleAwareCompare()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, paths);
    QFETCH(QStringList, expected);
    QLocale::setDefault(QLocale(locale));

    const QStringList sorted = files(sortedByName(links(paths)));
    QCOMPARE(sorted, expected);

    // The order the list has always had: names stable-sorted by the locale's comparison.
    QList<DocLnk> reference = links(paths);
    std::stable_sort(reference.begin(), reference.end(), [](const DocLnk &a, const DocLnk &b) {
        return QString::localeAwareCompare(a.name(), b.name()) < 0;
    });
    QCOMPARE(sorted, files(reference));
}

QTEST_GUILESS_MAIN(TestDocumentOrder)
#include "tst_documentorder.moc"
