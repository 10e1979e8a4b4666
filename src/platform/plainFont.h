#pragma once

#include <QFont>
#include <QString>

// The program's fonts are plain: no bold, italic, strikethrough or
// underline, whatever the face.
namespace plainFont {

// Takes the styles off the font.
void clearStyles(QFont& font);

// The face given at the point size given (none: the default size), plain.
QFont of(const QString& family, int pointSize = 0);

} // namespace plainFont
