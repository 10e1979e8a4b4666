/*
 * Supplies the program's name, its version numbers from quorvinVersion and its legal notice, and
 * formats the version label.
 */
#include "support/versionInfo.h"

#include "support/quorvinVersion.h"

VersionInfo programVersionInfo()
{
    return {
        QStringLiteral("Quorvin for 32Bit-Windows"),
        quorvinVersion::Major,
        quorvinVersion::Minor,
        quorvinVersion::Revision,
        QStringLiteral("Copyright © Quorvin の開発者"),
    };
}

QString VersionLabel(int major, int minor, int revision)
{
    QString label = QStringLiteral(" Version %1.%2").arg(major).arg(minor);
    // A negative revision is left out, as 0 is.
    if (revision > 0)
        label += QStringLiteral(".%1").arg(revision);
    return label;
}
