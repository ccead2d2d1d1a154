#include "app/kvadrel.h"
#include "platform/doclnk.h"
#include "platform/qpeapplication.h"
#include "platform/signalquit.h"
#include "app/startup.h"

int main(int argc, char **argv)
{
    QPEApplication app(argc, argv);
    // Outlives the window, so that a second request cannot cut its final saves short.
    SignalQuit quitRequest;
    int result = 0;
    {
        Kvadrel window;
        QObject::connect(&quitRequest, &SignalQuit::requested, &window, &Kvadrel::endOnRequest);
        app.showMainDocumentWidget(&window);
        QByteArrayList arguments;
        for (int i = 0; i < argc; ++i)
            arguments << QByteArray(argv[i]);
        // As setDocument() does, with the path's own bytes.
        if (const std::optional<QByteArray> path = documentArgument(arguments))
            window.fileSelected(DocLnk::fromNativePath(*path));
        // The window may have been closed while a message of that load was open, before
        // the event loop ran; exec() would then wait for a window that never comes back.
        if (window.isVisible())
            result = app.exec();
    }
    return result;
}
