#include "rules/keyCommands.h"

KeyCommand ClassifyKey(int key, Qt::KeyboardModifiers modifiers, bool escapeCloses,
                       bool presetsEnabled)
{
    // Shift, Ctrl and Alt count; the keypad flag only tells where the key is.
    const Qt::KeyboardModifiers held =
        modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);

    if (key == Qt::Key_Escape) {
        if (held == Qt::NoModifier && escapeCloses)
            return {KeyCommand::Kind::CloseWindow, -1};
        return {};
    }
    const int preset = key - Qt::Key_1;
    if (preset >= 0 && preset < PresetKeys && held == Qt::ControlModifier && presetsEnabled)
        return {KeyCommand::Kind::ApplyPreset, preset};
    return {};
}
