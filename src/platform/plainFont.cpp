#include "platform/plainFont.h"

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
    QFont font(family);
    if (pointSize > 0)
        font.setPointSize(pointSize);
    clearStyles(font);
    return font;
}

} // namespace plainFont
