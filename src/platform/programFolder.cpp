/*
 * Joins a folder and a file name with one separator; a trailing "/" or "\" already present is
 * kept.
 */
#include "platform/programFolder.h"

#include <QDir>

namespace programFolder {

QString fileBeside(const QString& folder, const QString& fileName)
{
    const bool endsInSeparator =
        folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\'));
    return endsInSeparator ? folder + fileName : folder + QDir::separator() + fileName;
}

} // namespace programFolder
