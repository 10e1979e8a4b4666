// The status strip on its own: what a double click and a right click on
// each label ask for, and labels that always fit the captions they show.
#include "status/StatusLabel.h"
#include "status/StatusStrip.h"

#include <QFontMetrics>
#include <QSignalSpy>
#include <QTest>

namespace {

using StatusField = statusCaptions::StatusField;

// Each test builds its own strip: caption font set, fitted to the 24-point text font, shown with
// showFields(true, true), resized to 900 by 200 and laid out once, so every label has a real width
// before a test acts on it.
struct ShownStrip {
    ShownStrip()
    {
        strip.setCaptionFont(QFont(QStringLiteral("IPAGothic"), 10));
        strip.fitToTextFont(textFont, QStringLiteral("IPAMincho"));
        strip.showFields(true, true);
        strip.resize(900, 200);
        // Labels are placed once here for the 900-pixel size; a test that changes captions and
        // then measures widths calls placeLabels again itself.
        strip.placeLabels();
        strip.show();
    }

    // Whether the caption, as the label shows it, fits inside the label.
    bool captionFits(StatusField field) const
    {
        // Measured against the label's own font and current text, not the strip's caption font, so
        // what is checked is the caption as actually shown.
        const StatusLabel* label = strip.label(field);
        // The frame is counted on both sides: a caption 80 pixels wide in a label with frame width
        // 1 needs at least 82 pixels.
        const int needed =
            QFontMetrics(label->font()).horizontalAdvance(label->text()) + 2 * label->frameWidth();
        return label->width() >= needed;
    }

    // Passed to fitToTextFont in the constructor and to describe in each test, together with the
    // family name given as a separate string.
    QFont textFont{QStringLiteral("IPAMincho"), 24};
    StatusStrip strip;
};

} // namespace

// Lets StatusField be a QTest data column and be read back from a spy's stored QVariant with
// value<StatusField>().
Q_DECLARE_METATYPE(StatusField)

class tst_StatusStrip : public QObject {
    Q_OBJECT

private slots:
    void doubleClickAsksForCodeEntryOnCodeLabels_data();
    void doubleClickAsksForCodeEntryOnCodeLabels();
    void rightClickOpensThePopupOfADescribedCaption_data();
    void rightClickOpensThePopupOfADescribedCaption();
    void labelsFitTheirCaptions_data();
    void labelsFitTheirCaptions();
};

// Each row pairs a label's index in its object name with the field that label reports; only
// indices 1 to 5, the code labels, are expected to emit codeEntryRequested.
void tst_StatusStrip::doubleClickAsksForCodeEntryOnCodeLabels_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<StatusField>("field"); // the field the label reports
    QTest::addColumn<bool>("asks");
    QTest::newRow("character") << 0 << StatusField::Character << false;
    QTest::newRow("UniCode") << 1 << StatusField::Unicode << true;
    QTest::newRow("Shift-JIS") << 2 << StatusField::ShiftJis << true;
    QTest::newRow("JIS") << 3 << StatusField::Jis << true;
    QTest::newRow("EUC") << 4 << StatusField::Euc << true;
    QTest::newRow("区点") << 5 << StatusField::Kuten << true;
    QTest::newRow("font") << 6 << StatusField::Font << false;
    QTest::newRow("pixels") << 7 << StatusField::Pixels << false;
}

void tst_StatusStrip::doubleClickAsksForCodeEntryOnCodeLabels()
{
    QFETCH(int, index);
    QFETCH(StatusField, field);
    QFETCH(bool, asks);
    ShownStrip s;
    s.strip.describe(QStringLiteral("あ"), s.textFont, QStringLiteral("IPAMincho"));
    QSignalSpy asked(&s.strip, &StatusStrip::codeEntryRequested);

    // Labels are found by object name lblStatus(n); QVERIFY ends the row if the name matches no
    // label, before the double click is sent.
    auto* label = s.strip.findChild<StatusLabel*>(QStringLiteral("lblStatus(%1)").arg(index));
    QVERIFY(label);
    QTest::mouseDClick(label, Qt::LeftButton);
    // A label that does not ask must emit nothing at all; one that asks emits exactly once, with
    // the field as the signal's first argument.
    QCOMPARE(asked.size(), asks ? 1 : 0);
    if (asks)
        QCOMPARE(asked[0][0].value<StatusField>(), field);
}

