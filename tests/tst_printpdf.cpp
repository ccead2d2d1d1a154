// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/boardfixture.h"
#include "support/fixtures.h"
#include "support/modal.h"
#include "support/program.h"
#include "platform/progressstore.h"
#include "puzzle/grid.h"
#include "puzzle/readers.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString sampleDir = QStringLiteral(KVADREL_SOURCE_DIR "/puzzles");

// The result of one run of the program. An exit code of -1 means that it did not end normally, so
// it matches neither an expected success (0) nor an expected refusal (1).
struct Run
{
    int exitCode = -1;
    QByteArray err;
};

// Runs the built program as a process of its own and waits for its end. The default environment is
// read anew at each call, so variables the test process has changed by then are passed on.
Run program(const QStringList &arguments,
            const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(KVADREL_PROGRAM), arguments);
    Run run;
    // waitForFinished() is also false when the program could not be started. After a timeout the
    // destructor of the QProcess kills what is still running.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = process.exitCode();
    run.err = process.readAllStandardError();
    return run;
}

QString tool(const char *name)
{
    return QStandardPaths::findExecutable(QString::fromLatin1(name));
}

// A macro and not a function, because QSKIP returns from the function it stands in: inside a
// helper it would leave the helper and the test would go on.
#define REQUIRE_POPPLER()                                                                          \
    if (tool("pdftotext").isEmpty() || tool("pdftoppm").isEmpty() || tool("pdfinfo").isEmpty())    \
        QSKIP("poppler-utils (pdftotext, pdftoppm, pdfinfo) are not installed");

// The standard output of a helper tool. A failure is not reported here but shows as empty output,
// which gives a page count of 0 or a missing text in the callers.
QByteArray output(const QString &command, const QStringList &arguments)
{
    QProcess process;
    process.start(tool(command.toLatin1().constData()), arguments);
    process.waitForFinished(60000);
    return process.readAllStandardOutput();
}

int pageCount(const QString &pdf)
{
    // Matches a line such as "Pages:   2". With no match the captured text is empty and toInt()
    // gives 0, which no test expects.
    const QRegularExpression pages(QStringLiteral("Pages:\\s+(\\d+)"));
    return pages.match(QString::fromUtf8(output(QStringLiteral("pdfinfo"), {pdf})))
        .captured(1)
        .toInt();
}

// The text of the pages in the order it is set, every run of white space made one space.
QString pdfText(const QString &pdf, int page = 0)
{
    QStringList arguments{QStringLiteral("-raw")};
    // Pages count from 1, so 0 stands for the whole document. For a single page the first and the
    // last page are set to the same number.
    if (page > 0)
        arguments << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l")
                  << QString::number(page);
    // The "-" sends the text to standard output, where output() picks it up.
    arguments << pdf << QStringLiteral("-");
    return QString::fromUtf8(output(QStringLiteral("pdftotext"), arguments)).simplified();
}

// The texts, found one after the other; the first one missing, or an empty string.
QString missingInOrder(const QString &text, const QStringList &expected)
{
    // The search goes on behind the previous find, so order and repetition both count. In "A B A"
    // the parts A, A are found at 0 and 4, but B, A, B returns the second B.
    qsizetype at = 0;
    for (const QString &part : expected) {
        // The part is simplified like the page text, so a clue broken over several lines still
        // matches. An empty part, such as a blank author, is found at once and moves nothing.
        const qsizetype found = text.indexOf(part.simplified(), at);
        if (found < 0)
            return part;
        at = found + part.simplified().size();
    }
    return {};
}

// Renders one page at 100 dots per inch. With -singlefile the name is page.png whatever the page
// number, so a later call in the same folder replaces the file, while images already returned stay
// in memory.
QImage renderPage(const QString &pdf, int page, const QString &folder)
{
    const QString stem = QDir(folder).filePath(QStringLiteral("page"));
    output(QStringLiteral("pdftoppm"),
           {QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-f"),
            QString::number(page), QStringLiteral("-l"), QString::number(page),
            QStringLiteral("-singlefile"), QStringLiteral("-png"), pdf, stem});
    return QImage(stem + QStringLiteral(".png")).convertToFormat(QImage::Format_Grayscale8);
}

