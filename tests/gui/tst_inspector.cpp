// The status strip as the user sees it: what it says about the character
// before the caret, typed or selected as a user does.
#include "editor/KanjiTextBox.h"
#include "main/fomMain.h"
#include "settings/SettingsRecord.h"
#include "status/StatusStrip.h"
#include "support/mainWindowHelpers.h"
#include "view/fomView.h"

#include <QLabel>

#include <QMenu>
#include <QRegularExpression>
#include <QTest>
#include <QTextCursor>

namespace {

// Drives the main window through MainWindowFixture and checks the captions of the status strip.
// Index 0 shows the character, 1 to 5 its Unicode, Shift-JIS, JIS, EUC and 区点 codes, 6 the font
// and 7 the pixel size. Each test sets text and a selection or types keys, then reads the
// captions, so the character described is the one just before the caret or the one selected.
// Placeholders are the six captions shown when there is no such single character, and a code the
// character lacks gets its placeholder alone.
const QStringList Placeholders = {
    QStringLiteral("  "),       QStringLiteral(" UniCode:－ "), QStringLiteral(" Shift-JIS:－ "),
    QStringLiteral(" JIS:－ "), QStringLiteral(" EUC:－ "),     QStringLiteral(" 区点:－ "),
};

// Only the six character captions; the font and pixel captions are tested apart.
QStringList codeCaptions(const MainWindowFixture& f)
{
    QStringList captions;
    for (int i = 0; i <= 5; ++i)
        captions << f.caption(i);
    return captions;
}

} // namespace

class tst_inspector : public QObject {
    Q_OBJECT

private slots:
    void stripDescribesTheCharacter_data();
    void stripDescribesTheCharacter();
    void fontAndPixelCaptions();
    void fontLabelNamesTheFaceInJapanese_data();
    void fontLabelNamesTheFaceInJapanese();
    void typedCharactersAreDescribedAsTheyArrive();
    void insertTextReplacesTheSelection();
    void rightClickOpensThePopupOnlyWhenACodeIsShown();
    void magnifierIsHandedTheCharacter();
};

void tst_inspector::stripDescribesTheCharacter_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("anchor");
    QTest::addColumn<int>("position");
    QTest::addColumn<QStringList>("expected");

    // Builds the six expected captions from the code digits; a null kuten marks a character
    // without a 区点 code and yields its placeholder.
    const auto described = [](const char16_t* character, const char* unicode, const char* sjis,
                              const char* jis, const char* euc, const char* kuten) {
        return QStringList{
            QStringLiteral(" ") + QString::fromUtf16(character) + QStringLiteral(" "),
            QStringLiteral(" UniCode:0x%1 ").arg(QLatin1String(unicode)),
            QStringLiteral(" Shift-JIS:%1 ").arg(QLatin1String(sjis)),
            QStringLiteral(" JIS:%1 ").arg(QLatin1String(jis)),
            QStringLiteral(" EUC:%1 ").arg(QLatin1String(euc)),
            kuten ? QStringLiteral(" 区点:%1 ").arg(QLatin1String(kuten)) : Placeholders[5],
        };
    };
    // あ with all five codes, used for every row whose described character is あ.
    const QStringList a = described(u"あ", "3042", "0x82A0", "0x2422", "0xA4A2", "00402");

    QTest::newRow("empty text") << QString() << 0 << 0 << Placeholders;
    // Caret at 0: nothing comes before it.
    QTest::newRow("caret at the start") << QStringLiteral("あい") << 0 << 0 << Placeholders;
    // Position 2 follows the line break, and a break is not described.
    QTest::newRow("after a line break") << QStringLiteral("あ\nい") << 2 << 2 << Placeholders;
    // Two selected characters are not one character.
    QTest::newRow("two selected") << QStringLiteral("あい") << 0 << 2 << Placeholders;
    // Anchor and position in either order select あ; the described character is then the selected
    // one, not the one before the caret.
    QTest::newRow("one selected, caret after") << QStringLiteral("あい") << 0 << 1 << a;
    QTest::newRow("one selected, caret before") << QStringLiteral("あい") << 1 << 0 << a;
    QTest::newRow("caret after あ") << QStringLiteral("xあい") << 2 << 2 << a;
    // A keeps 0x41 in all three byte codes and has no 区点 code.
    QTest::newRow("A") << QStringLiteral("A") << 1 << 1
                       << described(u"A", "0041", "0x41", "0x41", "0x41", nullptr);
    // Half-width katakana differs: 0xB1 in Shift-JIS, 0x31 in JIS and 0x8EB1 in EUC, still without
    // 区点.
    QTest::newRow("half-width ｱ") << QStringLiteral("ｱ") << 1 << 1
                                  << described(u"ｱ", "FF71", "0xB1", "0x31", "0x8EB1", nullptr);
    QTest::newRow("ideographic space")
        << QStringLiteral("\u3000") << 1 << 1
        << described(u"\u3000", "3000", "0x8140", "0x2121", "0xA1A1", "00101");
    // 区点 01301 is row 13, point 01, which matches JIS 0x2D21: 0x2D − 0x20 = 13 and 0x21 − 0x20 =
    // 1.
    QTest::newRow("① row 13") << QStringLiteral("①") << 1 << 1
                              << described(u"①", "2460", "0x8740", "0x2D21", "0xADA1", "01301");
    // A user-defined character has the three byte codes but no 区点.
    QTest::newRow("user-defined U+E000")
        << QStringLiteral("\uE000") << 1 << 1
        << described(u"\uE000", "E000", "0xF040", "0x7F21", "0xFFA1", nullptr);
    QTest::newRow("TAB") << QStringLiteral("\t") << 1 << 1
                         << described(u"\t", "0009", "0x09", "0x09", "0x09", nullptr);

    // Characters code page 932 cannot encode: one code point, no codes.
    const QString yoshi = QString::fromUcs4(U"\U00020BB7");
    // 𠮷 takes two UTF-16 units, so caret position 2 sits after the whole pair.
    QTest::newRow("𠮷 before the caret")
        << yoshi << 2 << 2
        << QStringList{QStringLiteral(" ") + yoshi + QStringLiteral(" "),
                       QStringLiteral(" UniCode:0x20BB7 "),
                       Placeholders[2],
                       Placeholders[3],
                       Placeholders[4],
                       Placeholders[5]};
    // Selecting 0 to 2 covers exactly the pair, which counts as one character.
    QTest::newRow("𠮷 selected") << yoshi + QStringLiteral("a") << 0 << 2
                                 << QStringList{QStringLiteral(" ") + yoshi + QStringLiteral(" "),
                                                QStringLiteral(" UniCode:0x20BB7 "),
                                                Placeholders[2],
                                                Placeholders[3],
                                                Placeholders[4],
                                                Placeholders[5]};
    const QString grin = QString::fromUcs4(U"\U0001F600");
    QTest::newRow("emoji") << grin << 2 << 2
                           << QStringList{QStringLiteral(" ") + grin + QStringLiteral(" "),
                                          QStringLiteral(" UniCode:0x1F600 "),
                                          Placeholders[2],
                                          Placeholders[3],
                                          Placeholders[4],
                                          Placeholders[5]};
    QTest::newRow("wave dash") << QStringLiteral("\u301C") << 1 << 1
                               << QStringList{QStringLiteral(" \u301C "),
                                              QStringLiteral(" UniCode:0x301C "),
                                              Placeholders[2],
                                              Placeholders[3],
                                              Placeholders[4],
                                              Placeholders[5]};
}

