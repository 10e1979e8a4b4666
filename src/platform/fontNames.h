#pragma once

#include <QString>
#include <QStringList>

// The names the system (fontconfig) gives font families in Japanese. A
// family has a name of its own, which Qt uses, and may have names in other
// languages: IPAMincho is "IPA明朝" in Japanese. The interface shows a
// family by its Japanese name where it has one; Qt takes either name.
namespace fontNames {

// The family's Japanese name, or the name as it is when the family has none
// or is not installed.
QString JapaneseName(const QString& family);

// The same for each family of the list, in its order, read from the system
// at once.
QStringList JapaneseNames(const QStringList& families);

} // namespace fontNames
