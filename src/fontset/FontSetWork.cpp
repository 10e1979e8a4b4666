/*
 * Copies the font fields of a SettingsRecord into a working set and back again, so edits stay in
 * the copy until writeTo stores them. The preset slots are parallel containers of names, text
 * sizes and status sizes indexed by slot. storePreset and loadPreset move the current three fields
 * into and out of one slot.
 */
#include "fontset/FontSetWork.h"

#include "support/modStdLib.h"

FontSetWork FontSetWork::fromSettings(const SettingsRecord& record)
{
    FontSetWork work;
    work.WorkFontName = record.FontName;
    work.WorkFontSize = record.FontSize;
    work.WorkStFontSize = record.StFontSize;
    work.WorkShortCutFlg = record.ShortCutFlg;
    work.WorkFontName_F = record.FontName_F;
    work.WorkFontSize_F = record.FontSize_F;
    work.WorkStFontSize_F = record.StFontSize_F;
    return work;
}

void FontSetWork::writeTo(SettingsRecord& record) const
{
    record.FontName = WorkFontName;
    record.FontSize = WorkFontSize;
    record.StFontSize = WorkStFontSize;
    record.ShortCutFlg = WorkShortCutFlg;
    record.FontName_F = WorkFontName_F;
    record.FontSize_F = WorkFontSize_F;
    record.StFontSize_F = WorkStFontSize_F;
}

bool FontSetWork::presetEmpty(int slot) const
{
    // A slot counts as empty by its name alone; its sizes are not looked at.
    return WorkFontName_F.at(slot).isEmpty();
}

void FontSetWork::storePreset(int slot)
{
    WorkFontName_F.at(slot) = WorkFontName;
    WorkFontSize_F.at(slot) = WorkFontSize;
    WorkStFontSize_F.at(slot) = WorkStFontSize;
}

void FontSetWork::loadPreset(int slot)
{
    WorkFontName = WorkFontName_F.at(slot);
    WorkFontSize = WorkFontSize_F.at(slot);
    WorkStFontSize = WorkStFontSize_F.at(slot);
}

void FontSetWork::clearPresetRows()
{
    // Every row gets an empty name and sizes of 0. presetEmpty then reports each row as empty, and
    // presetCaption gives it no caption.
    for (int row = 0; row < PresetRows; ++row) {
        WorkFontName_F.at(row).clear();
        WorkFontSize_F.at(row) = 0;
        WorkStFontSize_F.at(row) = 0;
    }
}

std::optional<std::int16_t> acceptedSize(const QString& text)
{
    // Only text that CheckRange accepts within MinTypedSize to MaxTypedSize is converted; anything
    // else gives nothing.
    if (!modStdLib::CheckRange(text, MinTypedSize, MaxTypedSize))
        return std::nullopt;
    return modStdLib::ToInt16(text);
}

QString presetCaption(const QString& name, std::int16_t size)
{
    if (name.isEmpty())
        return {};
    // For example, the name "Serif" with size 12 gives "Serif(12)". An empty name gives an empty
    // caption, whatever the size.
    return name + QLatin1Char('(') + QString::number(size) + QLatin1Char(')');
}
