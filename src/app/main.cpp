#include "main/fomMain.h"
#include "support/processSignals.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    processSignals::IgnoreFileSizeSignal();
    QApplication app(argc, argv);
    // Ties the window to the installed desktop entry (its icon and name).
    QGuiApplication::setDesktopFileName(QStringLiteral("quorvin"));
    fomMain window;
    window.show();
    return QApplication::exec();
}
