#include "platform/plainFont.h"

#include "platform/fontSubstitutes.h"

namespace plainFont {

void clearStyles(QFont& font)
{
    font.setBold(false);
    font.setItalic(false);
    font.setStrikeOut(false);
    font.setUnderline(false);
}

QFont of(const QString& family, int pointSize)
{
    // A classic face that is not installed comes as its stand-in at once.
    QFont font = fontSubstitutes::SubstitutedFont(family);
    if (pointSize > 0)
        font.setPointSize(pointSize);
    clearStyles(font);
    return font;
}

} // namespace plainFont
