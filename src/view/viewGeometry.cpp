/*
 * Converts the surface's frame width to twips, adds four of it to 4800 twips for the square's
 * side, then converts that side back to pixels with each axis's own resolution.
 */
#include "view/viewGeometry.h"

#include "platform/twipsScale.h"

namespace viewGeometry {

namespace {

constexpr double SideTwips = 4800.0; // 240 points of drawing surface
constexpr int FrameFactor = 4;

} // namespace

QRect designedFrame(const QRect& screen, int surfaceFramePixels, const QPointF& pixelsPerInch)
{
    const double frameTwips = twips::fromPixels(surfaceFramePixels, pixelsPerInch.x());
    const double side = FrameFactor * frameTwips + SideTwips;
    const twips::Scale scale(pixelsPerInch);
    const int width = scale.x(side);
    const int height = scale.y(side);
    // The frame hangs from the screen's top, its right edge on the screen's right edge.
    return {screen.x() + screen.width() - width, screen.y(), width, height};
}

} // namespace viewGeometry
