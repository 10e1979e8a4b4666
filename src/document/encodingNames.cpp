/*
 * Maps the program's encodings to their command-line names and back, through a single table that
 * `all`, `name` and `fromName` each scan in order.
 */
#include "document/encodingNames.h"

#include <array>
#include <utility>

namespace encodingNames {
namespace {

constexpr std::array<std::pair<Encoding, const char*>, 6> Names{{
    {Encoding::ShiftJis, "cp932"},
    {Encoding::EucJp, "euc-jp"},
    {Encoding::Iso2022Jp, "iso-2022-jp"},
    {Encoding::Utf8, "utf-8"},
    {Encoding::Utf16Le, "utf-16le"},
    {Encoding::Utf16Be, "utf-16be"},
}};

} // namespace

QStringList all()
{
    QStringList names;
    for (const auto& [encoding, text] : Names)
        names << QLatin1String(text);
    return names;
}

QString name(Encoding encoding)
{
    // Utf8Bom has no row of its own, so it takes UTF-8's name; an encoding with no row gives the
    // empty string.
    const Encoding family = encoding == Encoding::Utf8Bom ? Encoding::Utf8 : encoding;
    for (const auto& [each, text] : Names) {
        if (each == family)
            return QLatin1String(text);
    }
    return {};
}

QString reportName(Encoding encoding, bool withMark)
{
    return withMark ? name(encoding) + QStringLiteral("+bom") : name(encoding);
}

std::optional<Encoding> fromName(QStringView name)
{
    for (const auto& [encoding, text] : Names) {
        // "UTF-8" matches case aside and gives Utf8, never Utf8Bom, since no row holds it.
        if (name.compare(QLatin1String(text), Qt::CaseInsensitive) == 0)
            return encoding;
    }
    return std::nullopt;
}

} // namespace encodingNames
