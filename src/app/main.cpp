#include "main/fomMain.h"
#include "platform/QtPlatform.h"
#include "platform/fontSubstitutes.h"
#include "rules/checkCommand.h"
#include "settings/SettingsRecord.h"
#include "system/processSignals.h"
#include "system/qtTranslation.h"

#include <QApplication>
#include <QFile>

namespace {

// `quorvin --check …`: the character check of files, for scripts. It needs
// no display: no window is made and no settings file is read or written.
int runCheck(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QFile out;
    QFile err;
    if (!out.open(stdout, QIODevice::WriteOnly) ||
        !err.open(stderr, QIODevice::WriteOnly | QIODevice::Unbuffered))
        return checkCommand::Trouble;
    return checkCommand::run(QCoreApplication::arguments().mid(2), out, err);
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc >= 2 && qstrcmp(argv[1], checkCommand::Option) == 0)
        return runCheck(argc, argv);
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
    QtPlatform platform;
    // The program's one settings record: the main window fills it from the
    // settings file at start-up and writes it back at shutdown.
    SettingsRecord settings;
    fomMain window(platform, settings);
    window.show();
    return QApplication::exec();
}