void tst_inspector::stripDescribesTheCharacter()
{
    QFETCH(QString, text);
    QFETCH(int, anchor);
    QFETCH(int, position);
    QFETCH(QStringList, expected);

    // A fresh window for each row; UpdateStatus is called directly after the selection is set, and
    // the captions are read after it.
    MainWindowFixture f;
    f.textBox()->setPlainText(text);
    selectRange(f.textBox(), anchor, position);
    f.window->UpdateStatus();

    QCOMPARE(codeCaptions(f), expected);
}

void tst_inspector::fontAndPixelCaptions()
{
    MainWindowFixture f;
    // The pixel captions are padded to this many digits.
    const int digits = f.window->statusStrip().pixelDigits();
    QVERIFY(digits >= 2);
    // The placeholder carries digits − 2 spaces before each dash, so there are none at the minimum
    // of two digits.
    const QString padding(digits - 2, QLatin1Char(' '));
    QCOMPARE(f.caption(6), QStringLiteral(" Font Name:－ "));
    QCOMPARE(f.caption(7), QStringLiteral(" Pixels:%1－x%1－ ").arg(padding));

    f.textBox()->setPlainText(QStringLiteral("あ"));
    selectRange(f.textBox(), 1, 1);
    f.window->UpdateStatus();
    // With the default settings the font caption names the default face at 120 points.
    QCOMPARE(f.caption(6), QStringLiteral(" FontName:ＭＳ 明朝(120pt) "));
    // Both numbers are right-aligned in fields exactly digits wide, which the sizes of the
    // captured groups check.
    const QRegularExpression pixels(QStringLiteral("^ Pixels:( *\\d+)x( *\\d+) $"));
    const QRegularExpressionMatch match = pixels.match(f.caption(7));
    QVERIFY2(match.hasMatch(), qPrintable(f.caption(7)));
    QCOMPARE(match.captured(1).size(), digits);
    QCOMPARE(match.captured(2).size(), digits);
    // A 120-point character is far wider than a few pixels.
    QVERIFY(match.captured(1).trimmed().toInt() > 50);
}

