/*
 * Looks up the Japanese names that fontconfig gives installed font families. Each query builds a
 * pattern and lists the matching fonts with only their family names and the languages of those
 * names. It then takes the first name tagged "ja". JapaneseName queries one family at a time.
 * JapaneseNames lists every installed font once and maps each of its names, case-folded, to the
 * Japanese one. Every fontconfig object is held by a unique_ptr with its own deleter, so it is
 * destroyed on every return path.
 */
#include "platform/fontNames.h"

#include <QHash>

#include <fontconfig/fontconfig.h>

#include <memory>

namespace fontNames {
namespace {

struct PatternFree {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
struct ObjectSetFree {
    void operator()(FcObjectSet* objects) const { FcObjectSetDestroy(objects); }
};
struct FontSetFree {
    void operator()(FcFontSet* fonts) const { FcFontSetDestroy(fonts); }
};
using FontSet = std::unique_ptr<FcFontSet, FontSetFree>;

// The installed fonts that match the pattern, with their family names and
// the languages of those names.
FontSet familyNames(FcPattern* pattern)
{
    // FcFontList with a null configuration uses the current one; its result may be null, so every
    // caller tests the set before reading nfont.
    const std::unique_ptr<FcObjectSet, ObjectSetFree> objects(
        FcObjectSetBuild(FC_FAMILY, FC_FAMILYLANG, nullptr));
    if (!objects)
        return {};
    return FontSet(FcFontList(nullptr, pattern, objects.get()));
}

// The font's family names, each with its language ("" where none is given).
QList<std::pair<QString, QByteArray>> namesOf(FcPattern* font)
{
    QList<std::pair<QString, QByteArray>> names;
    FcChar8* family = nullptr;
    // FC_FAMILY and FC_FAMILYLANG are parallel lists: the i-th language belongs to the i-th
    // family. The loop stops at the first index that has no family.
    for (int i = 0; FcPatternGetString(font, FC_FAMILY, i, &family) == FcResultMatch; ++i) {
        FcChar8* language = nullptr;
        // A name with no language gets an empty byte array, which never equals "ja".
        const bool told = FcPatternGetString(font, FC_FAMILYLANG, i, &language) == FcResultMatch;
        names.append({QString::fromUtf8(reinterpret_cast<const char*>(family)),
                      told ? QByteArray(reinterpret_cast<const char*>(language)) : QByteArray()});
    }
    return names;
}

QString japaneseAmong(const QList<std::pair<QString, QByteArray>>& names)
{
    for (const auto& [name, language] : names) {
        // When a font has several names tagged "ja", the first one wins.
        if (language == "ja")
            return name;
    }
    return {};
}

} // namespace

QString JapaneseName(const QString& family)
{
    const std::unique_ptr<FcPattern, PatternFree> pattern(FcPatternCreate());
    // An empty family would leave the pattern empty, and an empty pattern matches every installed
    // font, so it is returned as it is.
    if (!pattern || family.isEmpty())
        return family;
    const QByteArray name = family.toUtf8();
    FcPatternAddString(pattern.get(), FC_FAMILY,
                       reinterpret_cast<const FcChar8*>(name.constData()));
    const FontSet fonts = familyNames(pattern.get());
    // Fonts of the family without a Japanese name are passed over; the first one that has such a
    // name decides.
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        if (const QString japanese = japaneseAmong(namesOf(fonts->fonts[i])); !japanese.isEmpty())
            return japanese;
    }
    return family;
}

QStringList JapaneseNames(const QStringList& families)
{
    // Every name of every family that has a Japanese one, to that name.
    QHash<QString, QString> japaneseOf;
    // The empty pattern lists every installed font, so the system is read only once for the whole
    // list.
    const std::unique_ptr<FcPattern, PatternFree> all(FcPatternCreate());
    const FontSet fonts = all ? familyNames(all.get()) : FontSet();
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        const QList<std::pair<QString, QByteArray>> names = namesOf(fonts->fonts[i]);
        const QString japanese = japaneseAmong(names);
        if (japanese.isEmpty())
            continue;
        // Every spelling of the family, the Japanese one included, leads to the Japanese name;
        // case folding lets "ipamincho" find "IPAMincho". A later font with the same name replaces
        // an earlier entry.
        for (const auto& [name, language] : names)
            japaneseOf.insert(name.toCaseFolded(), japanese);
    }
    QStringList shown;
    shown.reserve(families.size());
    for (const QString& family : families)
        shown.append(japaneseOf.value(family.toCaseFolded(), family));
    return shown;
}

} // namespace fontNames
