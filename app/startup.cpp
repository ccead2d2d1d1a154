// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/startup.h"

#include "puzzle/formats.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>

namespace {

// The argument as the system gave it. The file comes last, after any options, so the
// last argument that reads as it is the one.
QByteArray bytesOf(const QString &file, const QByteArrayList &arguments, const QStringList &texts)
{
    // Both lists share their indexes, so the decoded text finds the untouched bytes. Index 0 is
    // the program's name and -1 means not found; either way the text is encoded again instead.
    const qsizetype at = texts.lastIndexOf(file);
    return at > 0 ? arguments.at(at) : QFile::encodeName(file);
}

} // namespace

std::optional<QByteArray> documentArgument(const QByteArrayList &arguments)
{
    // In this form the path is taken whatever it looks like: after "-f", even "--help" is a file
    // name.
    if (arguments.size() == 3 && arguments.at(1) == "-f")
        return arguments.at(2);
    return std::nullopt;
}

// The first match decides: the exact "-f PATH", then a parse error, help, version and PDF output,
// and last a plain FILE. So --help wins over --print-pdf when both are given.
StartRequest parseCommandLine(const QByteArrayList &arguments)
{
    StartRequest request;
    if (const std::optional<QByteArray> path = documentArgument(arguments)) {
        request.document = path;
        return request;
    }
    QStringList texts;
    // One text for each argument, in the same order; bytesOf() relies on that to get back from a
    // text to its bytes.
    for (const QByteArray &argument : arguments)
        texts << QString::fromLocal8Bit(argument);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QCoreApplication::translate("Kvadrel", "Plays crosswords and arrow-word puzzles."));
    const QCommandLineOption helpOption = parser.addHelpOption();
    const QCommandLineOption versionOption = parser.addVersionOption();
    const QCommandLineOption fileOption(
        QStringLiteral("f"), QCoreApplication::translate("Kvadrel", "Opens the puzzle FILE."),
        QCoreApplication::translate("Kvadrel", "FILE"));
    parser.addOption(fileOption);
    // Endings "puz" and "tpz" would be shown as ".puz, .tpz": the first dot is added by hand, the
    // others come with the separator.
    parser.addPositionalArgument(
        QCoreApplication::translate("Kvadrel", "FILE"),
        QCoreApplication::translate("Kvadrel", "The puzzle to open (%1).")
            .arg(QStringLiteral(".") + puzzleEndings().join(QStringLiteral(", ."))),
        QCoreApplication::translate("Kvadrel", "[FILE]"));

    const QCommandLineOption pdfOption(
        QStringLiteral("print-pdf"),
        QCoreApplication::translate("Kvadrel",
                                    "Writes the puzzle FILE as a PDF file OUT, with no window."),
        QCoreApplication::translate("Kvadrel", "OUT"));
    const QCommandLineOption lettersOption(
        QStringLiteral("with-letters"),
        QCoreApplication::translate(
            "Kvadrel",
            "With --print-pdf: the saved progress (or the file's own letters) in the grid."));
    const QCommandLineOption solutionOption(
        QStringLiteral("with-solution"),
        QCoreApplication::translate(
            "Kvadrel", "With --print-pdf: a page with the solution after the puzzle."));
    parser.addOptions({pdfOption, lettersOption, solutionOption});

    // parse() reports an unknown option by returning false, where process() would end the program.
    // The run flag stays true, so the program still starts, with no document.
    if (!parser.parse(texts)) {
        request.warning = parser.errorText();
        return request;
    }
    // With Qt's own options: printed by the parser itself, which then ends the program.
    if (parser.isSet(QStringLiteral("help-all")))
        parser.process(texts);
    // The text is handed back for the caller to print, and the exit code stays 0.
    if (parser.isSet(helpOption)) {
        request.run = false;
        request.output = parser.helpText();
        return request;
    }
    if (parser.isSet(versionOption)) {
        request.run = false;
        request.output = QStringLiteral("Kvadrel %1\n").arg(QStringLiteral(KVADREL_VERSION));
        return request;
    }
    if (parser.isSet(pdfOption)) {
        const QStringList files = parser.positionalArguments();
        // OUT is the option's value and not a positional argument: "--print-pdf out.pdf a.puz"
        // leaves one file. If OUT is forgotten, a.puz is taken for it, no file is left and the
        // request ends here.
        if (files.size() != 1) {
            request.run = false;
            request.exitCode = 1;
            request.warning = QCoreApplication::translate(
                "Kvadrel", "--print-pdf needs one puzzle FILE after OUT.");
            return request;
        }
        // The run flag stays true here as well, so a caller has to look at the pdf member to tell
        // this from a normal start.
        request.pdf =
            PdfRequest{parser.value(pdfOption), bytesOf(files.constFirst(), arguments, texts),
                       parser.isSet(lettersOption), parser.isSet(solutionOption)};
        return request;
    }
    // Only a warning: a single FILE on the same command line is still opened.
    if (parser.isSet(lettersOption) || parser.isSet(solutionOption))
        request.warning = QCoreApplication::translate(
            "Kvadrel", "--with-letters and --with-solution are used only with --print-pdf.");
    // "-f" anywhere but in the exact form above has never opened anything.
    if (parser.isSet(fileOption))
        return request;
    // No file is a plain start without a warning. With two or more, none is opened, rather than
    // one being picked.
    const QStringList files = parser.positionalArguments();
    if (files.size() == 1)
        request.document = bytesOf(files.constFirst(), arguments, texts);
    else if (files.size() > 1)
        request.warning =
            QCoreApplication::translate("Kvadrel", "Only one puzzle can be opened at a time.");
    return request;
}
