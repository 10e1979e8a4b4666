#pragma once

#include "platform/screenArea.h"
#include "settings/SettingsRecord.h"

#include <QList>
#include <QMargins>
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

// The window manager frames a window only after it is shown, and may report
// the frame later still, or in steps (a window restored from maximised first
// reports the frame it had while maximised). FrameFit holds the outer frame a
// window is meant to have and answers, for each decoration the window
// reports, the client size that gives that frame. The window settles it a
// moment after a real frame (any side not 0, a title bar alone included) has
// been fitted; from then on what the user does is left alone.
class FrameFit {
public:
    void aim(const QRect& outer);

    // The client size to set for this decoration, or nothing when the
    // decoration was fitted already or the window has settled.
    std::optional<QSize> refit(const QMargins& decoration);
    void settle() { m_pending = false; }

    // The outer frame aimed at.
    QRect outer() const { return m_outer; }
    // Until the window has settled.
    bool pending() const { return m_pending; }
    // Whether a real frame has been fitted.
    bool framed() const { return m_fitted && !m_fitted->isNull(); }
    // The decoration fitted last (none before the first fit).
    QMargins decoration() const { return m_fitted.value_or(QMargins()); }

private:
    QRect m_outer;
    std::optional<QMargins> m_fitted;
    bool m_pending = false;
};

} // namespace windowPlacement
