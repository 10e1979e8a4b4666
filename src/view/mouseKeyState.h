#pragma once

#include <Qt>

#include <cstdint>

// Mouse buttons and modifier keys as the window's handlers count them:
// buttons 1 left, 2 right, 4 middle; modifiers as a sum of Shift 1, Ctrl 2,
// Alt 4.
namespace mouseKeyState {

inline constexpr std::int16_t LeftButton = 1;
inline constexpr std::int16_t RightButton = 2;
inline constexpr std::int16_t MiddleButton = 4;

inline constexpr std::int16_t ShiftMask = 1;
inline constexpr std::int16_t CtrlMask = 2;
inline constexpr std::int16_t AltMask = 4;

inline std::int16_t buttonCode(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return LeftButton;
    case Qt::RightButton:
        return RightButton;
    case Qt::MiddleButton:
        return MiddleButton;
    default:
        return 0;
    }
}

inline std::int16_t shiftState(Qt::KeyboardModifiers modifiers)
{
    std::int16_t mask = 0;
    if (modifiers.testFlag(Qt::ShiftModifier))
        mask |= ShiftMask;
    if (modifiers.testFlag(Qt::ControlModifier))
        mask |= CtrlMask;
    if (modifiers.testFlag(Qt::AltModifier))
        mask |= AltMask;
    return mask;
}

} // namespace mouseKeyState
