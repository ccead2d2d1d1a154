#include "kvadrel.h"
#include "qpeapplication.h"

#include <cstring>

int main(int argc, char **argv)
{
    QPEApplication app(argc, argv);
    int result = 0;
    {
        Kvadrel window;
        app.showMainDocumentWidget(&window);
        if (argc == 3 && std::strcmp(argv[1], "-f") == 0)
            window.setDocument(QString::fromLocal8Bit(argv[2]));
        result = app.exec();
    }
    return result;
}
