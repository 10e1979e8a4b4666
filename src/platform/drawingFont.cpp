#include "platform/drawingFont.h"

#include "platform/fontNames.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGlyphRun>
#include <QRawFont>
#include <QStringList>
#include <QTextLayout>

#include <algorithm>

namespace drawingFont {
namespace {

// A glyph run names its font as it was asked for ("ipamincho" for a
// substitute); the font system gives the family's own spelling.
QString familyAsNamed(const QString& family)
{
    return QFontInfo(QFont(family)).family();
}

bool hasGlyph(const QGlyphRun& run)
{
    const QList<quint32> glyphs = run.glyphIndexes();
    return std::any_of(glyphs.begin(), glyphs.end(), [](quint32 glyph) { return glyph != 0; });
}

struct Drawn {
    QStringList families;
    bool anyGlyph = false;
};

Drawn drawnBy(const QString& text, const QFont& font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    Drawn drawn;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QString family = familyAsNamed(run.rawFont().familyName());
        if (!drawn.families.contains(family))
            drawn.families << family;
        drawn.anyGlyph = drawn.anyGlyph || hasGlyph(run);
    }
    return drawn;
}

QString describe(const Drawn& drawn)
{
    QString text = fontNames::JapaneseNames(drawn.families).join(QStringLiteral(", "));
    if (!drawn.anyGlyph && !text.isEmpty())
        text += QStringLiteral("（字形なし）");
    return text;
}

} // namespace

QString FallbackFamilies(const QString& text, const QFont& font, const QString& configuredFamily)
{
    const Drawn drawn = drawnBy(text, font);
    // A configured family that is installed is drawn under its own name; one
    // that is not (a substituted face) never draws anything itself.
    const QString configured = QFontDatabase::hasFamily(configuredFamily)
                                   ? familyAsNamed(configuredFamily)
                                   : configuredFamily;
    if (drawn.anyGlyph && drawn.families == QStringList{configured})
        return {};
    return describe(drawn);
}

} // namespace drawingFont
