#pragma once

#include <QString>
#include <QStringList>

// Qt names a family that several foundries supply with the foundry in
// brackets ("C059 [UKWN]", "C059 [urw]", "Nimbus Sans [URW ]"). The font
// dialog lists each family once, by its name alone, so such a tag never
// becomes the text font's name.

namespace fontFamilies {

// The family's name without a foundry tag: "C059 [urw]" → "C059". A name
// without a tag comes back as it is.
QString FamilyWithoutFoundry(const QString& family);

// The families with their foundry tags taken off, each name once, in the
// order of its first appearance.
QStringList FoldFoundryTwins(const QStringList& families);

} // namespace fontFamilies
