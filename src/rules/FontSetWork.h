#pragma once

#include "settings/SettingsRecord.h"
#include "settings/fontSizeLists.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

// What the font dialog edits: copies of the text font, the status font size,
// the preset switch and every preset slot, taken from the settings record
// when the dialog opens and written back only when the user leaves it with
// "戻る". Rows 0–4 of the dialog show slots 0–4; slot 5 only travels through.
struct FontSetWork {
    static constexpr int Slots = SettingsRecord::PresetSlots;
    static constexpr int PresetRows = 5;

    // A font choice: the text font, its size and the status font size, as
    // the dialog shows it and as a preset slot keeps it. A slot is empty
    // exactly when its name is empty.
    struct Choice {
        QString name;
        std::int16_t size = 0;
        std::int16_t statusSize = 0;

        bool operator==(const Choice&) const = default;
    };

    Choice current;
    bool shortCutFlg = false;
    std::array<Choice, Slots> presets{};

    static FontSetWork fromSettings(const SettingsRecord& record);
    // Writes the four settings and every preset slot into the record.
    void writeTo(SettingsRecord& record) const;

    bool presetEmpty(int slot) const;
    // The current choice into the slot, and back.
    void storePreset(int slot);
    void loadPreset(int slot);
    // Empties the five rows; slot 5 keeps what it holds.
    void clearPresetRows();
};

// The bounds of a size typed into either size box, both inclusive.
inline constexpr std::int16_t MinTypedSize = 1;
inline constexpr std::int16_t MaxTypedSize = 1000;

// The value of a typed size, or nothing when CheckRange refuses the text.
std::optional<std::int16_t> acceptedSize(const QString& text);

// The caption of a preset row: the name with the text size in parentheses,
// "ＭＳ 明朝(24)"; empty for an empty slot.
QString presetCaption(const QString& name, std::int16_t size);
