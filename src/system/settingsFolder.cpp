#include "system/settingsFolder.h"

#include <QDir>
#include <QFileInfo>

namespace settingsFolder {

QString ChooseSettingsFolder(const QString& programFolder, const QString& userFolder)
{
    // isWritable asks the system whether this user may write there, so a
    // read-only mount counts as not writable too.
    const QFileInfo program(programFolder);
    if (program.isDir() && program.isWritable())
        return programFolder;
    QDir().mkpath(userFolder);
    return userFolder;
}

} // namespace settingsFolder
