#include "view/characterPicture.h"

#include "platform/twips.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPointF>

#include <algorithm>
#include <cmath>

namespace characterPicture {

namespace {

constexpr double PointsPerInch = 72.0;
constexpr double MetresPerInch = 0.0254;

// Where the text goes, and in which font: the top-left corner of its line
// box and the distance from there down to the baseline.
struct Placement {
    QFont font;
    QPointF topLeft;
    double ascent = 0.0;
};

// Gives the image the screen's resolution, so that a font size in points
// becomes the same pixels on the image as on the screen.
void setResolution(QImage& image, double pixelsPerInch)
{
    const int dotsPerMetre = static_cast<int>(std::lround(pixelsPerInch / MetresPerInch));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
}

double wholePixels(double length)
{
    return static_cast<double>(twips::roundHalfEven(length));
}

Placement place(const QString& text, const QFont& face, const QImage& surface, double pixelsPerInch)
{
    const int width = surface.width();
    const int height = surface.height();

    Placement placement;
    placement.font = face;
    placement.font.setPointSizeF(pointsForPixels(std::min(width, height), pixelsPerInch));

    const QFontMetricsF metrics(placement.font, &surface);
    const double textWidth = wholePixels(metrics.horizontalAdvance(text));
    const double textHeight = wholePixels(metrics.height());
    placement.topLeft = {(width - textWidth) / 2.0, (height - textHeight) / 2.0};
    placement.ascent = metrics.ascent();
    return placement;
}

} // namespace

double pointsForPixels(int pixels, double pixelsPerInch)
{
    return pixels * PointsPerInch / pixelsPerInch;
}

void paint(QImage& image, const QString& text, const QFont& face, double pixelsPerInch,
           const QColor& background, const QColor& foreground)
{
    if (image.isNull())
        return;
    // The picture is laid out in its own pixels: at a device pixel ratio of
    // 2 a point covers twice the pixels it covers on a plain screen.
    const qreal ratio = image.devicePixelRatio();
    const double devicePixelsPerInch = pixelsPerInch * ratio;
    image.setDevicePixelRatio(1.0);
    setResolution(image, devicePixelsPerInch);
    image.fill(background);
    if (!text.isEmpty()) {
        const Placement placement = place(text, face, image, devicePixelsPerInch);
        QPainter painter(&image);
        painter.setFont(placement.font);
        painter.setPen(foreground);
        painter.drawText(placement.topLeft + QPointF(0.0, placement.ascent), text);
    }
    image.setDevicePixelRatio(ratio);
}

} // namespace characterPicture