// What a rendered grid shows: for each square, '#' for a block, 'x' for a square with ink in
// its letter area, '-' for an empty one. The grid is found by its lines, the only long dark
// runs on a page.
struct Rendered
{
    QStringList rows;
    QRect rect;
};

// Finds the outer lines of the grid, divides the area between them evenly and classifies each
// square by sampling its pixels. The caller gives the number of squares; it is not detected.
Rendered readGrid(const QImage &image, int width, int height)
{
    // The limit is high so that thin lines smoothed to grey still count as dark. Grey clue squares
    // must stay lighter than 200, which printsArrowWordsWithTheirClues() checks, or their fill
    // would pass for a line.
    auto dark = [&image](int x, int y) { return qGray(image.pixel(x, y)) < 200; };
    int top = -1, bottom = -1, left = -1, right = -1;
    for (int y = 0; y < image.height(); ++y) {
        int run = 0;
        for (int x = 0; x < image.width(); ++x) {
            run = dark(x, y) ? run + 1 : 0;
            // On a page 850 pixels wide a run has to be longer than 170 pixels, far more than the
            // strokes of text give.
            if (run > image.width() / 5) {
                if (top < 0) {
                    top = y;
                    // The run passed the limit somewhere in the middle of the line, so its right
                    // end is still to be found; from there the line is followed back to its left
                    // end.
                    right = x;
                    while (right + 1 < image.width() && dark(right + 1, y))
                        ++right;
                    left = right;
                    while (left > 0 && dark(left - 1, y))
                        --left;
                }
                // Each later row with a long run moves the bottom down, so the last one stays: the
                // lower outline. One run is enough, hence the break.
                bottom = y;
                break;
            }
        }
    }
    Rendered rendered;
    // No long line, or no image at all: the rows are empty and the rectangle is null, which the
    // callers' comparisons do not accept.
    if (top < 0)
        return rendered;
    rendered.rect = QRect(QPoint(left, top), QPoint(right, bottom));
    // Measured from line to line: with left 100, right 600 and 5 squares, w is 100 and the centre
    // of square 2 lies at x = 100 + 2.5 * 100 = 350.
    const qreal w = qreal(right - left) / width;
    const qreal h = qreal(bottom - top) / height;
    for (int r = 0; r < height; ++r) {
        QString row;
        for (int c = 0; c < width; ++c) {
            const int cx = int(left + (c + 0.5) * w);
            const int cy = int(top + (r + 0.5) * h);
            // A letter's stroke may cross the centre, so a second point a quarter of a square to
            // the left has to be nearly black too: x = 350 and 325 for a square 100 pixels wide.
            if (qGray(image.pixel(cx, cy)) < 60 && qGray(image.pixel(cx - int(w / 4), cy)) < 60) {
                row += u'#';
                continue;
            }
            int ink = 0;
            // In a square of 100 pixels this covers rows 45 to 84 and columns 25 to 74. That keeps
            // clear of the outlines and of a number printed in the upper part, which would
            // otherwise count as a letter.
            for (int y = int(top + (r + 0.45) * h); y < int(top + (r + 0.85) * h); ++y) {
                for (int x = int(left + (c + 0.25) * w); x < int(left + (c + 0.75) * w); ++x)
                    ink += qGray(image.pixel(x, y)) < 128;
            }
            // Up to three dark pixels are taken as stray marks of the rendering, not as a letter.
            row += ink > 3 ? u'x' : u'-';
        }
        rendered.rows << row;
    }
    return rendered;
}

