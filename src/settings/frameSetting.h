#pragma once

#include "settings/SettingsRecord.h"
#include "system/screenArea.h"

#include <QList>
#include <QRect>

#include <optional>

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
// the primary screen (the first of `screens`). A state other than 0, 1 or 2
// opens the window normal. Saved geometry stays on the screen that holds
// the largest part of it, kept within that screen's available area (see
// FitToScreen); a frame on no screen goes onto the primary screen. The
// designed size is used as it is.
Placement StartPlacement(const SettingsRecord& settings, const QList<ScreenArea>& screens,
                         const QSize& designedOuter);

// The screen that holds the largest part of the frame; the primary screen
// (the first) when none holds any of it.
ScreenArea ScreenHolding(const QRect& frame, const QList<ScreenArea>& screens);

// An outer frame no larger than the available area, moved as little as
// needed to lie within it, so that a damaged or foreign settings file can
// neither open a window off the screen nor one too large to draw.
QRect FitToScreen(const QRect& outer, const QRect& available);

// Stores the window's normal outer geometry and state into the settings,
// each value kept within the range of the 16-bit fields.
void StorePlacement(const Placement& placement, SettingsRecord& settings);

} // namespace windowPlacement
