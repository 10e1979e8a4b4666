#pragma once

#include <QString>

#include <array>
#include <cstdint>

// Every setting of the program, one field per key of the settings file
// "Quorvin.ini". Flags are plain bools here; the file stores them as
// "True" / "False".
//
// The three preset arrays are parallel: slot i of FontName_F, FontSize_F and
// StFontSize_F is one preset, and a preset is empty exactly when its name is
// empty. Slots 0–4 are the presets Ctrl+1 to Ctrl+5; slot 5 is only carried
// from the file into the record and back.
struct SettingsRecord {
    static constexpr int PresetSlots = 6;

    QString Version;
    QString FontName;
    std::int16_t FontSize = 0;
    std::int16_t StFontSize = 0;
    bool ShortCutFlg = false;
    std::array<QString, PresetSlots> FontName_F;
    std::array<std::int16_t, PresetSlots> FontSize_F{};
    std::array<std::int16_t, PresetSlots> StFontSize_F{};
    bool ImeFlg = false;
    bool EscFlg = false;
    bool AutoReturn = false;
    bool ViewCodeFlg = false;
    bool ViewFontFlg = false;
    bool ViewBigFlg = false;
    bool ViewFrontFlg = false;
    QString FileName;
    std::int16_t Left = 0;
    std::int16_t Top = 0;
    std::int16_t Width = 0;
    std::int16_t Height = 0;
    std::int16_t State = 0;
    std::int16_t BigLeft = 0;
    std::int16_t BigTop = 0;
    std::int16_t BigWidth = 0;
    std::int16_t BigHeight = 0;
    // The character check: on or off, and its target's identifier ("cp932",
    // "mail", …). Written after the preset slots, at the end of the file.
    bool CheckFlg = false;
    QString CheckTarget;
    // The character table's window (文字一覧): its outer frame in pixels;
    // -1 until it was first closed. Written after the check's keys.
    std::int16_t ListLeft = 0;
    std::int16_t ListTop = 0;
    std::int16_t ListWidth = 0;
    std::int16_t ListHeight = 0;

    bool operator==(const SettingsRecord&) const = default;
};

// Sets every field, all preset slots included, to its default.
void SetDefaults(SettingsRecord& record);

// A number held to the range of the record's 16-bit fields, such as a
// window coordinate beyond ±32767 pixels.
std::int16_t ClampToInt16(int value);
