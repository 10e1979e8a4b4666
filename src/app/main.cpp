#include "main/fomMain.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    fomMain window;
    window.show();
    return QApplication::exec();
}
