#pragma once

#include <QPointF>
#include <QRect>

struct SettingsRecord;

// Where the magnifier window opens, and how its place is remembered.
namespace viewGeometry {

// The outer frame of a newly created magnifier window, in pixels: a square
// of 4 × the surface's frame (left and right borders together) + 4800 twips
// a side, in the top-right corner of the screen. Twips become pixels with
// the horizontal resolution for widths and the vertical for heights.
QRect defaultFrame(const QRect& screen, int surfaceFramePixels, const QPointF& pixelsPerInch);

// Records a closing window's outer frame (pixels) in BigLeft .. BigHeight,
// each held to the range of its 16-bit field.
void record(const QRect& frame, SettingsRecord& settings);

} // namespace viewGeometry
