#include "rules/fontFamilies.h"

#include <QSet>

namespace fontFamilies {

QString FamilyWithoutFoundry(const QString& family)
{
    // A tag is a bracketed part at the very end, after a blank; the foundry
    // itself may end in a blank ("[URW ]").
    if (!family.endsWith(QLatin1Char(']')))
        return family;
    const qsizetype open = family.lastIndexOf(QLatin1String(" ["));
    if (open <= 0)
        return family;
    return family.left(open);
}

QStringList FoldFoundryTwins(const QStringList& families)
{
    QStringList folded;
    QSet<QString> seen;
    for (const QString& family : families) {
        const QString name = FamilyWithoutFoundry(family);
        if (!seen.contains(name)) {
            seen.insert(name);
            folded.append(name);
        }
    }
    return folded;
}

} // namespace fontFamilies
