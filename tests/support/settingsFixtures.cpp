/*
 * Builds the settings records tests compare against: one filled field by field with unusual values
 * and the ends of the 16-bit range, and one straight from SetDefaults.
 */
#include "support/settingsFixtures.h"

SettingsRecord everyFieldSet()
{
    SettingsRecord r;
    r.Version = QStringLiteral("1.4");
    r.FontName = QStringLiteral("ＭＳ ゴシック ");
    r.FontSize = 480;
    r.StFontSize = 18;
    r.ShortCutFlg = true;
    r.ImeFlg = false;
    r.EscFlg = true;
    r.AutoReturn = false;
    r.ViewCodeFlg = false;
    r.ViewFontFlg = true;
    r.ViewBigFlg = true;
    r.ViewFrontFlg = true;
    r.FileName = QStringLiteral("/home/花子/メモ 1.txt");
    // -32768 and 32767 are the ends of the signed 16-bit range, testing both limits.
    r.Left = -32768;
    r.Top = 32767;
    r.Width = 600;
    r.Height = 300;
    r.State = 2;
    r.BigLeft = 1000;
    r.BigTop = -20;
    r.BigWidth = 250;
    r.BigHeight = 260;
    r.CheckFlg = true;
    r.CheckTarget = QStringLiteral("mail");
    r.ListLeft = -5;
    r.ListTop = 40;
    r.ListWidth = 700;
    r.ListHeight = 420;
    for (int slot = 0; slot < SettingsRecord::PresetSlots; ++slot) {
        // Each slot differs from the others: slot 0 gets "IPA明朝 1", 14 and 8, slot 1 "IPA明朝 2", 15
        // and 9.
        r.FontName_F[slot] = QStringLiteral("IPA明朝 %1").arg(slot + 1);
        r.FontSize_F[slot] = static_cast<std::int16_t>(14 + slot);
        r.StFontSize_F[slot] = static_cast<std::int16_t>(8 + slot);
    }
    return r;
}

SettingsRecord defaultSettings()
{
    SettingsRecord record;
    SetDefaults(record);
    return record;
}
