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
// (help/quorvinVersion.h); the product name names the system and the
// processor architecture the program was built for.
VersionInfo programVersionInfo();

// "Quorvin for " + the system + " " + the architecture, from Qt's names for
// them (QSysInfo::kernelType(), QSysInfo::buildCpuArchitecture()) written
// as people write them: ("linux", "x86_64") gives "Quorvin for Linux x86-64".
QString productName(const QString& kernelType, const QString& architecture);

// " Version " + major + "." + minor, with "." + revision only when the
// revision is above 0: " Version 1.4", " Version 1.4.2".
QString versionLabel(int major, int minor, int revision);
