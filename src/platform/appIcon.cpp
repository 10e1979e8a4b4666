#include "platform/appIcon.h"

#include <QDirIterator>

QIcon appIcon()
{
    // Every size drawn for the icon is compiled in under :/icons; the icon
    // picks the nearest one for each use.
    QIcon icon;
    QDirIterator sizes(QStringLiteral(":/icons"), {QStringLiteral("quorvin-*.png")}, QDir::Files);
    while (sizes.hasNext())
        icon.addFile(sizes.next());
    return icon;
}
