#pragma once

#include "settings/SettingsRecord.h"
#include "system/screenArea.h"

#include <QList>
#include <QRect>

#include <cstdint>
#include <optional>

// A window's outer frame as the settings keep it, in screen pixels, and
// where the window opens: the same rules for the main window, the
// magnifier and the character table.
namespace frameSetting {

// The four keys that keep a window's frame.
struct Keys {
    std::int16_t SettingsRecord::*left;
    std::int16_t SettingsRecord::*top;
    std::int16_t SettingsRecord::*width;
    std::int16_t SettingsRecord::*height;
};

inline constexpr Keys MainWindow{&SettingsRecord::Left, &SettingsRecord::Top,
                                 &SettingsRecord::Width, &SettingsRecord::Height};
inline constexpr Keys Magnifier{&SettingsRecord::BigLeft, &SettingsRecord::BigTop,
                                &SettingsRecord::BigWidth, &SettingsRecord::BigHeight};
inline constexpr Keys CharacterList{&SettingsRecord::ListLeft, &SettingsRecord::ListTop,
                                    &SettingsRecord::ListWidth, &SettingsRecord::ListHeight};

// The frame the keys keep; nothing when they keep none (a width or height
// of 0 or less: never kept, or a damaged file).
std::optional<QRect> kept(const SettingsRecord& settings, const Keys& keys);

// Keeps the frame under the keys, each value held to its 16-bit field.
void keep(const QRect& frame, const Keys& keys, SettingsRecord& settings);

// The frame placed on the screens: on the screen that holds the largest
// part of it (the primary one, the first of `screens`, when none holds any
// of it), no larger than that screen's available area and moved as little
// as needed to lie within it. So a frame from a damaged or foreign settings
// file can neither open a window off every screen nor one too large to
// draw, and a window left on a second monitor opens there again.
QRect onScreens(const QRect& frame, const QList<ScreenArea>& screens);

// Where a window opens: the frame the keys keep, or else the designed
// frame, placed on the screens.
QRect opening(const SettingsRecord& settings, const Keys& keys, const QList<ScreenArea>& screens,
              const QRect& designed);

// A frame of the size given, centred on the area.
QRect centredOn(const QRect& area, const QSize& size);

// The main window's state, which the settings keep beside its frame.
enum class State { Normal = 0, Minimized = 1, Maximized = 2 };

// The state the main window opens in: the one kept (an unknown value is
// Normal), Normal when no frame is kept.
State openingState(const SettingsRecord& settings);
void keepState(State state, SettingsRecord& settings);

} // namespace frameSetting
