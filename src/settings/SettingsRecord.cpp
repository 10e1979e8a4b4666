/*
 * Gives a record its start-up values and narrows integers into its 16-bit fields.
 */
#include "settings/SettingsRecord.h"

#include <algorithm>
#include <limits>

void SetDefaults(SettingsRecord& record)
{
    record.Version.clear();
    record.FontName = QStringLiteral("ＭＳ 明朝");
    record.FontSize = 120;
    record.StFontSize = 10;
    record.ShortCutFlg = false;
    record.ImeFlg = true;
    record.EscFlg = false;
    record.AutoReturn = true;
    record.ViewCodeFlg = true;
    record.ViewFontFlg = false;
    record.ViewBigFlg = false;
    record.ViewFrontFlg = false;
    record.FileName.clear();
    // A width and height of -1 mean no frame is kept, so frameSetting::kept gives nothing and the
    // designed frame is used.
    record.Left = -1;
    record.Top = -1;
    record.Width = -1;
    record.Height = -1;
    record.State = 0;
    record.BigLeft = -1;
    record.BigTop = -1;
    record.BigWidth = -1;
    record.BigHeight = -1;
    record.CheckFlg = false;
    record.CheckTarget = QStringLiteral("cp932");
    record.ListLeft = -1;
    record.ListTop = -1;
    record.ListWidth = -1;
    record.ListHeight = -1;
    for (int slot = 0; slot < SettingsRecord::PresetSlots; ++slot) {
        // An empty name makes the slot empty, and the writer leaves empty slots out of the file.
        record.FontName_F[slot].clear();
        record.FontSize_F[slot] = 0;
        record.StFontSize_F[slot] = 0;
    }
}

std::int16_t ClampToInt16(int value)
{
    // Out-of-range values stop at the ends instead of wrapping: 40000 becomes 32767, and -40000
    // becomes -32768.
    return static_cast<std::int16_t>(std::clamp<int>(
        value, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()));
}
