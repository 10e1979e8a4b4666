/*
 * Opens documents with the desktop and shows the program's read-me, with fallbacks. OpenReadme
 * tries the desktop first, then the program's own ReadmeWindow; only when both fail, or the file
 * is not there, does it show a message naming the read-me.
 */
#include "help/modShellEx.h"

#include "help/ReadmeWindow.h"
#include "platform/Platform.h"
#include "system/modStdLib.h"

#include <QFileInfo>

#include <array>
#include <utility>

namespace modShellEx {

namespace {

// Window styles and the show commands they ask for; styles not listed ask
// for the desktop's default.
constexpr std::array<std::pair<std::int32_t, ShowCommand>, 6> StyleShowCommands{{
    {0, ShowCommand::ShowNormal},
    {1, ShowCommand::ShowDefault},
    {2, ShowCommand::ShowMinimized},
    {3, ShowCommand::ShowMaximized},
    {4, ShowCommand::ShowNoActivate},
    {6, ShowCommand::ShowMinNoActive},
}};

QString readmeMissingMessage()
{
    return QStringLiteral("付属の ") + ReadmeName + QStringLiteral(" を読んで下さい。");
}

} // namespace

ShowCommand ShowCommandForStyle(std::int32_t style)
{
    // The first listed style that matches wins; an unlisted style, such as 5, gives ShowDefault.
    for (const auto& [listedStyle, command] : StyleShowCommands) {
        if (listedStyle == style)
            return command;
    }
    return ShowCommand::ShowDefault;
}

std::int32_t ShellOpen(Platform& platform, const QString& path, [[maybe_unused]] std::int32_t style)
{
    const QFileInfo document(path);
    // An empty or nonexistent path returns 0 without asking the platform.
    if (path.isEmpty() || !document.exists())
        return 0;
    return platform.openDocument(document.absoluteFilePath()) ? ShellOpenSucceeded : 0;
}

QString ReadmePath(const QString& folder)
{
    return modStdLib::PathJoin(folder, ReadmeName);
}

void OpenReadme(Platform& platform, QWidget* owner, const QFont& textFont)
{
    const QString path = ReadmePath(platform.programFolder());
    // Only a regular file is tried, so a folder of that name falls through to the message.
    if (QFileInfo(path).isFile() &&
        (ShellOpen(platform, path, 1) > 0 || ShowReadmeWindow(platform, owner, path, textFont)))
        return;
    platform.messageBox(owner, readmeMissingMessage(), MessageButtons::Ok, MessageIcon::Information,
                        MessageAnswer::Ok);
}

} // namespace modShellEx