// The font label names the face as the system does in Japanese.
void tst_inspector::fontLabelNamesTheFaceInJapanese_data()
{
    QTest::addColumn<QString>("face");
    QTest::addColumn<QString>("caption");
    // The romanized face name and the Japanese one both give the same caption.
    QTest::newRow("IPAMincho") << "IPAMincho"
                               << " FontName:IPA明朝(120pt) ";
    QTest::newRow("IPA明朝") << "IPA明朝"
                             << " FontName:IPA明朝(120pt) ";
    QTest::newRow("IPAmjMincho") << "IPAmjMincho"
                                 << " FontName:IPAmj明朝(120pt) ";
    // A face without a Japanese name is shown as it was set.
    QTest::newRow("DejaVu Sans, without a Japanese name") << "DejaVu Sans"
                                                          << " FontName:DejaVu Sans(120pt) ";
}

void tst_inspector::fontLabelNamesTheFaceInJapanese()
{
    QFETCH(QString, face);
    QFETCH(QString, caption);

    // The lambda edits the settings before the window is built from them.
    MainWindowFixture f([&face](SettingsRecord& settings) { settings.FontName = face; });
    f.textBox()->setPlainText(QStringLiteral("あ"));
    selectRange(f.textBox(), 1, 1);
    f.window->UpdateStatus();
    QCOMPARE(f.caption(6), caption);
    // The setting keeps the name it had.
    QCOMPARE(f.settings.FontName, face);
}

void tst_inspector::typedCharactersAreDescribedAsTheyArrive()
{
    MainWindowFixture f;
    // Typed keys update the strip without an UpdateStatus call.
    typeText(f.textBox(), QStringLiteral("Aあ"));
    QCOMPARE(f.textBox()->text(), QStringLiteral("Aあ"));
    QCOMPARE(f.caption(2), QStringLiteral(" Shift-JIS:0x82A0 "));

    pressKey(f.textBox(), Qt::Key_Left);
    // Left puts the caret between A and あ, so A is described.
    QCOMPARE(f.caption(2), QStringLiteral(" Shift-JIS:0x41 "));

    // Return with the text \r inserts a line break, after which nothing is described.
    pressKey(f.textBox(), Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QCOMPARE(codeCaptions(f), Placeholders);
}

void tst_inspector::insertTextReplacesTheSelection()
{
    MainWindowFixture f;
    f.textBox()->setPlainText(QStringLiteral("abc"));
    selectRange(f.textBox(), 1, 2);
    // Replaces the selected b with ①あ.
    f.window->InsertText(QStringLiteral("①あ"));

    QCOMPARE(f.textBox()->text(), QStringLiteral("a①あc"));
    // The caret lands after the inserted text, at 3 (a, ① and あ), and no selection is left.
    QCOMPARE(f.textBox()->textCursor().position(), 3);
    QVERIFY(!f.textBox()->textCursor().hasSelection());
    QCOMPARE(f.caption(0), QStringLiteral(" あ "));

    // The empty text removes the selection and inserts nothing.
    selectRange(f.textBox(), 0, 2);
    // Removes a① and leaves the caret at 0, where nothing comes before it.
    f.window->InsertText(QString());
    QCOMPARE(f.textBox()->text(), QStringLiteral("あc"));
    QCOMPARE(codeCaptions(f), Placeholders);
}

void tst_inspector::rightClickOpensThePopupOnlyWhenACodeIsShown()
{
    MainWindowFixture f;
    f.window->show();
    auto* popup = f.window->findChild<QMenu*>(QStringLiteral("mnuPopup"));
    QVERIFY(popup);

    // No character: nothing opens.
    QTest::mouseClick(f.label(3), Qt::RightButton);
    QVERIFY(!popup->isVisible());

    f.textBox()->setPlainText(QStringLiteral("A"));
    selectRange(f.textBox(), 1, 1);
    f.window->UpdateStatus();

    // The 区点 placeholder opens nothing, a left click neither.
    QTest::mouseClick(f.label(5), Qt::RightButton);
    QVERIFY(!popup->isVisible());
    QTest::mouseClick(f.label(3), Qt::LeftButton);
    QVERIFY(!popup->isVisible());

    // Right-clicking the Shift-JIS caption of A opens the popup and records that field; QTRY
    // allows for the menu appearing through events.
    QTest::mouseClick(f.label(2), Qt::RightButton);
    QTRY_VERIFY(popup->isVisible());
    QCOMPARE(f.window->statusStrip().popupField(), statusCaptions::StatusField::ShiftJis);
    popup->hide();
}

void tst_inspector::magnifierIsHandedTheCharacter()
{
    MainWindowFixture f;
    f.textBox()->setPlainText(QStringLiteral("xあ"));
    selectRange(f.textBox(), 2, 2);
    f.window->UpdateStatus();
    // The magnifier gets the character before the caret, and an empty string when there is none.
    QCOMPARE(f.window->magnifier().viewText(), QStringLiteral("あ"));

    selectRange(f.textBox(), 0, 0);
    f.window->UpdateStatus();
    QCOMPARE(f.window->magnifier().viewText(), QString());
}

QTEST_MAIN(tst_inspector)
#include "tst_inspector.moc"
