// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the seed corpora: kvadrel-fuzz-seeds DIR fills DIR/<target>/ with small valid
// and nearly valid inputs, so the fuzzers start from the formats' real shapes.
#include "puzzle/grid.h"
#include "puzzle/puzwriter.h"
#include "puzzle/readers.h"
#include "tools/formatwriters.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>

#include <cstdio>

namespace {

// Each seed function builds its inputs in memory and passes them to write(), one file per call, in
// the folder of one target. The .puz seeds are PuzSource descriptions run through writePuz. The
// ipuz, jpz and xd seeds mostly start from such a source too, read back into a Grid and then given
// to that format's writer, so they depend on writePuz and readPuz as well. The remaining seeds are
// spelled out as bytes. A write that fails clears this flag and the run goes on; main() turns the
// flag into the exit status.
bool ok = true;

void write(const QString &dir, const QString &name, const QByteArray &bytes)
{
    // The result is not looked at: without the folder, the open below fails and reports it.
    QDir().mkpath(dir);
    QFile file(dir + u'/' + name);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
        ok = false;
    }
}

PuzSource puzzle(const QStringList &rows)
{
    PuzSource source;
    source.rows = rows;
    source.title = QStringLiteral("Seed");
    source.author = QStringLiteral("Kvadrel");
    source.notice = QStringLiteral("Public domain");
    // Made from the rows, so a caller that replaces clues[0] or clues[1] needs rows that yield
    // that many.
    source.clues = numberedClues(rows);
    return source;
}

void puzSeeds(const QString &dir)
{
    write(dir, "open3x3.puz", writePuz(puzzle({"CAT", "ORE", "WET"})));
    write(dir, "centre3x3.puz", writePuz(puzzle({"CAT", "O.E", "WET"})));

    PuzSource latin = puzzle({"Ä.ßOx", "Béte.", ".a.b.", "ÖLzÜC", "x.y.z"});
    latin.clues[0] = QStringLiteral("   leading spaces");
    latin.clues[1] = QStringLiteral("trailing   ");
    // The length is given because the bytes hold zeros: without it the array would end after
    // "notes", 5 bytes instead of 12.
    latin.trailer = QByteArray("notes\0GEXT\x02\0", 12);
    write(dir, "latin5x5.puz", writePuz(latin));

    PuzSource moreClues = puzzle({"AB", "CD"});
    // A 2x2 open grid has four entries, two across and two down, so nine is too many.
    moreClues.clueCountOverride = 9;
    write(dir, "moreclues.puz", writePuz(moreClues));
    PuzSource fewerClues = puzzle({"ABC", "D.E", "FGH"});
    // Too few this time: ABC, FGH, ADF and CEH make four entries.
    fewerClues.clueCountOverride = 2;
    write(dir, "fewerclues.puz", writePuz(fewerClues));

    QByteArray cut = writePuz(puzzle({"AB", "CD"}));
    cut.chop(9); // the last clues lose their text and zero bytes
    write(dir, "cutstrings.puz", cut);

    // Thirteen rows of thirteen squares, the blocks in half-turn symmetry: row 0, column 4 answers
    // row 12, column 8. The letters just run through the alphabet, so an edit need only keep the
    // row lengths.
    const QStringList rows13 = {"ABCD.EFGH.IJK", "LMNO.PQRS.TUV", "WXYZABC.DEFGH", "...IJK.LMN...",
                                "OPQRS.TUVWXYZ", "ABC.DEFGH.IJK", "LMNOP...QRSTU", "VWX.YZABC.DEF",
                                "GHIJKLM.NOPQR", "...STU.VWX...", "YZABC.DEFGHIJ", "KLM.NOPQ.RSTU",
                                "VWX.YZAB.CDEF"};
    write(dir, "grid13.puz", writePuz(puzzle(rows13)));

    PuzSource extras = puzzle({"CAT.", "ORES", "WETS"});
    extras.notes = QStringLiteral("See the notepad");
    // Squares count from 0 along the rows, four to a row: 5 is the R of ORES. The second number is
    // the key in rebusTable, so that R stands for ROSE and square 0, the C, for CAR.
    extras.rebusMap = {{0, 0}, {5, 12}};
    extras.rebusTable = {{0, QStringLiteral("CAR")}, {12, QStringLiteral("ROSE")}};
    extras.rebusFill = {{0, QStringLiteral("CAR")}, {6, QStringLiteral("EX")}};
    extras.playerRows = QStringList{"C-T.", "-R--", "W--S"};
    extras.circled = {1, 9};
    write(dir, "sections.puz", writePuz(extras));

    PuzSource locked = puzzle({"CAT.", "ORES", "WETS"});
    locked.lockKey = 1234;
    write(dir, "locked.puz", writePuz(locked));

    PuzSource diagramless = puzzle({"AB:C", "D:EF", "GHI:", ":J:K"});
    diagramless.puzzleType = 0x0401;
    diagramless.leading = QByteArray("diagramless.puz\r\n");
    write(dir, "diagramless.puz", writePuz(diagramless));

    PuzSource utf8 = puzzle({"AB", "C."});
    utf8.version = QByteArrayLiteral("2.0");
    utf8.utf8Text = true;
    utf8.title = QStringLiteral("Beyonc\u00e9 \u00a9 \u201cquoted\u201d");
    write(dir, "utf8.puz", writePuz(utf8));

    PuzSource cp1252 = puzzle({"AB", "C."});
    // These code points are control characters in Unicode, but as single bytes 0x93, 0x94 and 0x96
    // are curly quotes and a dash in Windows-1252, and 0x81 is unassigned there.
    cp1252.clues[0] = QStringLiteral("\u0093Quoted\u0094 \u0096 \u0081");
    write(dir, "windows1252.puz", writePuz(cp1252));
}

