#include "command/commandLine.h"
#include "help/versionInfo.h"
#include "main/fomMain.h"
#include "platform/QtPlatform.h"
#include "platform/fontSubstitutes.h"
#include "settings/SettingsRecord.h"
#include "system/processSignals.h"
#include "system/qtTranslation.h"
#include "system/systemPath.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    // --help, --version, --check and --convert run without a window, and
    // so without a display.
    if (const commandLine::Mode mode = commandLine::modeOf(argc, argv);
        mode != commandLine::Mode::Editor) {
        return commandLine::run(mode, argc, argv, [] {
            const VersionInfo info = programVersionInfo();
            return info.productName + versionLabel(info.major, info.minor, info.revision);
        });
    }
    processSignals::IgnoreFileSizeSignal();
    QApplication app(argc, argv);
    // Names the user's configuration folder (~/.config/quorvin) and ties
    // the window to the installed desktop entry (its icon and name).
    QCoreApplication::setApplicationName(QStringLiteral("quorvin"));
    QGuiApplication::setDesktopFileName(QStringLiteral("quorvin"));
    // Qt's own buttons, dialogs and menus in Japanese like the rest; without
    // the translation they stay English.
    qtTranslation::InstallQtTranslation(app);
    // The classic Japanese face names drawn with the fonts installed here.
    fontSubstitutes::InstallFontSubstitutes();
    // The desktop the windows use; it outlives every window that borrows it.
    QtPlatform platform(systemPath::arguments(argc, argv));
    // The program's one settings record: the main window fills it from the
    // settings file at start-up and writes it back at shutdown.
    SettingsRecord settings;
    fomMain window(platform, settings);
    window.show();
    return QApplication::exec();
}
