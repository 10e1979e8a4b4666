#include "support/fontSubstitutes.h"

#include <QFont>
#include <QStringList>

// Maps the Latin and full-width spellings of the MS Mincho and MS Gothic faces, proportional and
// not, to IPA font families, so Qt draws text asked for in those faces with IPA faces. A name that
// already has substitutes keeps them.
void InstallFontSubstitutes()
{
    const QStringList mincho = {QStringLiteral("IPAMincho"), QStringLiteral("IPAPMincho")};
    const QStringList gothic = {QStringLiteral("IPAGothic"), QStringLiteral("IPAPGothic")};
    struct Face {
        const char16_t* name;
        // A reference to one of the two lists above, which live until the function ends.
        const QStringList& substitutes;
    };
    const Face faces[] = {
        {u"ＭＳ 明朝", mincho},   {u"MS Mincho", mincho},     {u"ＭＳ Ｐ明朝", mincho},
        {u"MS PMincho", mincho}, {u"ＭＳ ゴシック", gothic}, {u"MS Gothic", gothic},
        {u"ＭＳ Ｐゴシック", gothic}, {u"MS PGothic", gothic},
    };
    for (const Face& face : faces) {
        const QString name = QString::fromUtf16(face.name);
        if (QFont::substitutes(name).isEmpty())
            QFont::insertSubstitutions(name, face.substitutes);
    }
}