void tpzSeeds(const QString &dir)
{
    // The position is the clue's square; the second letter says on which side of it the answer
    // starts, the first which way it runs. RAT starts below 0,0 and runs right, BAD starts to its
    // right and runs down, so they cross on the A at 1,1.
    write(dir, "tiny.tpz", "# Tiny\n3,3\n0,0/ES/RAT=Rodent\n0,0/SE/BAD=Not good\n");
    write(dir, "directions.tpz",
          "#  Every direction \r\n"
          "5,5 trailing text\r\n"
          "0,0/EE/ABCD=Across from the right // second clue\r\n"
          "0,0/SS/AEFG=Down from below\r\n"
          "#\r\n"
          "1,4/EN/HIJ=Across from above\r\n"
          "4,1/SW/KLJM=Down from the left\r\n"
          "1,0/ES/N/K=Clue with = and / inside\r\n"
          "0,4/SE/ =Space answer\r\n");
    // All three answers lie on row 1: ABCD from column 0, BC and BCD both from column 1, with the
    // same letters wherever they overlap.
    write(dir, "overlap.tpz",
          "4,2\n"
          "0,0/ES/ABCD=Long\n"
          "1,0/ES/BC=Inner, same direction\n"
          "# comment between entries\n"
          "0,1/EE/BCD=Starts one square later\n"
          "# comment at the end\n");
    // Latin-1 bytes, not valid UTF-8. The first answer has seven characters, its space and slash
    // included, and fills 0,1 to 6,1; the "b" entry below 6,0 therefore meets its last letter.
    write(dir, "latin.tpz",
          QByteArray("# \xc4rger mit \xdf\n8,3\n0,0/ES/\xc4\xd6\xdc a/b=Umlaute \xe9t\xe9\n"
                     " 6, 0/SS/b=Spaces before numbers\n+7,-0/SS/bX=Signed numbers\n"));
    write(dir, "empty.tpz", "# no entries at all\n255,255\n");
}

