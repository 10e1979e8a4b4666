#pragma once

#include <Qt>

// The presets that Ctrl+1 to Ctrl+5 apply, and that the View menu offers.
inline constexpr int PresetKeys = 5;

// What a key pressed in the text box asks of the main window before the
// text box itself handles the key.
struct KeyCommand {
    enum class Kind { None, CloseWindow, ApplyPreset };

    Kind kind = Kind::None;
    int presetIndex = -1; // 0 to PresetKeys - 1 for ApplyPreset
};

// Escape alone closes the window when "ESC で終了する" is on. Ctrl alone with
// 1–5, on the main keyboard or the keypad, applies presets 0–4 when the
// presets are enabled. Any other key or modifier combination asks nothing.
KeyCommand ClassifyKey(int key, Qt::KeyboardModifiers modifiers, bool escapeCloses,
                       bool presetsEnabled);