// The rows of a grid as readGrid sees them: blocks, and squares with or without a letter.
QStringList expectedRows(const Grid &grid, bool letters)
{
    QStringList rows;
    for (int y = 0; y < grid.height; ++y) {
        QString row;
        for (int x = 0; x < grid.width; ++x) {
            const Cell &square = grid.cell(x, y);
            // Blocks are decided first; without `letters` an entry is ignored and the square is
            // expected to be empty.
            row += square.solution == u' ' ? u'#' : letters && square.entry != u' ' ? u'x' : u'-';
        }
        rows << row;
    }
    return rows;
}

// Ends the whole test program when the puzzle cannot be read: QVERIFY returns without a value and
// so cannot be used in a function that returns a Grid.
Grid readGridFile(const QString &path)
{
    QFile file(path);
    Grid grid;
    if (!file.open(QIODevice::ReadOnly) ||
        readPuzzle(file.readAll(), readerFor(path), grid) != LoadError::None)
        qFatal("puzzle not read");
    return grid;
}

// Title, author, the headings and every clue as "number clue", in reading order.
QStringList newspaperOrder(const Grid &grid)
{
    const QStringList info = grid.info.split(u'\n');
    // value() gives an empty string for a line the info does not have, so a puzzle without an
    // author does not break the list.
    QStringList texts{info.value(0), info.value(1)};
    // The words of a grid are mixed, such as 1 Across, 1 Down, 2 Down, while a newspaper sets all
    // across clues before the down ones; hence two passes over the same list.
    for (const bool across : {true, false}) {
        texts << (across ? QStringLiteral("Across") : QStringLiteral("Down"));
        for (int word = 0; word < grid.numWords; ++word) {
            // The clue is put in by the last arg() call, so a "%1" inside a clue is left as it is.
            if (grid.words.at(word).across == across)
                texts
                    << QStringLiteral("%1 %2").arg(grid.words.at(word).number).arg(grid.clue(word));
        }
    }
    return texts;
}

} // namespace

// Most checks go from end to end: a PDF is printed, then its page count, text and rendered squares
// are read back with the poppler tools. The dialog test prints from a board inside this process;
// the others start the program itself.
class TestPrintPdf : public QObject
{
    Q_OBJECT
private slots:
    // QTest calls this before each data row as well, not just once for each test function.
    void init() { isolateSettings(); }
    void setsPuzzlesAsNewspapers_data();
    void setsPuzzlesAsNewspapers();
    void printsArrowWordsWithTheirClues();
    void fillsWhatIsAsked_data();
    void fillsWhatIsAsked();
    void continuesLongListsAndScalesWideGrids();
    void paperFollowsTheLocale_data();
    void paperFollowsTheLocale();
    void refusesWithoutWriting_data();
    void refusesWithoutWriting();
    void neverHandsOverToARunningWindow();
    void printsThroughTheDialog();
};

void TestPrintPdf::setsPuzzlesAsNewspapers_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("classic 15 x 15") << sampleDir + QStringLiteral("/classic.puz");
    QTest::newRow("starter 5 x 5") << sampleDir + QStringLiteral("/starter.puz");
    const QDir shared(QStringLiteral(KVADREL_SHARED_PUZZLES));
    for (const char *name :
         {"nyt_nov0596.puz", "Feb0308_oddnumbering.puz", "nyt_rebus_with_notes_and_shape.puz"}) {
        QTest::newRow(name) << shared.filePath(QString::fromLatin1(name));
    }
}

void TestPrintPdf::setsPuzzlesAsNewspapers()
{
    REQUIRE_POPPLER();
    QFETCH(QString, path);
    // Skips this data row alone; the sample puzzles of the project are still checked.
    if (!QFile::exists(path))
        QSKIP("the published puzzles (../shared/puzzles/real) are not beside the project");
    const QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("out.pdf"));
    const Run run = program({QStringLiteral("--print-pdf"), pdf, path});
    QCOMPARE(run.exitCode, 0);
    // Up to 21 x 21 with all its clues: one page.
    QCOMPARE(pageCount(pdf), 1);
    const Grid grid = readGridFile(path);
    // An empty string means that all texts were found in order. Otherwise the failure message
    // shows the first one that was not.
    QCOMPARE(missingInOrder(pdfText(pdf), newspaperOrder(grid)), QString());
    const Rendered rendered = readGrid(renderPage(pdf, 1, dir.path()), grid.width, grid.height);
    QCOMPARE(rendered.rows, expectedRows(grid, false));
}