// The fuzz_progress input: width - 1, height - 1, the solution bytes, the progress string.
QByteArray progressInput(int width, int height, const QByteArray &solution, const QString &state)
{
    // The solution must be width * height bytes, one per square, as nothing here checks it. A 3 by
    // 2 grid begins with the bytes 2 and 1; storing one less lets a byte reach 256.
    QByteArray bytes;
    bytes += char(width - 1);
    bytes += char(height - 1);
    return bytes + solution + state.toUtf8();
}

void progressSeeds(const QString &dir)
{
    // A dot in the state covers a block as well as an unfilled square: against KAT.AX, squares 1
    // and 5 are unfilled and 3 is the block.
    write(dir, "example.bin", progressInput(3, 2, "KAT.AX", "K.T.A.,3"));
    write(dir, "square.bin",
          progressInput(5, 5, "ABCDEFGHIJKLMNOPQRSTUVWXY", "AB.DE.GH.JKLMNO.QRSTUVW.Y,12"));
    write(dir, "unicode.bin", progressInput(2, 2, "\xc4\xdf..", "Äß..,1"));
    // Eight squares, but only six characters of state.
    write(dir, "misfit.bin", progressInput(4, 2, "ABCDEFGH", "ABCDEF,0"));
    write(dir, "notanumber.bin", progressInput(1, 3, "A.B", "A.B,x7"));
    write(dir, "negative.bin", progressInput(2, 1, "..", "..,-1"));
    // The comma is itself an entry here, so the state's first comma is not the one before the
    // number.
    write(dir, "commaentry.bin", progressInput(3, 1, "A,B", "A,.,0"));
    write(dir, "rebus.bin", progressInput(3, 1, "ABC", "AS.,0;r1=STAR;r2=%C3%89T;key=1234"));
    write(dir, "marks.bin", progressInput(3, 2, "AB.DEF", "AX..E.,1;m=1:30,2:40,5:11;t=754"));
}

void settingsSeeds(const QString &dir)
{
    write(dir, "preferences.conf",
          "[Settings]\nHintTimeout=2000\nLongClickAction=1\nLongClickTimeout=300\n");
    // Quoted and bare values are mixed, since QSettings takes a bare comma as a list separator.
    // Once unescaped, State2 is two dots, a quote, an x, a backslash and ",1".
    write(dir, "saved.conf",
          "[Settings]\n"
          "LongClickAction=2\n"
          "Name0=Other\n"
          "Name1=Puzzle\n"
          "Name2=\"Quoted, with comma\"\n"
          "State0=\"AB..,0\"\n"
          "State1=K.T.A.,3\n"
          "State2=\"..\\\"x\\\\,1\"\n");
    // Slots 0 to 9, each with its own letter: slot 3 becomes Name3=P3 and State3=DDDDDD,3.
    QByteArray full = "[Settings]\n";
    for (int i = 0; i < 10; ++i) {
        full += "Name" + QByteArray::number(i) + "=P" + QByteArray::number(i) + "\n";
        full += "State" + QByteArray::number(i) + "=" + QByteArray(6, char('A' + i)) + "," +
                QByteArray::number(i) + "\n";
    }
    write(dir, "tenslots.conf", full);
    // Line endings are mixed on purpose. In QSettings' escaping "@@" stands for one "@", and "%32"
    // in a key is the digit 2, so that key is Name2.
    write(dir, "escapes.conf",
          "[General]\nx=1\n\n[Settings]\r\n"
          "Name0=@@Puzzle\r\n"
          "State0=\\x41\\x2e.\\t.\\0.,2\r\n"
          "Name1 = Puzzle ; comment\r\n"
          "State1 = ..., 0\r\n"
          "Name%32=odd key\r\n"
          "HintTimeout=@Variant(\\0\\0\\0\\x2\\0\\0\\x13\\x88)\r\n");
}

