#include "main/windowPlacement.h"

#include <algorithm>
#include <limits>

namespace windowPlacement {
namespace {

std::int16_t clamped(int value)
{
    return static_cast<std::int16_t>(std::clamp<int>(value, std::numeric_limits<std::int16_t>::min(),
                                                     std::numeric_limits<std::int16_t>::max()));
}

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

} // namespace

Placement StartPlacement(const SettingsRecord& settings, const QRect& screen,
                         const QSize& designedOuter)
{
    if (settings.Width > 0 && settings.Height > 0) {
        return {QRect(settings.Left, settings.Top, settings.Width, settings.Height),
                stateFromCode(settings.State)};
    }
    const QPoint centred(screen.x() + (screen.width() - designedOuter.width()) / 2,
                         screen.y() + (screen.height() - designedOuter.height()) / 2);
    return {QRect(centred, designedOuter), State::Normal};
}

void StorePlacement(const Placement& placement, SettingsRecord& settings)
{
    settings.State = static_cast<std::int16_t>(placement.state);
    settings.Left = clamped(placement.outer.x());
    settings.Top = clamped(placement.outer.y());
    settings.Width = clamped(placement.outer.width());
    settings.Height = clamped(placement.outer.height());
}

} // namespace windowPlacement