void TestPrintPdf::printsArrowWordsWithTheirClues()
{
    REQUIRE_POPPLER();
    const QTemporaryDir dir;
    const QString path = sampleDir + QStringLiteral("/first-arrows.tpz");
    const QString pdf = dir.filePath(QStringLiteral("out.pdf"));
    QCOMPARE(program({QStringLiteral("--print-pdf"), pdf, path}).exitCode, 0);
    QCOMPARE(pageCount(pdf), 1);
    const Grid grid = readGridFile(path);
    const QString text = pdfText(pdf);
    // Just the presence of each clue is checked here, not the order, unlike the across and down
    // lists of the newspaper layout.
    for (int word = 0; word < grid.numWords; ++word)
        QVERIFY2(text.contains(grid.clue(word).simplified()), qPrintable(grid.clue(word)));
    QVERIFY(!text.contains(QStringLiteral("Across")) && !text.contains(QStringLiteral("Down")));
    // The title and the author stand on separate lines or apart on the page; pdfText() joins them
    // with one space.
    QVERIFY(text.startsWith(QStringLiteral("First Arrows Kvadrel")));
    // The clue squares are grey, and hold text; the answers' squares are white and empty.
    const QImage page = renderPage(pdf, 1, dir.path());
    const Rendered rendered = readGrid(page, grid.width, grid.height);
    // Has to hold before the squares are measured: with no grid found the width would be 0 and the
    // samples below would mean nothing.
    QVERIFY(!rendered.rect.isEmpty());
    // Used for both directions, as the squares are as high as they are wide.
    const qreal w = rendered.rect.width() / qreal(grid.width);
    for (int y = 0; y < grid.height; ++y) {
        for (int x = 0; x < grid.width; ++x) {
            // The corners: arrows sit in the middle of a side, text in the middle.
            int grey = 0;
            for (const qreal dx : {0.06, 0.94}) {
                for (const qreal dy : {0.06, 0.94}) {
                    // The lightest of the four corners counts, so a line or a bit of ink under one
                    // sample does not make a white square look grey.
                    grey = qMax(grey, qGray(page.pixel(int(rendered.rect.left() + (x + dx) * w),
                                                       int(rendered.rect.top() + (y + dy) * w))));
                }
            }
            const bool open = grid.cell(x, y).solution != u' ';
            // White is above 240 and a clue square lies between 200 and 240, so neither a black
            // block nor an unfilled clue square passes.
            QVERIFY2(open ? grey > 240 : (grey > 200 && grey < 240),
                     qPrintable(QStringLiteral("%1,%2: %3").arg(x).arg(y).arg(grey)));
        }
    }
}

void TestPrintPdf::fillsWhatIsAsked_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<QStringList>("shown"); // the player rows the pages must show
    QTest::addColumn<int>("pages");

    // In these rows '.' is a block, '-' an empty square and a letter a filled one. They equal the
    // player rows put into the file by the test.
    const QStringList fileFill{QStringLiteral("C--.."), QStringLiteral("A----"),
                               QStringLiteral("-----"), QStringLiteral("..---")};
    const QStringList none{QStringLiteral("---.."), QStringLiteral("-----"),
                           QStringLiteral("-----"), QStringLiteral("..---")};
    // The saved string read in rows of five: characters 6 to 9 are RENA in the second row, 18 and
    // 19 are LK in the last. The C and A of the file are gone, so saved progress replaces the
    // file's own letters and is not merged with them.
    const QStringList savedFill{QStringLiteral("---.."), QStringLiteral("-RENA"),
                                QStringLiteral("-----"), QStringLiteral("..-LK")};
    const QString letters = QStringLiteral("--with-letters");
    // Progress is stored for this row too, to show that letters stay off the page unless asked
    // for.
    QTest::newRow("plain: empty squares") << QStringList() << true << none << 1;
    QTest::newRow("letters: the file's own") << QStringList{letters} << false << fileFill << 1;
    QTest::newRow("letters: the saved progress") << QStringList{letters} << true << savedFill << 1;
    QTest::newRow("solution: a key after the empty grid")
        << QStringList{QStringLiteral("--with-solution")} << true << none << 2;
}

