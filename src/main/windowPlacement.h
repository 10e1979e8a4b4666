#pragma once

#include "settings/SettingsRecord.h"

#include <QRect>

// Where the main window opens, and what of it the settings keep. Geometry
// is the window's outer frame, in pixels.
namespace windowPlacement {

enum class State { Normal = 0, Minimized = 1, Maximized = 2 };

struct Placement {
    QRect outer;
    State state = State::Normal;
};

// The saved geometry and state, or, when the settings hold no usable
// geometry (a width or height of 0 or less), the designed size centred on
// the screen. A state other than 0, 1 or 2 opens the window normal.
Placement StartPlacement(const SettingsRecord& settings, const QRect& screen,
                         const QSize& designedOuter);

// Stores the window's normal outer geometry and state into the settings,
// each value kept within the range of the 16-bit fields.
void StorePlacement(const Placement& placement, SettingsRecord& settings);

} // namespace windowPlacement
