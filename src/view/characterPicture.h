#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QImage;

// The magnifier's picture: one character drawn as large as its surface
// allows. The em height of the font is the shorter side of the surface, and
// the text is centred by its measured width and height.
namespace characterPicture {

// Points for a length in pixels at the given vertical resolution.
double pointsForPixels(int pixels, double pixelsPerInch);

// Clears the image to the background and, unless the text is empty, draws
// the text in the foreground colour: in the face given, its em height the
// image's shorter side, its line box (advance width × ascent + descent,
// each rounded to whole pixels) centred on the image. The position is
// fractional and may be negative, the text then being clipped equally on
// both sides. All lengths are the image's own pixels: an image with a device
// pixel ratio (a high-density screen) is drawn at its full resolution. The
// image takes the given resolution times that ratio, so that a size in
// points means the same pixels on the image as on the screen.
void paint(QImage& image, const QString& text, const QFont& face, double pixelsPerInch,
           const QColor& background, const QColor& foreground);

} // namespace characterPicture
