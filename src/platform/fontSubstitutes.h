#pragma once

#include <QFont>
#include <QString>

namespace fontSubstitutes {

// The settings name the classic Japanese desktop faces ("ＭＳ 明朝",
// "ＭＳ ゴシック"). Where those are not installed, Qt is told to draw them with
// the IPA fonts, so the default text and status fonts show Japanese glyphs,
// with IPAmj明朝 for the characters the IPA fonts lack, and with the colour
// emoji font for emoji.
void InstallFontSubstitutes();

// A font of the face given. A face that is not installed is handed to Qt
// as the faces that stand in for it: asked for the face itself, Qt would
// first have fontconfig search every font for it, once per face and
// writing system, only to take the stand-ins after all.
QFont SubstitutedFont(const QString& family);

} // namespace fontSubstitutes
