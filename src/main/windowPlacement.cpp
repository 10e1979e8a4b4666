/*
 * Computes the window's opening frame from the settings and a screen, keeps a frame on the
 * available area, and writes the frame back into the settings' 16-bit fields.
 */
#include "main/windowPlacement.h"

#include <algorithm>

namespace windowPlacement {
namespace {

// The settings hold the state as a number: 1 is minimised, 2 maximised, and any other value, a
// damaged one included, opens the window normal.
State stateFromCode(std::int16_t code)
{
    switch (code) {
    case 1:
        return State::Minimized;
    case 2:
        return State::Maximized;
    default:
        return State::Normal;
    }
}

// The start of a span of the given length moved as little as needed to lie
// within [low, low + room).
int within(int start, int length, int low, int room)
{
    return std::clamp(start, low, low + room - length);
}

} // namespace

Placement StartPlacement(const SettingsRecord& settings, const QRect& screen,
                         const QRect& available, const QSize& designedOuter)
{
    if (settings.Width > 0 && settings.Height > 0) {
        const QRect saved(settings.Left, settings.Top, settings.Width, settings.Height);
        return {FitToScreen(saved, available), stateFromCode(settings.State)};
    }
    // With no saved size the designed frame is centred on the screen: an 800×600 frame on a
    // 1920×1080 screen at 0,0 starts at 560,240.
    const QPoint centred(screen.x() + (screen.width() - designedOuter.width()) / 2,
                         screen.y() + (screen.height() - designedOuter.height()) / 2);
    return {QRect(centred, designedOuter), State::Normal};
}

QRect FitToScreen(const QRect& outer, const QRect& available)
{
    if (available.isEmpty())
        return outer;
    // Shrinking to the available size first keeps low + room − length at or above low, as
    // std::clamp requires; a 400-wide frame at x 1800 in a 1920-wide area at 0 moves to x 1520.
    const QSize size = outer.size().boundedTo(available.size());
    return {within(outer.x(), size.width(), available.x(), available.width()),
            within(outer.y(), size.height(), available.y(), available.height()), size.width(),
            size.height()};
}

void StorePlacement(const Placement& placement, SettingsRecord& settings)
{
    settings.State = static_cast<std::int16_t>(placement.state);
    settings.Left = ClampToInt16(placement.outer.x());
    settings.Top = ClampToInt16(placement.outer.y());
    settings.Width = ClampToInt16(placement.outer.width());
    settings.Height = ClampToInt16(placement.outer.height());
}

} // namespace windowPlacement
