#pragma once

#include <QRect>

struct SettingsRecord;

// Where the character table's window opens, and how its place is kept in
// the settings (ListLeft .. ListHeight, the outer frame in pixels).
namespace listGeometry {

// The frame kept in the settings, held within the available area of the
// screen; without one (a width or height of 0 or less), the designed size
// centred on the owner window's frame, within the available area.
QRect startFrame(const SettingsRecord& settings, const QRect& ownerFrame, const QRect& available,
                 const QSize& designed);

// Records the window's outer frame, each value held to its 16-bit field.
void record(const QRect& frame, SettingsRecord& settings);

} // namespace listGeometry