void TestPrintPdf::fillsWhatIsAsked()
{
    REQUIRE_POPPLER();
    QFETCH(QStringList, options);
    QFETCH(bool, saved);
    QFETCH(QStringList, shown);
    QFETCH(int, pages);

    const QStringList rows{QStringLiteral("CAT.."), QStringLiteral("ARENA"),
                           QStringLiteral("BOXED"), QStringLiteral("..ELK")};
    PuzSource source = puzFromRows(rows);
    source.playerRows = {QStringLiteral("C--.."), QStringLiteral("A----"), QStringLiteral("-----"),
                         QStringLiteral("..---")};
    const QTemporaryDir dir;
    const QString path = writeFixture(dir, QStringLiteral("filled.puz"), writePuz(source));
    // Stored under the base name of the puzzle file, and before the program starts, which has to
    // find it there.
    if (saved) {
        QVERIFY(
            storeProgress({QStringLiteral("filled"), QStringLiteral("......RENA........LK,0")}));
    }
    const QString pdf = dir.filePath(QStringLiteral("out.pdf"));
    QCOMPARE(program(QStringList{QStringLiteral("--print-pdf"), pdf, path} + options).exitCode, 0);
    QCOMPARE(pageCount(pdf), pages);

    // Needed just for the width and height that readGrid() divides the page by.
    const Grid grid = gridFromSource(source);
    // Rows as readGrid sees a page: 'x' a square with a letter, '#' a block.
    const auto inked = [](const QStringList &letters) {
        QStringList seen;
        // The row is copied first because replace() changes a string in place. "..-LK" becomes
        // "##-xx".
        for (const QString &row : letters)
            seen << QString(row)
                        .replace(QRegularExpression(QStringLiteral("[A-Z]")), QStringLiteral("x"))
                        .replace(u'.', u'#');
        return seen;
    };
    QCOMPARE(readGrid(renderPage(pdf, 1, dir.path()), grid.width, grid.height).rows, inked(shown));
    if (pages == 2) {
        // The key has ink in each open square: the solution row "CAT.." is expected as "xxx##".
        QCOMPARE(readGrid(renderPage(pdf, 2, dir.path()), grid.width, grid.height).rows,
                 inked(rows));
        QVERIFY(pdfText(pdf, 2).contains(QStringLiteral("Solution")));
    }
}

void TestPrintPdf::continuesLongListsAndScalesWideGrids()
{
    REQUIRE_POPPLER();
    // 60 open squares a row: wider than a page at the smallest squares, with long clues.
    const QString row(60, u'A');
    const QStringList rows(30, row);
    // With no blocks there are 30 across and 60 down words, so 90 long clues have to be set.
    PuzSource source = puzFromRows(rows);
    // The number makes each clue unique, so that missingInOrder() would notice one that was lost
    // or moved where the lists go on to the next page.
    for (int i = 0; i < source.clues.size(); ++i)
        source.clues[i] = QStringLiteral("Clue %1 goes on and on so that the lists need more "
                                         "than the first page of the puzzle")
                              .arg(i + 1);
    const QTemporaryDir dir;
    const QString path = writeFixture(dir, QStringLiteral("wide.puz"), writePuz(source));
    const QString pdf = dir.filePath(QStringLiteral("out.pdf"));
    QCOMPARE(program({QStringLiteral("--print-pdf"), pdf, path}).exitCode, 0);
    QVERIFY(pageCount(pdf) > 1);
    const Grid grid = gridFromSource(source);
    QCOMPARE(missingInOrder(pdfText(pdf), newspaperOrder(grid)), QString());
    const QImage page = renderPage(pdf, 1, dir.path());
    const Rendered rendered = readGrid(page, grid.width, grid.height);
    // Even scaled down, the grid must be complete on the first page, with every square readable as
    // empty.
    QCOMPARE(rendered.rows, expectedRows(grid, false));
    // Scaled to the page's width between its margins.
    QVERIFY2(rendered.rect.width() > page.width() * 0.8,
             qPrintable(QString::number(rendered.rect.width())));
    QVERIFY(rendered.rect.right() < page.width());
}

