#include "main/windowPlacement.h"

namespace windowPlacement {
namespace {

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
    settings.Left = ClampToInt16(placement.outer.x());
    settings.Top = ClampToInt16(placement.outer.y());
    settings.Width = ClampToInt16(placement.outer.width());
    settings.Height = ClampToInt16(placement.outer.height());
}

} // namespace windowPlacement
