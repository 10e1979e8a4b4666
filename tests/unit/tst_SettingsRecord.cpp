/*
 * Checks that SetDefaults returns every field of a SettingsRecord to its default. It starts from
 * everyFieldSet(), whose fields all differ from their defaults, so a field that SetDefaults leaves
 * untouched fails its comparison.
 */
#include "settings/SettingsRecord.h"

#include "support/settingsFixtures.h"

#include <QTest>

class tst_SettingsRecord : public QObject {
    Q_OBJECT

private slots:
    void setDefaultsSetsEveryField();
};

void tst_SettingsRecord::setDefaultsSetsEveryField()
{
    // Start from a record where every field differs from its default.
    SettingsRecord record = everyFieldSet();

    // SetDefaults changes the record in place; the checks below read it afterwards.
    SetDefaults(record);

    QCOMPARE(record.Version, QString());
    QCOMPARE(record.FontName, QStringLiteral("ＭＳ 明朝"));
    // The space in the name must be the plain U+0020, not a full-width one, which the literal
    // above does not show at a glance.
    QCOMPARE(record.FontName.at(2), QChar(u' '));
    QCOMPARE(record.FontSize, std::int16_t{120});
    QCOMPARE(record.StFontSize, std::int16_t{10});
    QCOMPARE(record.ShortCutFlg, false);
    QCOMPARE(record.ImeFlg, true);
    QCOMPARE(record.EscFlg, false);
    QCOMPARE(record.AutoReturn, true);
    QCOMPARE(record.ViewCodeFlg, true);
    QCOMPARE(record.ViewFontFlg, false);
    QCOMPARE(record.ViewBigFlg, false);
    QCOMPARE(record.ViewFrontFlg, false);
    QCOMPARE(record.FileName, QString());
    QCOMPARE(record.Left, std::int16_t{-1});
    QCOMPARE(record.Top, std::int16_t{-1});
    QCOMPARE(record.Width, std::int16_t{-1});
    QCOMPARE(record.Height, std::int16_t{-1});
    QCOMPARE(record.State, std::int16_t{0});
    QCOMPARE(record.BigLeft, std::int16_t{-1});
    QCOMPARE(record.BigTop, std::int16_t{-1});
    QCOMPARE(record.BigWidth, std::int16_t{-1});
    QCOMPARE(record.BigHeight, std::int16_t{-1});
    QCOMPARE(record.CheckFlg, false);
    QCOMPARE(record.CheckTarget, QStringLiteral("cp932"));
    QCOMPARE(record.ListLeft, std::int16_t{-1});
    QCOMPARE(record.ListTop, std::int16_t{-1});
    QCOMPARE(record.ListWidth, std::int16_t{-1});
    QCOMPARE(record.ListHeight, std::int16_t{-1});
    // Each of the PresetSlots preset slots must be emptied: no name and zero for both sizes.
    for (int slot = 0; slot < SettingsRecord::PresetSlots; ++slot) {
        QVERIFY(record.FontName_F[slot].isEmpty());
        QCOMPARE(record.FontSize_F[slot], std::int16_t{0});
        QCOMPARE(record.StFontSize_F[slot], std::int16_t{0});
    }
}

QTEST_APPLESS_MAIN(tst_SettingsRecord)
#include "tst_SettingsRecord.moc"