void TestPrintPdf::paperFollowsTheLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("size");
    // Sizes in points, 72 to the inch, as pdfinfo prints them: Letter is 8.5 x 11 inches, so 612 x
    // 792. A4 is 210 x 297 mm, which rounds to 595 x 842.
    QTest::newRow("en_US: Letter") << QStringLiteral("en_US.UTF-8") << QStringLiteral("612 x 792");
    QTest::newRow("en_GB: A4") << QStringLiteral("en_GB.UTF-8") << QStringLiteral("595 x 842");
    QTest::newRow("de_DE: A4") << QStringLiteral("de_DE.UTF-8") << QStringLiteral("595 x 842");
}

void TestPrintPdf::paperFollowsTheLocale()
{
    REQUIRE_POPPLER();
    QFETCH(QString, locale);
    QFETCH(QString, size);
    // Also without any display to talk to.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // LC_ALL takes precedence over LANG and the other LC_ variables, so the locale of the machine
    // running the test has no say.
    env.insert(QStringLiteral("LC_ALL"), locale);
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // A platform chosen for the test run must not be handed down, or the program would not have to
    // cope without a display by itself.
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    const QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("out.pdf"));
    QCOMPARE(
        program({QStringLiteral("--print-pdf"), pdf, sampleDir + QStringLiteral("/starter.puz")},
                env)
            .exitCode,
        0);
    QVERIFY(QString::fromUtf8(output(QStringLiteral("pdfinfo"), {pdf})).contains(size));
}

void TestPrintPdf::refusesWithoutWriting_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("message");

    // Used twice: with the solution asked for, the lock is the reason to refuse; without it, the
    // clash of the two paths is.
    PuzSource locked = puzFromRows({QStringLiteral("CAT"), QStringLiteral("ORE")});
    locked.lockKey = 1234;
    QTest::newRow("locked, with the solution")
        << QStringLiteral("locked.puz") << writePuz(locked)
        << QStringList{QStringLiteral("--with-solution")}
        << QStringLiteral("The solution of locked is locked");
    QTest::newRow("not a puzzle") << QStringLiteral("broken.puz") << QByteArray("not a crossword")
                                  << QStringList() << QStringLiteral("broken");
    QTest::newRow("no reader") << QStringLiteral("notes.txt") << QByteArray("text") << QStringList()
                               << QStringLiteral("Could not load puzzle");
    // The fixture gets the very name the test uses for OUT, so both arguments are the same path.
    QTest::newRow("OUT is FILE") << QStringLiteral("out.pdf") << writePuz(locked) << QStringList()
                                 << QStringLiteral("would replace the puzzle");
    // The empty name makes the test leave the FILE argument out altogether.
    QTest::newRow("no file") << QString() << QByteArray() << QStringList()
                             << QStringLiteral("--print-pdf needs one puzzle FILE");
}

