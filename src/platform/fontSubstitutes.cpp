#include "platform/fontSubstitutes.h"

#include <QFont>
#include <QStringList>

void InstallFontSubstitutes()
{
    // IPAmj明朝 comes last: it draws what the IPA fonts lack (𠮷 and the
    // other characters beyond them, ideographic variation sequences).
    const QString beyondIpa = QStringLiteral("IPAmjMincho");
    const QStringList mincho = {QStringLiteral("IPAMincho"), QStringLiteral("IPAPMincho"),
                                beyondIpa};
    const QStringList gothic = {QStringLiteral("IPAGothic"), QStringLiteral("IPAPGothic"),
                                beyondIpa};
    struct Face {
        const char16_t* name;
        const QStringList& substitutes;
    };
    const Face faces[] = {
        {u"ＭＳ 明朝", mincho},       {u"MS Mincho", mincho},     {u"ＭＳ Ｐ明朝", mincho},
        {u"MS PMincho", mincho},      {u"ＭＳ ゴシック", gothic}, {u"MS Gothic", gothic},
        {u"ＭＳ Ｐゴシック", gothic}, {u"MS PGothic", gothic},
    };
    for (const Face& face : faces) {
        const QString name = QString::fromUtf16(face.name);
        if (QFont::substitutes(name).isEmpty())
            QFont::insertSubstitutions(name, face.substitutes);
    }
}