// The grid of a .puz written by the project's own writer, for the other formats' seeds.
Grid gridOf(const PuzSource &source)
{
    Grid grid;
    readPuzzle(writePuz(source), readPuz, grid);
    return grid;
}

// Three grids in each of the other formats: open, with a block, and with circles, a rebus,
// a shade, bars and a place without a square.
QList<Grid> formatGrids()
{
    PuzSource rich = puzzle({"CAT", "A.O", "BOP"});
    rich.circled = {0, 8};
    rich.rebusMap = {{2, 0}};
    rich.rebusTable = {{0, QStringLiteral("TEA")}};
    rich.notes = QStringLiteral("Notes & <i>more</i>");
    // A copy of the rich grid, changed after reading. Cells 0 and 1 get bars on the same shared
    // edge, and cell 4, the centre block, stops being a square.
    Grid styled = gridOf(rich);
    styled.cells[3].style = Shaded;
    styled.cells[0].style = BarRight;
    styled.cells[1].style = BarLeft;
    styled.cells[4].style = NoSquare;
    // The order sets the numbers in the file names, and callers rely on it: first() is the open
    // grid, last() the styled one.
    return {gridOf(puzzle({"CAT", "ORE", "WET"})), gridOf(puzzle({"CAT", "O.E", "WET"})),
            gridOf(rich), styled};
}

void ipuzSeeds(const QString &dir)
{
    const QList<Grid> grids = formatGrids();
    for (int i = 0; i < grids.size(); ++i)
        write(dir, QStringLiteral("grid%1.ipuz").arg(i), writeIpuz(grids.at(i)));
    write(dir, "wrapped.ipuz", "ipuz(" + writeIpuz(grids.first()) + ")");
    // Seventy arrays opened inside each other and none closed.
    write(dir, "nested.ipuz", "{\"kind\":[\"crossword\"],\"x\":" + QByteArray(70, '[') + "}");
}

void jpzSeeds(const QString &dir)
{
    const QList<Grid> grids = formatGrids();
    for (int i = 0; i < grids.size(); ++i)
        write(dir, QStringLiteral("grid%1.jpz").arg(i), writeJpz(grids.at(i)));
    write(dir, "zipped.jpz", zipSingle("puzzle.xml", writeJpz(grids.last())));
    write(dir, "doctype.jpz",
          "<?xml version=\"1.0\"?><!DOCTYPE x [<!ENTITY a \"a\">]><crossword-compiler>&a;"
          "</crossword-compiler>");
}

void xdSeeds(const QString &dir)
{
    const QList<Grid> grids = formatGrids();
    for (int i = 0; i < grids.size(); ++i)
        write(dir, QStringLiteral("grid%1.xd").arg(i), writeXd(grids.at(i)));
    // The grid has four entries, CAT, BOP, CAB and TOP, but only CAT gets a clue.
    write(dir, "sections.xd",
          "## Metadata\nTitle: T\n## Grid\nCAT\nA.O\nBOP\n## Clues\nA1. Feline ~ CAT\n"
          "## Notes\nfine\n");
}

} // namespace

int main(int argc, char **argv)
{
    // Checked before anything is written; status 2 keeps wrong usage apart from 1, a seed that
    // could not be written.
    if (argc != 2) {
        std::fprintf(stderr, "usage: kvadrel-fuzz-seeds DIR\n");
        return 2;
    }
    const QString root = QString::fromLocal8Bit(argv[1]);
    puzSeeds(root + QStringLiteral("/fuzz_puz"));
    tpzSeeds(root + QStringLiteral("/fuzz_tpz"));
    progressSeeds(root + QStringLiteral("/fuzz_progress"));
    settingsSeeds(root + QStringLiteral("/fuzz_settings"));
    ipuzSeeds(root + QStringLiteral("/fuzz_ipuz"));
    jpzSeeds(root + QStringLiteral("/fuzz_jpz"));
    xdSeeds(root + QStringLiteral("/fuzz_xd"));
    return ok ? 0 : 1;
}