void TestPrintPdf::refusesWithoutWriting()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, options);
    QFETCH(QString, message);
    const QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("out.pdf"));
    QStringList arguments{QStringLiteral("--print-pdf"), pdf};
    if (!fileName.isEmpty())
        arguments << writeFixture(dir, fileName, bytes);
    const Run run = program(arguments + options);
    // Exactly 1: a crash or a timeout gives -1 and must not pass for a refusal.
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(QString::fromLocal8Bit(run.err).contains(message), run.err.constData());
    if (fileName == QLatin1String("out.pdf")) {
        // The puzzle named as OUT: still the puzzle.
        QCOMPARE(QFile(pdf).size(), qint64(bytes.size()));
        // The checks below expect no file at this path at first, but here the puzzle itself lies
        // there.
        return;
    }
    QVERIFY(!QFile::exists(pdf));

    // A file already there stays as it was.
    QFile earlier(pdf);
    QVERIFY(earlier.open(QIODevice::WriteOnly));
    earlier.write("earlier");
    // Closed before the second run, so that the text is on disk when the program starts.
    earlier.close();
    // Refused again, now with a file in the way. Opening OUT for writing before the puzzle has
    // been accepted would empty that file.
    QCOMPARE(program(arguments + options).exitCode, 1);
    QVERIFY(earlier.open(QIODevice::ReadOnly));
    QCOMPARE(earlier.readAll(), QByteArray("earlier"));
}

void TestPrintPdf::neverHandsOverToARunningWindow()
{
    REQUIRE_POPPLER();
    const QTemporaryDir dir;
    const QString puzzle = sampleDir + QStringLiteral("/starter.puz");
    // Declared after the folder, so it is destroyed first and the folder outlives it.
    Program window(dir.path(), puzzle);
    // Without this wait the second program could start before the first can be found, and the test
    // would prove nothing.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(dir.filePath(QStringLiteral("kvadrel-instance"))),
                             30000);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The same runtime folder as the entry waited for above, so the second program is in a
    // position to find the open window.
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.path());
    const QString pdf = dir.filePath(QStringLiteral("out.pdf"));
    QCOMPARE(program({QStringLiteral("--print-pdf"), pdf, puzzle}, env).exitCode, 0);
    QCOMPARE(pageCount(pdf), 1);
    // Printing beside the window must not end it either.
    QCOMPARE(window.process.state(), QProcess::Running);
}

void TestPrintPdf::printsThroughTheDialog()
{
    REQUIRE_POPPLER();
    ShownBoard shown;
    QVERIFY(shown.loadRows({QStringLiteral("CAT.."), QStringLiteral("ARENA"),
                            QStringLiteral("BOXED"), QStringLiteral("..ELK")},
                           QStringLiteral("Small")));
    changeEntries(shown.board, [](Grid &grid) { grid.cell(1, 1).setEntry(u'R'); });
    const QString pdf = shown.dir.filePath(QStringLiteral("printed.pdf"));
    // print() does not return until its dialog has been answered, so the answer is given in a
    // callback that receives the open dialog.
    const SeenModal dialog = runAnsweringModal([&shown] { shown.board.print(); }, [&](QWidget *w) {
        // The cast gives null for a widget of another kind, which is then left alone.
        auto *print = qobject_cast<QPrintDialog *>(w);
        if (!print)
            return;
        // As the dialog leaves its printer after "Print to File (PDF)": its own fields are
        // the toolkit's business.
        QVERIFY(!print->accessibleName().isEmpty());
        print->printer()->setOutputFormat(QPrinter::PdfFormat);
        print->printer()->setOutputFileName(pdf);
        // Ends the dialog as accepted, after the format and the file name are set, since print()
        // goes on with this printer.
        print->done(QDialog::Accepted);
    });
    // If no dialog had appeared, the callback would not have run and its checks would have been
    // passed over in silence.
    QVERIFY(dialog.seen);
    QCOMPARE(pageCount(pdf), 1);
    QVERIFY(pdfText(pdf).startsWith(QStringLiteral("Title Author Notice")));
    // The letters entered so far are printed.
    const Rendered rendered = readGrid(renderPage(pdf, 1, shown.dir.path()), 5, 4);
    // The R entered at (1, 1) is the one 'x'. Here the board's letters are printed without any
    // option, unlike on the command line.
    QCOMPARE(rendered.rows, QStringList({QStringLiteral("---##"), QStringLiteral("-x---"),
                                         QStringLiteral("-----"), QStringLiteral("##---")}));
}

// A full QApplication is needed, because one test shows a board and a print dialog.
QTEST_MAIN(TestPrintPdf)
#include "tst_printpdf.moc"
