#include "settings/frameSetting.h"

#include <algorithm>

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

// The start of a span of the given length moved as little as needed to lie
// within [low, low + room).
int within(int start, int length, int low, int room)
{
    return std::clamp(start, low, low + room - length);
}

} // namespace

Placement StartPlacement(const SettingsRecord& settings, const QList<ScreenArea>& screens,
                         const QSize& designedOuter)
{
    if (settings.Width > 0 && settings.Height > 0) {
        const QRect saved(settings.Left, settings.Top, settings.Width, settings.Height);
        return {FitToScreen(saved, ScreenHolding(saved, screens).available),
                stateFromCode(settings.State)};
    }
    const QRect screen = screens.isEmpty() ? QRect() : screens.constFirst().geometry;
    const QPoint centred(screen.x() + (screen.width() - designedOuter.width()) / 2,
                         screen.y() + (screen.height() - designedOuter.height()) / 2);
    return {QRect(centred, designedOuter), State::Normal};
}

ScreenArea ScreenHolding(const QRect& frame, const QList<ScreenArea>& screens)
{
    if (screens.isEmpty())
        return {};
    const auto heldArea = [&frame](const ScreenArea& screen) {
        const QRect held = frame.intersected(screen.geometry);
        return static_cast<qint64>(held.width()) * held.height();
    };
    const ScreenArea* holding = &screens.constFirst();
    qint64 largest = heldArea(*holding);
    for (const ScreenArea& screen : screens) {
        const qint64 area = heldArea(screen);
        if (area > largest) {
            holding = &screen;
            largest = area;
        }
    }
    return *holding;
}

QRect FitToScreen(const QRect& outer, const QRect& available)
{
    if (available.isEmpty())
        return outer;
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
