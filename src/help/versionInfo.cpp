/*
 * Builds the version dialog's texts. The product name passes Qt's kernel type and build
 * architecture through two small lookup tables that give the forms people write, and keeps Qt's
 * own name when it is not listed. programVersionInfo joins that name with the build's version
 * numbers and the legal notice. versionLabel formats the numbers on its own.
 */
#include "help/versionInfo.h"

#include "help/quorvinVersion.h"

#include <QSysInfo>

#include <array>
#include <utility>

namespace {

// Qt's names of systems and architectures and how they are written for
// people; a name not listed is shown as Qt gives it.
constexpr std::array<std::pair<const char*, const char*>, 6> SystemNames{{
    {"linux", "Linux"},
    {"winnt", "Windows"},
    {"darwin", "macOS"},
    {"freebsd", "FreeBSD"},
    {"netbsd", "NetBSD"},
    {"openbsd", "OpenBSD"},
}};
constexpr std::array<std::pair<const char*, const char*>, 2> ArchitectureNames{{
    {"x86_64", "x86-64"},
    {"i386", "x86"},
}};

// A linear scan of the few pairs. An unlisted name such as "riscv64" comes back unchanged, giving
// "Quorvin for Linux riscv64".
template <std::size_t N>
QString writtenName(const std::array<std::pair<const char*, const char*>, N>& names,
                    const QString& name)
{
    for (const auto& [qtName, written] : names) {
        if (name == QLatin1String(qtName))
            return QString::fromLatin1(written);
    }
    return name;
}

} // namespace

QString productName(const QString& kernelType, const QString& architecture)
{
    return QStringLiteral("Quorvin for ") + writtenName(SystemNames, kernelType) +
           QLatin1Char(' ') + writtenName(ArchitectureNames, architecture);
}

VersionInfo programVersionInfo()
{
    return {
        productName(QSysInfo::kernelType(), QSysInfo::buildCpuArchitecture()),
        quorvinVersion::Major,
        quorvinVersion::Minor,
        quorvinVersion::Revision,
        QStringLiteral("Copyright © Quorvin の開発者"),
    };
}

QString versionLabel(int major, int minor, int revision)
{
    QString label = QStringLiteral(" Version %1.%2").arg(major).arg(minor);
    if (revision > 0)
        label += QStringLiteral(".%1").arg(revision);
    return label;
}
