/*
 * Converts twip measures to whole device pixels: x values by the device's horizontal logical DPI
 * and y values by its vertical DPI. Each value is rounded on its own with twips::roundHalfEven, so
 * a rectangle's position and size are each rounded separately.
 */
#include "support/twipsGeometry.h"

#include "support/twips.h"

#include <QPaintDevice>

namespace twips {

namespace {

int horizontal(const QPaintDevice& device, double value)
{
    return static_cast<int>(roundHalfEven(toPixels(value, device.logicalDpiX())));
}

int vertical(const QPaintDevice& device, double value)
{
    return static_cast<int>(roundHalfEven(toPixels(value, device.logicalDpiY())));
}

} // namespace

// Width is converted horizontally and height vertically, even for a square, since the two DPIs may
// differ.
QSize toPixelSize(const QPaintDevice& device, double width, double height)
{
    return {horizontal(device, width), vertical(device, height)};
}

QRect toPixelRect(const QPaintDevice& device, double left, double top, double width,
                  double height)
{
    return {QPoint(horizontal(device, left), vertical(device, top)),
            toPixelSize(device, width, height)};
}

} // namespace twips
