/*
 * Turns a window's four 16-bit keys into a rectangle and back, and places a frame on the screens.
 * opening feeds kept, or the designed frame, into onScreens. onScreens picks the screen holding
 * most of the frame, shrinks the frame to that screen's available size, then moves its corner
 * inside. openingState trusts the stored state only when the main window's frame is kept.
 */
#include "settings/frameSetting.h"

#include <algorithm>

namespace frameSetting {
namespace {

// The start of a span of the given length moved as little as needed to lie
// within [low, low + room).
int within(int start, int length, int low, int room)
{
    // For example, start 1900, length 400, low 0 and room 1920 give clamp(1900, 0, 1520) = 1520.
    // onScreens shrinks the length to the room first.
    return std::clamp(start, low, low + room - length);
}

// The screen that holds the largest part of the frame; the primary screen
// (the first) when none holds any of it.
ScreenArea screenHolding(const QRect& frame, const QList<ScreenArea>& screens)
{
    if (screens.isEmpty())
        return {};
    const auto heldArea = [&frame](const ScreenArea& screen) {
        const QRect held = frame.intersected(screen.geometry);
        // The area is a 64-bit product, so large frames cannot overflow int. No overlap gives an
        // empty intersection and so 0.
        return static_cast<qint64>(held.width()) * held.height();
    };
    const ScreenArea* holding = &screens.constFirst();
    qint64 largest = heldArea(*holding);
    for (const ScreenArea& screen : screens) {
        const qint64 area = heldArea(screen);
        // The strict comparison keeps the earlier screen on a tie, so the first screen wins when
        // every area is 0.
        if (area > largest) {
            holding = &screen;
            largest = area;
        }
    }
    return *holding;
}

} // namespace

std::optional<QRect> kept(const SettingsRecord& settings, const Keys& keys)
{
    const QRect frame(settings.*keys.left, settings.*keys.top, settings.*keys.width,
                      settings.*keys.height);
    // The check is on the built rectangle, so a negative width or height from a damaged file also
    // counts as nothing kept.
    if (frame.width() <= 0 || frame.height() <= 0)
        return std::nullopt;
    return frame;
}

void keep(const QRect& frame, const Keys& keys, SettingsRecord& settings)
{
    settings.*keys.left = ClampToInt16(frame.x());
    settings.*keys.top = ClampToInt16(frame.y());
    settings.*keys.width = ClampToInt16(frame.width());
    settings.*keys.height = ClampToInt16(frame.height());
}

QRect onScreens(const QRect& frame, const QList<ScreenArea>& screens)
{
    const QRect available = screenHolding(frame, screens).available;
    // With nowhere to place the frame, it is returned as it was.
    if (available.isEmpty())
        return frame;
    // For example, a 2500×900 frame on a 1920×1040 area becomes 1920×900 before its corner is
    // moved.
    const QSize size = frame.size().boundedTo(available.size());
    return {within(frame.x(), size.width(), available.x(), available.width()),
            within(frame.y(), size.height(), available.y(), available.height()), size.width(),
            size.height()};
}

QRect opening(const SettingsRecord& settings, const Keys& keys, const QList<ScreenArea>& screens,
              const QRect& designed)
{
    return onScreens(kept(settings, keys).value_or(designed), screens);
}

QRect centredOn(const QRect& area, const QSize& size)
{
    // Integer halving rounds toward zero, and a size larger than the area puts the corner left of
    // or above it.
    return {QPoint(area.x() + (area.width() - size.width()) / 2,
                   area.y() + (area.height() - size.height()) / 2),
            size};
}

State openingState(const SettingsRecord& settings)
{
    // The stored state counts only beside a kept frame. Values 1 and 2 match the enum, and
    // anything else opens Normal.
    if (!kept(settings, MainWindow))
        return State::Normal;
    switch (settings.State) {
    case 1:
        return State::Minimized;
    case 2:
        return State::Maximized;
    default:
        return State::Normal;
    }
}

void keepState(State state, SettingsRecord& settings)
{
    // This stores the enum's own number, which openingState maps back.
    settings.State = static_cast<std::int16_t>(state);
}

} // namespace frameSetting
