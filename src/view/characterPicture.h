#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QImage;

// The magnifier's picture: one character drawn as large as its surface
// allows, whole and centred.
namespace characterPicture {

// The share of the surface's shorter side kept free on every side.
inline constexpr double MarginShare = 0.05;

// Clears the image to the background and, unless the text is empty, draws
// the text in the foreground colour, in the face given. The em height of
// the font is the image's shorter side, unless the text's ink (what the
// glyphs really cover, which may rise above the font's ascent, as the ring
// of Å does) would then not fit inside the image less a margin of
// MarginShare of the shorter side on every side: then the text is drawn
// just small enough to fit. The ink is centred on the image. All lengths are
// the image's own pixels: an image with a device pixel ratio (a
// high-density screen) is drawn at its full resolution.
void paint(QImage& image, const QString& text, const QFont& face, const QColor& background,
           const QColor& foreground);

} // namespace characterPicture
