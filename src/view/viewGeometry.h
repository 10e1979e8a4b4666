#pragma once

#include <QPointF>
#include <QRect>

// Where the magnifier window opens. The settings keep its frame when it
// closes (frameSetting::Magnifier), but a new magnifier window always
// opens at its designed frame.
namespace viewGeometry {

// The designed outer frame of a magnifier window, in pixels: a square
// of 4 × the surface's frame (left and right borders together) + 4800 twips
// a side, in the top-right corner of the screen. Twips become pixels with
// the horizontal resolution for widths and the vertical for heights.
QRect designedFrame(const QRect& screen, int surfaceFramePixels, const QPointF& pixelsPerInch);

} // namespace viewGeometry
