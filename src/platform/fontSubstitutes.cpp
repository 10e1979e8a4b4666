#include "platform/fontSubstitutes.h"

#include <QFontDatabase>
#include <QStringList>

namespace fontSubstitutes {

void InstallFontSubstitutes()
{
    // IPAmj明朝 comes after the IPA fonts: it draws what they lack (𠮷 and
    // the other characters beyond them, ideographic variation sequences).
    // The emoji come last.
    const QString beyondIpa = QStringLiteral("IPAmjMincho");
    const QString emoji = QStringLiteral("Noto Color Emoji");
    const QStringList mincho = {QStringLiteral("IPAMincho"), QStringLiteral("IPAPMincho"),
                                beyondIpa, emoji};
    const QStringList gothic = {QStringLiteral("IPAGothic"), QStringLiteral("IPAPGothic"),
                                beyondIpa, emoji};
    struct Face {
        const char16_t* name;
        // A reference to one of the two lists above; the array lives only inside this function, so
        // the references stay valid.
        const QStringList& substitutes;
    };
    const Face faces[] = {
        {u"ＭＳ 明朝", mincho},       {u"MS Mincho", mincho},     {u"ＭＳ Ｐ明朝", mincho},
        {u"MS PMincho", mincho},      {u"ＭＳ ゴシック", gothic}, {u"MS Gothic", gothic},
        {u"ＭＳ Ｐゴシック", gothic}, {u"MS PGothic", gothic},
    };
    for (const Face& face : faces) {
        const QString name = QString::fromUtf16(face.name);
        // A face that already has substitutes keeps them, so a second call changes nothing.
        if (QFont::substitutes(name).isEmpty())
            QFont::insertSubstitutions(name, face.substitutes);
    }
}

QFont SubstitutedFont(const QString& family)
{
    QFont font(family);
    const QStringList substitutes = QFont::substitutes(family);
    if (!substitutes.isEmpty() && !QFontDatabase::families().contains(family))
        font.setFamilies(substitutes);
    return font;
}

} // namespace fontSubstitutes
