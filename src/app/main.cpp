#include "main/fomMain.h"
#include "platform/QtPlatform.h"
#include "platform/fontSubstitutes.h"
#include "platform/processSignals.h"
#include "platform/qtTranslation.h"
#include "settings/SettingsRecord.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    processSignals::IgnoreFileSizeSignal();
    QApplication app(argc, argv);
    // Names the user's configuration folder (~/.config/quorvin) and ties
    // the window to the installed desktop entry (its icon and name).
    QCoreApplication::setApplicationName(QStringLiteral("quorvin"));
    QGuiApplication::setDesktopFileName(QStringLiteral("quorvin"));
    // Qt's own buttons, dialogs and menus in Japanese like the rest; without
    // the translation they stay English.
    InstallQtTranslation(app);
    // The classic Japanese face names drawn with the fonts installed here.
    InstallFontSubstitutes();
    // The desktop the windows use; it outlives every window that borrows it.
    QtPlatform platform;
    // The program's one settings record: the main window fills it from the
    // settings file at start-up and writes it back at shutdown.
    SettingsRecord settings;
    fomMain window(platform, settings);
    window.show();
    return QApplication::exec();
}
