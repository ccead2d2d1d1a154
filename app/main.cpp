// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/documentrequests.h"
#include "app/kvadrel.h"
#include "app/pdfcommand.h"
#include "app/startup.h"
#include "app/translators.h"
#include "platform/doclnk.h"
#include "platform/documentlisting.h"
#include "platform/fileselector.h"
#include "platform/instancechannel.h"
#include "platform/puzzledocument.h"
#include "platform/qpeapplication.h"
#include "platform/signalquit.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>
#include <memory>
#include <optional>

namespace {

void print(FILE *stream, const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
    if (!text.endsWith(u'\n'))
        std::fputc('\n', stream);
}

QByteArrayList argumentList(int argc, char **argv)
{
    QByteArrayList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QByteArray(argv[i]);
    return arguments;
}

// The path as the running program must read it, whatever its own folder: its bytes kept.
QByteArray absolutePath(const QByteArray &path)
{
    if (path.startsWith('/'))
        return path;
    return QFile::encodeName(QDir::currentPath()) + '/' + path;
}

// Help and the version are printed before the toolkit looks for a display, which they do
// not need; nothing when the command line asks for the window.
std::optional<int> printOnly(int argc, char **argv)
{
    const QByteArrayList arguments = argumentList(argc, argv);
    // The toolkit's options are listed by the widget application alone. Whether to print
    // does not depend on the language, so a start that opens the window builds no
    // application for it.
    if (arguments.contains("--help-all") || parseCommandLine(arguments).run)
        return std::nullopt;
    QCoreApplication core(argc, argv);
    installTranslators(core);
    const StartRequest request = parseCommandLine(arguments);
    if (!request.warning.isEmpty())
        print(stderr, request.warning);
    if (!request.output.isEmpty() || request.warning.isEmpty())
        print(stdout, request.output);
    return request.exitCode;
}

} // namespace

int main(int argc, char **argv)
{
    if (const std::optional<int> result = printOnly(argc, argv))
        return *result;
    // Pages need no window, nor a display, and never go to a running program.
    const QByteArrayList arguments = argumentList(argc, argv);
    if (!arguments.contains("--help-all") && parseCommandLine(arguments).pdf) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication app(argc, argv);
        installTranslators(app);
        const StartRequest request = parseCommandLine(argumentList(argc, argv));
        const QString refusal = writePdf(*request.pdf);
        if (!refusal.isEmpty())
            print(stderr, refusal);
        return refusal.isEmpty() ? 0 : 1;
    }

    QPEApplication app(argc, argv);
    QPEApplication::setApplicationVersion(QStringLiteral(KVADREL_VERSION));
    QPEApplication::setDesktopFileName(QStringLiteral(KVADREL_APP_ID));
    installTranslators(app);

    // After the toolkit took its own options out of argv.
    const StartRequest request = parseCommandLine(argumentList(argc, argv));
    if (!request.warning.isEmpty())
        print(stderr, request.warning);
    if (!request.run) {
        print(stdout, request.output);
        return request.exitCode;
    }

    // One window per user: a running program takes the document and comes to the front.
    InstanceChannel channel;
    const QByteArray handed = request.document ? absolutePath(*request.document) : QByteArray();
    InstanceChannel::Start start = channel.start(handed);
    // A program that is just ending answers nobody; once it has gone, this one takes over.
    if (start == InstanceChannel::Start::Failed)
        start = channel.start(handed);
    switch (start) {
    case InstanceChannel::Start::HandedOver:
        return 0;
    case InstanceChannel::Start::Failed:
        print(stderr, QCoreApplication::translate(
                          "Kvadrel", "Kvadrel is already running but does not answer."));
        return 1;
    case InstanceChannel::Start::Unavailable:
    case InstanceChannel::Start::Listening:
        break;
    }

    // What the window shows first, the puzzle or the document list, is read while the window
    // is being built.
    std::optional<DocLnk> document;
    std::optional<ReadAhead> readAhead;
    std::unique_ptr<ListingAhead> listingAhead;
    if (request.document) {
        document = DocLnk::fromNativePath(*request.document);
        // A file no reader takes is not read at all.
        if (const PuzzleReader reader = readerFor(document->file()))
            readAhead.emplace(*document, reader);
    } else {
        listingAhead = FileSelector::listAhead(Kvadrel::documentType());
    }

    // Outlives the window, so that a second request cannot cut its final saves short.
    SignalQuit quitRequest;
    int result = 0;
    {
        Kvadrel window;
        QObject::connect(&quitRequest, &SignalQuit::requested, &window, &Kvadrel::endOnRequest);
        auto *requests = new DocumentRequests(&window);
        QObject::connect(&channel, &InstanceChannel::activated, requests, &DocumentRequests::open);
        if (document)
            window.showBoardFirst();
        app.showMainDocumentWidget(&window);
        // As setDocument() does, with the path's own bytes.
        if (document)
            window.fileSelected(*document);
        // The window may have been closed while a message of that load was open, before
        // the event loop ran; exec() would then wait for a window that never comes back.
        if (window.isVisible())
            result = app.exec();
    }
    return result;
}