// An empty copied value means no popupRequested is expected: A on the 区点 label, no character
// described, or a left click instead of a right one.
void tst_StatusStrip::rightClickOpensThePopupOfADescribedCaption_data()
{
    QTest::addColumn<QString>("character");
    QTest::addColumn<int>("index");
    QTest::addColumn<StatusField>("field"); // the field the label reports
    QTest::addColumn<QString>("copied");    // empty: no popup
    QTest::newRow("あ, Shift-JIS") << "あ" << 2 << StatusField::ShiftJis << "Shift-JIS:0x82A0";
    QTest::newRow("あ, 区点") << "あ" << 5 << StatusField::Kuten << "区点:00402";
    QTest::newRow("あ, left click elsewhere") << "あ" << -1 << StatusField::Jis << "";
    QTest::newRow("A, UniCode") << "A" << 1 << StatusField::Unicode << "UniCode:0x0041";
    QTest::newRow("A has no 区点") << "A" << 5 << StatusField::Kuten << "";
    QTest::newRow("no character") << "" << 2 << StatusField::ShiftJis << "";
}

void tst_StatusStrip::rightClickOpensThePopupOfADescribedCaption()
{
    QFETCH(QString, character);
    QFETCH(int, index);
    QFETCH(StatusField, field);
    QFETCH(QString, copied);
    ShownStrip s;
    s.strip.describe(character, s.textFont, QStringLiteral("IPAMincho"));
    QSignalSpy popup(&s.strip, &StatusStrip::popupRequested);

    // Index -1 marks the left-click row: label 3 is clicked with the left button, and no popup may
    // follow.
    const bool right = index >= 0;
    auto* label =
        s.strip.findChild<StatusLabel*>(QStringLiteral("lblStatus(%1)").arg(right ? index : 3));
    QTest::mouseClick(label, right ? Qt::RightButton : Qt::LeftButton);
    QCOMPARE(popup.size(), copied.isEmpty() ? 0 : 1);
    if (!copied.isEmpty()) {
        QCOMPARE(popup[0][0].value<StatusField>(), field);
        QCOMPARE(s.strip.popupText(), copied);
    }
}

// The rows give Unicode codes of four, five and six hex digits and no character at all, so the
// Unicode caption changes length across rows.
void tst_StatusStrip::labelsFitTheirCaptions_data()
{
    QTest::addColumn<QString>("character");
    QTest::newRow("あ") << QStringLiteral("あ");
    QTest::newRow("A") << QStringLiteral("A");
    QTest::newRow("five hex digits: 𠮷") << QString::fromUcs4(U"\U00020BB7");
    QTest::newRow("six hex digits: U+100000") << QString::fromUcs4(U"\U00100000");
    QTest::newRow("none") << QString();
}

void tst_StatusStrip::labelsFitTheirCaptions()
{
    QFETCH(QString, character);
    ShownStrip s;
    s.strip.describe(character, s.textFont, QStringLiteral("IPAMincho"));
    // Placed again after describe, so label widths follow the new captions before captionFits
    // compares them.
    s.strip.placeLabels();
    for (const StatusField field :
         {StatusField::Character, StatusField::Unicode, StatusField::ShiftJis, StatusField::Jis,
          StatusField::Euc, StatusField::Kuten, StatusField::Font, StatusField::Pixels})
        QVERIFY2(s.captionFits(field), qPrintable(s.strip.caption(field)));

    // Back to a four-digit code, the Unicode label is as narrow as before.
    const int width = s.strip.label(StatusField::Unicode)->sizeHint().width();
    // A has a four-digit code, so its Unicode caption is no longer than that of any row.
    s.strip.describe(QStringLiteral("A"), s.textFont, QStringLiteral("IPAMincho"));
    const int narrow = s.strip.label(StatusField::Unicode)->sizeHint().width();
    QVERIFY(narrow <= width);
    // A size of 2 holds only for the two rows outside the Basic Multilingual Plane, stored as
    // surrogate pairs; their longer codes must make the hint strictly wider than A's. The empty
    // row has size 0 and is held to the weaker check alone.
    if (character.size() == 2)
        QVERIFY(narrow < width);
}

QTEST_MAIN(tst_StatusStrip)
#include "tst_StatusStrip.moc"
