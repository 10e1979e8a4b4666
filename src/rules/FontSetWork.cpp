/*
 * Copies the font settings and the preset slots between the settings record and the dialog's
 * working state, and moves a choice between current and a slot.
 */
#include "rules/FontSetWork.h"

#include "system/modStdLib.h"

FontSetWork FontSetWork::fromSettings(const SettingsRecord& record)
{
    FontSetWork work;
    work.current = {record.FontName, record.FontSize, record.StFontSize};
    work.shortCutFlg = record.ShortCutFlg;
    // Slot i reads the i-th entry of each of the three _F arrays, and writeTo puts it back at the
    // same index.
    for (int slot = 0; slot < Slots; ++slot) {
        work.presets[slot] = {record.FontName_F[slot], record.FontSize_F[slot],
                              record.StFontSize_F[slot]};
    }
    return work;
}

void FontSetWork::writeTo(SettingsRecord& record) const
{
    record.FontName = current.name;
    record.FontSize = current.size;
    record.StFontSize = current.statusSize;
    record.ShortCutFlg = shortCutFlg;
    for (int slot = 0; slot < Slots; ++slot) {
        record.FontName_F[slot] = presets[slot].name;
        record.FontSize_F[slot] = presets[slot].size;
        record.StFontSize_F[slot] = presets[slot].statusSize;
    }
}

bool FontSetWork::presetEmpty(int slot) const
{
    // std::array::at throws std::out_of_range for a slot outside 0 to Slots − 1; the same holds
    // for storing and loading.
    return presets.at(slot).name.isEmpty();
}

void FontSetWork::storePreset(int slot)
{
    presets.at(slot) = current;
}

void FontSetWork::loadPreset(int slot)
{
    current = presets.at(slot);
}

void FontSetWork::clearPresetRows()
{
    // Only slots below PresetRows are emptied; any slot from PresetRows on keeps its choice.
    for (int row = 0; row < PresetRows; ++row)
        presets.at(row) = {};
}

std::optional<std::int16_t> acceptedSize(const QString& text)
{
    // CheckRange with the inclusive bounds 1 and 1000 decides, so the text is converted only after
    // it has been accepted.
    if (!modStdLib::CheckRange(text, MinTypedSize, MaxTypedSize))
        return std::nullopt;
    return modStdLib::ToInt16(text);
}

QString presetCaption(const QString& name, std::int16_t size)
{
    if (name.isEmpty())
        return {};
    // "ＭＳ 明朝" with 24 gives "ＭＳ 明朝(24)".
    return name + QLatin1Char('(') + QString::number(size) + QLatin1Char(')');
}
