#pragma once

#include <QString>

// The program's version information, as the version dialog shows it.
struct VersionInfo {
    QString productName;
    int major = 0;
    int minor = 0;
    int revision = 0;
    QString legalNotice;
};

// This program's version information. The numbers come from the build
// (support/quorvinVersion.h).
VersionInfo programVersionInfo();

// " Version " + major + "." + minor, with "." + revision only when the
// revision is above 0: " Version 1.4", " Version 1.4.2".
QString VersionLabel(int major, int minor, int revision);
