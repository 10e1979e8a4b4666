// The Edit and View commands of the main window, the keys the text box
// hands to it, and how the text box and the status strip share the window.
#include "editor/KanjiTextBox.h"
#include "inspector/statusCaptions.h"
#include "main/fomMain.h"
#include "settings/SettingsRecord.h"
#include "status/StatusStrip.h"
#include "support/mainWindowHelpers.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFontInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTextCursor>
#include <QTimer>

namespace {

// Every test reaches a menu command by its object name through this lookup, so a renamed action
// breaks the tests here.
QAction* action(const MainWindowFixture& f, const QString& name)
{
    return menuAction(f.window.get(), name);
}

// Boxes are found by the object name txtKanji(N). Index 0 is the box shown while word wrap is on
// and index 1 the box without wrapping, as wordWrapSwitchCarriesTheDocument checks.
KanjiTextBox* box(const MainWindowFixture& f, int index)
{
    return f.window->findChild<KanjiTextBox*>(QStringLiteral("txtKanji(%1)").arg(index));
}

// The status strip is found as a QFrame named picStatus. The layout tests read its y and height to
// see how it shares the central widget with the text box.
QWidget* strip(const MainWindowFixture& f)
{
    return f.window->findChild<QFrame*>(QStringLiteral("picStatus"));
}

// Fills one preset slot's text face, text size and status size, narrowing the sizes to the
// record's std::int16_t fields. A slot counts as filled only when its name is set:
// presetMenusFollowTheSlots gives slot 1 a size alone and still expects it disabled.
void fillPreset(SettingsRecord& settings, int slot, const char16_t* name, int size, int statusSize)
{
    settings.FontName_F[slot] = QString::fromUtf16(name);
    settings.FontSize_F[slot] = static_cast<std::int16_t>(size);
    settings.StFontSize_F[slot] = static_cast<std::int16_t>(statusSize);
}

// Resizing before showing makes the first layout use the given size. Waiting for exposure lets
// later visibility and geometry checks see settled values. A QVERIFY failure here only returns
// from this helper; QtTest still records the failure.
void showWindow(MainWindowFixture& f, QSize size)
{
    f.window->resize(size);
    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
}

} // namespace

// Each slot builds its own MainWindowFixture, so no window or settings state passes from one test
// to the next. Each row of a _data slot runs the matching test once.
class tst_commands : public QObject {
    Q_OBJECT

private slots:
    void wordWrapSwitchCarriesTheDocument();
    void zoomStepsAlongTheTable_data();
    void zoomStepsAlongTheTable();
    void presetMenusFollowTheSlots_data();
    void presetMenusFollowTheSlots();
    void presetKeys_data();
    void presetKeys();
    void applyPresetOnAnEmptySlotChangesNothing();
    void escapeClosesOnlyWhenSwitchedOnAndAlone_data();
    void escapeClosesOnlyWhenSwitchedOnAndAlone();
    void copyAndCut();
    void clipboardFailuresAreReported();
    void pasteAndSelectAll();
    void popupCopyTakesTheCaptionWithoutItsBlanks();
    void viewSwitchesShowAndHideLabels();
    void narrowingWrapsTheStripAndShortensTheText();
    void magnifierSwitch();
    void imeSwitchSetsTheVisibleBox();
    void fontCommandReappliesWhicheverButtonCloses();
    void desktopKeysOnTheMenuEntries_data();
    void desktopKeysOnTheMenuEntries();
    void editMenuBeginsWithUndoAndRedo();
    void undoAndRedoKeys_data();
    void undoAndRedoKeys();
    void undoEntryFollowsTheDocumentAcrossTheWordWrapSwitch();
};

// Checks that the word-wrap switch moves the whole document from one box to the other and empties
// the source. Text, selection direction, input mode and geometry all follow, and switching back
// restores the wrapping box the same way.
void tst_commands::wordWrapSwitchCarriesTheDocument()
{
    MainWindowFixture f;
    showWindow(f, QSize(500, 300));
    KanjiTextBox* wrapping = box(f, 0);
    KanjiTextBox* plain = box(f, 1);
    QVERIFY(action(f, QStringLiteral("mnuEditAutoReturn"))->isChecked());
    // The hidden box gets a geometry unlike the visible one's. The later geometry comparison can
    // then only pass if the switch copies the visible box's place rather than keeping the hidden
    // box's own.
    plain->setGeometry(1, 2, 30, 40); // wherever the hidden box happens to be

    wrapping->setPlainText(QStringLiteral("一行目\n二行目"));
    // The text is seven characters long with the break at index 3. This selection therefore spans
    // the line break and runs backwards, and the anchor and position checks after each switch
    // prove that direction survives.
    selectRange(wrapping, 6, 2); // caret before the anchor
    wrapping->setImeMode(1);
    const QRect place = wrapping->geometry();

    // The action is checkable and starts checked, so one trigger turns wrapping off and makes box
    // 1 the visible one.
    action(f, QStringLiteral("mnuEditAutoReturn"))->trigger();

    QVERIFY(!action(f, QStringLiteral("mnuEditAutoReturn"))->isChecked());
    QCOMPARE(f.window->textIndex(), 1);
    QVERIFY(plain->isVisible());
    QVERIFY(!wrapping->isVisible());
    QCOMPARE(plain->text(), QStringLiteral("一行目\n二行目"));
    QCOMPARE(plain->textCursor().anchor(), 6);
    QCOMPARE(plain->textCursor().position(), 2);
    QCOMPARE(plain->imeMode(), 1);
    QCOMPARE(plain->geometry(), place);
    // The source box is left empty rather than holding a stale copy of the document.
    QCOMPARE(wrapping->text(), QString());
    QCOMPARE(plain->lineWrapMode(), QPlainTextEdit::NoWrap);

    action(f, QStringLiteral("mnuEditAutoReturn"))->trigger();
    QCOMPARE(f.window->textIndex(), 0);
    QCOMPARE(wrapping->text(), QStringLiteral("一行目\n二行目"));
    QCOMPARE(wrapping->textCursor().anchor(), 6);
    QCOMPARE(wrapping->textCursor().position(), 2);
    QCOMPARE(wrapping->imeMode(), 1);
    QCOMPARE(plain->text(), QString());

    // Switching to the box already shown changes nothing.
    f.window->SwitchTextBox(0);
    QCOMPARE(wrapping->text(), QStringLiteral("一行目\n二行目"));
}

// Each row gives a start size, a zoom command, the size expected afterwards and the beeps
// expected. The rows step along the entries 14, 24, 48 and 480. A size between entries, such as
// 30, goes to the next entry above or below. A size outside the table, 10 or 500, is brought to
// the nearest end.
void tst_commands::zoomStepsAlongTheTable_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("beeps");

    QTest::newRow("14 up") << 14 << QStringLiteral("mnuViewZoomUp") << 24 << 0;
    QTest::newRow("24 down") << 24 << QStringLiteral("mnuViewZoomDown") << 14 << 0;
    QTest::newRow("30 up") << 30 << QStringLiteral("mnuViewZoomUp") << 48 << 0;
    QTest::newRow("30 down") << 30 << QStringLiteral("mnuViewZoomDown") << 24 << 0;
    // At either end of the table there is no further entry: the size stays where it was and
    // exactly one beep is counted.
    QTest::newRow("480 up beeps") << 480 << QStringLiteral("mnuViewZoomUp") << 480 << 1;
    QTest::newRow("14 down beeps") << 14 << QStringLiteral("mnuViewZoomDown") << 14 << 1;
    QTest::newRow("500 down") << 500 << QStringLiteral("mnuViewZoomDown") << 480 << 0;
    QTest::newRow("10 up") << 10 << QStringLiteral("mnuViewZoomUp") << 14 << 0;
}

void tst_commands::zoomStepsAlongTheTable()
{
    QFETCH(int, size);
    QFETCH(QString, command);
    QFETCH(int, expected);
    QFETCH(int, beeps);

    MainWindowFixture f;
    // This turns the font labels on, which viewSwitchesShowAndHideLabels shows to be labels 6 and
    // 7, so that caption 6 checked below is in use.
    f.window->findChild<QAction*>(QStringLiteral("mnuViewFont"))->trigger();
    // The size is written straight into the settings record; the zoom command must read its
    // starting point from there.
    f.settings.FontSize = static_cast<std::int16_t>(size);
    // Typing a character gives the status strip something to describe after the zoom.
    typeText(f.textBox(), QStringLiteral("あ"));

    action(f, command)->trigger();

    QCOMPARE(int(f.settings.FontSize), expected);
    QCOMPARE(f.platform.beeps, beeps);
    // Font and caption checks apply only to rows that actually moved; beeping rows have already
    // proven the size unchanged.
    if (beeps == 0) {
        QCOMPARE(f.textBox()->font().pointSize(), expected);
        // The hidden box gets the new size too, so it matches whenever the word-wrap switch shows
        // it.
        QCOMPARE(box(f, 1)->font().pointSize(), expected);
        // The caption gives the size as the font system reports it back.
        const QString reported =
            statusCaptions::PointSizeText(QFontInfo(f.textBox()->font()).pointSizeF());
        // The caption uses the size the font system reports back, which may differ from the
        // requested size by a fraction. The check allows less than one point of difference, then
        // looks for that reported text in parentheses.
        QVERIFY(qAbs(reported.toDouble() - expected) < 1);
        QVERIFY2(f.caption(6).contains(QStringLiteral("(%1pt)").arg(reported)),
                 qPrintable(f.caption(6)));
    }
}

// The five preset entries are all disabled while the function is off. When it is on, only the
// slots given a name (0 and 2) are enabled.
void tst_commands::presetMenusFollowTheSlots_data()
{
    QTest::addColumn<bool>("shortCutFlg");
    QTest::addColumn<QList<bool>>("enabled");

    QTest::newRow("function off") << false << QList<bool>{false, false, false, false, false};
    QTest::newRow("function on") << true << QList<bool>{true, false, true, false, false};
}

void tst_commands::presetMenusFollowTheSlots()
{
    QFETCH(bool, shortCutFlg);
    QFETCH(QList<bool>, enabled);

    MainWindowFixture f([shortCutFlg](SettingsRecord& settings) {
        settings.ShortCutFlg = shortCutFlg;
        fillPreset(settings, 0, u"IPAGothic", 24, 12);
        fillPreset(settings, 2, u"IPAMincho", 48, 9);
        settings.FontSize_F[1] = 30; // sizes without a name: still an empty slot
    });

    QList<bool> actual;
    // The preset entries are named mnuViewShortCut(0) through mnuViewShortCut(4).
    for (int i = 0; i < 5; ++i)
        actual << action(f, QStringLiteral("mnuViewShortCut(%1)").arg(i))->isEnabled();
    QCOMPARE(actual, enabled);
}

// The key's digit selects slot digit minus one: presetKeys fills slot 2 and presses 3. Rows cover
// an empty slot (one beep, nothing applied), the function switched off (nothing, silently), Shift
// added (not taken), and Ctrl+Alt or the keypad alone (the box types the "3").
void tst_commands::presetKeys_data()
{
    QTest::addColumn<bool>("shortCutFlg");
    QTest::addColumn<bool>("slotFilled");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("applied");
    QTest::addColumn<int>("beeps");
    QTest::addColumn<QString>("text"); // the text afterwards; the key carries "3"

    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    const Qt::KeyboardModifiers ctrlKeypad = ctrl | Qt::KeypadModifier;
    QTest::newRow("Ctrl+3, slot filled") << true << true << ctrl << true << 0 << "字";
    QTest::newRow("Ctrl+3, slot empty") << true << false << ctrl << false << 1 << "字";
    QTest::newRow("Ctrl+3, function off") << false << true << ctrl << false << 0 << "字";
    QTest::newRow("Ctrl+keypad 3") << true << true << ctrlKeypad << true << 0 << "字";
    QTest::newRow("Ctrl+keypad 3, slot empty") << true << false << ctrlKeypad << false << 1 << "字";
    QTest::newRow("Ctrl+keypad 3, function off")
        << false << true << ctrlKeypad << false << 0 << "字";
    QTest::newRow("Ctrl+Shift+3") << true << true << (ctrl | Qt::ShiftModifier) << false << 0
                                  << "字";
    // Ctrl+Alt is AltGr on some keyboards: the box types what it gives.
    QTest::newRow("Ctrl+Alt+3") << true << true << (ctrl | Qt::AltModifier) << false << 0 << "字3";
    QTest::newRow("keypad 3 alone types it")
        << true << true << Qt::KeyboardModifiers(Qt::KeypadModifier) << false << 0 << "字3";
}

void tst_commands::presetKeys()
{
    QFETCH(bool, shortCutFlg);
    QFETCH(bool, slotFilled);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, applied);
    QFETCH(int, beeps);
    QFETCH(QString, text);

    MainWindowFixture f;
    f.settings.ShortCutFlg = shortCutFlg;
    if (slotFilled)
        fillPreset(f.settings, 2, u"IPAGothic", 24, 12);
    // Typing first gives the status strip a last character, so the caption check below has
    // something to show.
    typeText(f.textBox(), QStringLiteral("字"));

    // The key carries the text "3", so rows where the command does not take the key see it typed
    // into the box.
    pressKey(f.textBox(), Qt::Key_3, modifiers, QStringLiteral("3"));

    QCOMPARE(f.textBox()->text(), text);
    // Rows that apply nothing must still hold the fixture's starting face and the sizes 120 and
    // 10.
    QCOMPARE(f.settings.FontName,
             applied ? QStringLiteral("IPAGothic") : QStringLiteral("ＭＳ 明朝"));
    QCOMPARE(int(f.settings.FontSize), applied ? 24 : 120);
    QCOMPARE(int(f.settings.StFontSize), applied ? 12 : 10);
    QCOMPARE(f.platform.beeps, beeps);
    QCOMPARE(f.textBox()->font().pointSize(), applied ? 24 : 120);
    QCOMPARE(f.label(1)->font().pointSize(), applied ? 12 : 10);
    // The labels keep the status face, whatever the preset's text face.
    QCOMPARE(QFontInfo(f.label(1)->font()).family(),
             QFontInfo(QFont(QStringLiteral("ＭＳ ゴシック"))).family());
    // The strip is refreshed in every case.
    QCOMPARE(f.caption(0), u' ' + text.right(1) + u' ');
}

// A slot holding only a size counts as empty: Ctrl+2 beeps and leaves the settings untouched. Once
// the slot is named, Ctrl+2 applies it without another beep, and both boxes and picChar take its
// face and size.
void tst_commands::applyPresetOnAnEmptySlotChangesNothing()
{
    MainWindowFixture f;
    f.settings.ShortCutFlg = true;
    f.settings.FontSize_F[1] = 48;
    // The whole record is copied so a change to any field, not only the font ones, fails the
    // equality check.
    const SettingsRecord before = f.settings;
    pressKey(f.textBox(), Qt::Key_2, Qt::ControlModifier);
    QCOMPARE(f.platform.beeps, 1);
    QVERIFY(f.settings == before);

    fillPreset(f.settings, 1, u"IPAGothic", 48, 14);
    pressKey(f.textBox(), Qt::Key_2, Qt::ControlModifier);
    // The count stays at 1: applying a filled slot adds no beep.
    QCOMPARE(f.platform.beeps, 1);
    QCOMPARE(box(f, 0)->font().family(), QStringLiteral("IPAGothic"));
    QCOMPARE(box(f, 1)->font().pointSize(), 48);
    QCOMPARE(f.window->findChild<QWidget*>(QStringLiteral("picChar"))->font().pointSize(), 48);
}

void tst_commands::escapeClosesOnlyWhenSwitchedOnAndAlone_data()
{
    QTest::addColumn<bool>("switchOn");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("closes");

    QTest::newRow("on") << true << Qt::KeyboardModifiers() << true;
    QTest::newRow("off") << false << Qt::KeyboardModifiers() << false;
    QTest::newRow("on, with Shift") << true << Qt::KeyboardModifiers(Qt::ShiftModifier) << false;
}

// Escape closes the window only when mnuEditEsc is checked and the key comes with no modifier.
// Closing shows up as the window no longer being visible.
void tst_commands::escapeClosesOnlyWhenSwitchedOnAndAlone()
{
    QFETCH(bool, switchOn);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, closes);

    MainWindowFixture f;
    showWindow(f, QSize(400, 300));
    // The switch starts unchecked, as the row with it off confirms, so one trigger turns it on.
    if (switchOn)
        action(f, QStringLiteral("mnuEditEsc"))->trigger();
    QCOMPARE(action(f, QStringLiteral("mnuEditEsc"))->isChecked(), switchOn);

    pressKey(f.textBox(), Qt::Key_Escape, modifiers);
    QCOMPARE(f.window->isVisible(), !closes);
}

// Copy with no selection writes an empty string, not nothing, to the clipboard. Copy of positions
// 1 to 4 spans the line break and leaves the text as it was. Cut then puts the same text on the
// clipboard and removes it, joining the two lines.
void tst_commands::copyAndCut()
{
    MainWindowFixture f;
    f.textBox()->setPlainText(QStringLiteral("漢字\nかな"));

    action(f, QStringLiteral("mnuEditCopy"))->trigger();
    // An engaged optional holding an empty string tells "copied nothing" apart from "clipboard
    // never written".
    QCOMPARE(f.platform.clipboard, std::optional<QString>(QString()));

    selectRange(f.textBox(), 1, 4);
    action(f, QStringLiteral("mnuEditCopy"))->trigger();
    QCOMPARE(f.platform.clipboard, std::optional<QString>(QStringLiteral("字\nか")));
    QCOMPARE(f.textBox()->text(), QStringLiteral("漢字\nかな"));

    action(f, QStringLiteral("mnuEditCut"))->trigger();
    QCOMPARE(f.platform.clipboard, std::optional<QString>(QStringLiteral("字\nか")));
    QCOMPARE(f.textBox()->text(), QStringLiteral("漢な"));
    QVERIFY(f.platform.messages.isEmpty());
}

// With the fake clipboard set to fail, Copy and Cut each show one message: their own first line,
// CRLF, then the platform's error text. Each message has an Ok button and no icon. A failed cut
// leaves the text in place.
void tst_commands::clipboardFailuresAreReported()
{
    MainWindowFixture f;
    f.textBox()->setPlainText(QStringLiteral("漢字"));
    selectRange(f.textBox(), 0, 2);
    f.platform.clipboardError = QStringLiteral("使用中です");

    action(f, QStringLiteral("mnuEditCopy"))->trigger();
    action(f, QStringLiteral("mnuEditCut"))->trigger();

    QCOMPARE(f.platform.messages.size(), 2);
    QCOMPARE(f.platform.messages[0].text,
             QStringLiteral("クリップボードへのコピーに失敗しました。\r\n使用中です"));
    QCOMPARE(f.platform.messages[1].text,
             QStringLiteral("クリップボードへの切り取りに失敗しました。\r\n使用中です"));
    for (const FakePlatform::Message& message : f.platform.messages) {
        QCOMPARE(message.buttons, MessageButtons::Ok);
        QCOMPARE(message.icon, MessageIcon::None);
    }
    QCOMPARE(f.textBox()->text(), QStringLiteral("漢字"));

    // Paste ignores the failure.
    action(f, QStringLiteral("mnuEditPeast"))->trigger();
    // Paste under the same failure adds no message and leaves the text unchanged.
    QCOMPARE(f.platform.messages.size(), 2);
    QCOMPARE(f.textBox()->text(), QStringLiteral("漢字"));
}

// Paste replaces the selected "b" with the clipboard text, and caption 5 is refreshed to describe
// the pasted character. Select All then covers all three characters.
void tst_commands::pasteAndSelectAll()
{
    MainWindowFixture f;
    f.textBox()->setPlainText(QStringLiteral("abc"));
    selectRange(f.textBox(), 1, 2);
    f.platform.clipboard = QStringLiteral("①");

    action(f, QStringLiteral("mnuEditPeast"))->trigger();
    QCOMPARE(f.textBox()->text(), QStringLiteral("a①c"));
    QCOMPARE(f.caption(5), QStringLiteral(" 区点:01301 "));

    action(f, QStringLiteral("mnuEditAllsel"))->trigger();
    QCOMPARE(f.textBox()->selectionStart(), 0);
    QCOMPARE(f.textBox()->selectionLength(), 3);
}

// Right-clicking a label makes it the source for mnuPopupCopy. The copy takes that label's caption
// with the surrounding blanks trimmed, as the code caption and the character caption both show.
void tst_commands::popupCopyTakesTheCaptionWithoutItsBlanks()
{
    MainWindowFixture f;
    f.window->show();
    typeText(f.textBox(), QStringLiteral("あ"));

    QTest::mouseClick(f.label(5), Qt::RightButton);
    action(f, QStringLiteral("mnuPopupCopy"))->trigger();
    QCOMPARE(f.platform.clipboard, std::optional<QString>(QStringLiteral("区点:00402")));

    QTest::mouseClick(f.label(0), Qt::RightButton);
    action(f, QStringLiteral("mnuPopupCopy"))->trigger();
    QCOMPARE(f.platform.clipboard, std::optional<QString>(QStringLiteral("あ")));
}

// Labels 0 to 5 show by default. The font switch adds 6 and 7, and the code switch hides 1 to 5.
// With both off, no label remains and the text box gets the whole central widget.
void tst_commands::viewSwitchesShowAndHideLabels()
{
    MainWindowFixture f;
    showWindow(f, QSize(900, 300));
    // Collects the indices of the visible labels among the eight the strip holds.
    const auto visibleLabels = [&f] {
        QList<int> shown;
        for (int i = 0; i < 8; ++i) {
            if (f.label(i)->isVisible())
                shown << i;
        }
        return shown;
    };
    QCOMPARE(visibleLabels(), (QList<int>{0, 1, 2, 3, 4, 5}));

    action(f, QStringLiteral("mnuViewFont"))->trigger();
    QCOMPARE(visibleLabels(), (QList<int>{0, 1, 2, 3, 4, 5, 6, 7}));

    action(f, QStringLiteral("mnuViewCode"))->trigger();
    QCOMPARE(visibleLabels(), (QList<int>{0, 6, 7}));
    // The code labels leave no hole.
    QCOMPARE(f.label(6)->x(), f.label(0)->width() + 1);

    action(f, QStringLiteral("mnuViewFont"))->trigger();
    QCOMPARE(visibleLabels(), QList<int>{});
    // No label: the text box takes the whole client area and the strip,
    // though shown, lies below it; the next layout gives it no height.
    const int client = f.window->centralWidget()->height();
    QCOMPARE(f.textBox()->height(), client);
    QCOMPARE(strip(f)->y(), client);
    // The strip's height drops to zero only on a later layout pass, so QTRY_COMPARE waits for it
    // instead of reading it at once.
    QTRY_COMPARE(strip(f)->height(), 0);
    QCOMPARE(f.textBox()->height(), client);
}

// At one row the strip is one label high and sits under the text box. Narrowing the central widget
// to the right edge of label 5 sends that label to the start of a second row. The strip grows by a
// label height plus the rounded gap, and the text box shrinks by the same amount.
void tst_commands::narrowingWrapsTheStripAndShortensTheText()
{
    MainWindowFixture f;
    showWindow(f, QSize(900, 300));
    const int labelHeight = f.label(0)->height();
    const int client = f.window->centralWidget()->height();
    QCOMPARE(strip(f)->height(), labelHeight);
    QCOMPARE(f.textBox()->height(), client - labelHeight);
    QCOMPARE(strip(f)->y(), client - labelHeight);

    // Just too narrow for the last code label: it moves to a second row.
    const int rowWidth = f.label(5)->x() + f.label(5)->width();
    f.window->resize(rowWidth, 300);
    // The central widget reaches the new width only after the resize is processed, so QTRY_COMPARE
    // waits for it.
    QTRY_COMPARE(f.window->centralWidget()->width(), rowWidth);
    // The strip's gap is fractional and is rounded wherever it adds to a pixel height or position.
    const int twoRows = 2 * labelHeight + qRound(f.window->statusStrip().gap());
    QCOMPARE(strip(f)->height(), twoRows);
    QCOMPARE(f.textBox()->height(), f.window->centralWidget()->height() - twoRows);
    QCOMPARE(f.label(5)->pos(), QPoint(0, labelHeight + qRound(f.window->statusStrip().gap())));

    // Widening again puts the labels back on one row and gives the text box its height back.
    f.window->resize(900, 300);
    QTRY_COMPARE(strip(f)->height(), labelHeight);
    QCOMPARE(f.textBox()->height(), f.window->centralWidget()->height() - labelHeight);
}

// mnuViewBig shows and hides the fomView window with each trigger. Closing that window through the
// window system also clears the check mark, and the frame width is stored in BigWidth as a
// std::int16_t.
void tst_commands::magnifierSwitch()
{
    MainWindowFixture f;
    showWindow(f, QSize(400, 300));
    QAction* big = action(f, QStringLiteral("mnuViewBig"));
    big->trigger();
    QVERIFY(big->isChecked());
    QVERIFY(f.window->findChild<QWidget*>(QStringLiteral("fomView"))->isVisible());
    big->trigger();
    QVERIFY(!big->isChecked());
    QVERIFY(!f.window->findChild<QWidget*>(QStringLiteral("fomView"))->isVisible());

    // Closed by its own close box, the magnifier clears the check mark.
    big->trigger();
    auto* view = f.window->findChild<QWidget*>(QStringLiteral("fomView"));
    QVERIFY(QTest::qWaitForWindowExposed(view));
    closeAsWindowSystem(view);
    QVERIFY(!view->isVisible());
    QVERIFY(!big->isChecked());
    QCOMPARE(f.settings.BigWidth, std::int16_t(view->frameGeometry().width()));
}

// The IME switch starts checked with mode 1 on the visible box. Unchecking it sets mode 0 on both
// boxes, so the hidden box matches when it is shown.
void tst_commands::imeSwitchSetsTheVisibleBox()
{
    MainWindowFixture f;
    QAction* ime = action(f, QStringLiteral("mnuEditIme"));
    QVERIFY(ime->isChecked());
    QCOMPARE(f.textBox()->imeMode(), 1);
    ime->trigger();
    QVERIFY(!ime->isChecked());
    QCOMPARE(f.textBox()->imeMode(), 0);
    QCOMPARE(box(f, 1)->imeMode(), 0);
}

// The font dialog is modal, so each zero-delay timer fires inside its event loop while trigger()
// is still running. Closing with cmdExit after typing 36 stores and applies that size. Closing
// with cmdCancel stores nothing, yet the window re-applies the settings as they stand.
void tst_commands::fontCommandReappliesWhicheverButtonCloses()
{
    MainWindowFixture f;
    f.window->show();
    QAction* font = action(f, QStringLiteral("mnuEditFont"));

    // "戻る" with a typed size: the editor takes it.
    QString shown;
    // The timer runs once the modal loop begins, and activeModalWidget() is then the dialog. If no
    // dialog is open the lambda returns and the objectName check fails instead of crashing.
    QTimer::singleShot(0, this, [&shown] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog)
            return;
        shown = dialog->objectName();
        auto* size = dialog->findChild<QComboBox*>(QStringLiteral("cboFontSize"));
        // The field is cleared first, or 36 would be appended to the size already shown.
        size->lineEdit()->clear();
        QTest::keyClicks(size->lineEdit(), QStringLiteral("36"));
        dialog->findChild<QPushButton*>(QStringLiteral("cmdExit"))->click();
    });
    font->trigger();
    QCOMPARE(shown, QStringLiteral("fomFontSet"));
    QCOMPARE(int(f.settings.FontSize), 36);
    QCOMPARE(f.textBox()->font().pointSize(), 36);

    // Cancel writes nothing, yet the window re-applies the settings as they are.
    f.settings.FontSize = 48;
    f.settings.ShortCutFlg = true;
    f.settings.FontName_F[0] = QStringLiteral("IPAGothic");
    QTimer::singleShot(0, this, [] {
        QApplication::activeModalWidget()
            ->findChild<QPushButton*>(QStringLiteral("cmdCancel"))
            ->click();
    });
    font->trigger();
    QCOMPARE(f.textBox()->font().pointSize(), 48);
    QVERIFY(action(f, QStringLiteral("mnuViewShortCut(0)"))->isEnabled());
}

// Each row names a menu entry and its shortcuts as PortableText, joined by ", " in order. The exit
// entry expects none.
void tst_commands::desktopKeysOnTheMenuEntries_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("keys");

    QTest::newRow("新規") << "mnuFileNew"
                          << "Ctrl+N";
    QTest::newRow("開く") << "mnuFileOpen"
                          << "Ctrl+O";
    QTest::newRow("上書き保存") << "mnuFileSave"
                                << "Ctrl+S";
    QTest::newRow("名前を付けて保存") << "mnuFileSaveas"
                                      << "Ctrl+Shift+S";
    QTest::newRow("元に戻す") << "mnuEditUndo"
                              << "Ctrl+Z";
    QTest::newRow("やり直し") << "mnuEditRedo"
                              << "Ctrl+Shift+Z, Ctrl+Y";
    QTest::newRow("終了 keeps none") << "mnuFileExit"
                                     << "";
}

void tst_commands::desktopKeysOnTheMenuEntries()
{
    QFETCH(QString, entry);
    QFETCH(QString, keys);

    MainWindowFixture f;
    QStringList shown;
    for (const QKeySequence& sequence : action(f, entry)->shortcuts())
        shown << sequence.toString(QKeySequence::PortableText);
    QCOMPARE(shown.join(QStringLiteral(", ")), keys);
}

// The size check guards at(3). The menu must start with Undo, Redo and a separator, with
// mnuEditCut following.
void tst_commands::editMenuBeginsWithUndoAndRedo()
{
    MainWindowFixture f;
    const QList<QAction*> entries =
        f.window->findChild<QMenu*>(QStringLiteral("mnuEdit"))->actions();
    QVERIFY(entries.size() > 3);
    QCOMPARE(entries.at(0)->text(), QStringLiteral("元に戻す(&U)"));
    QCOMPARE(entries.at(1)->text(), QStringLiteral("やり直し(&R)"));
    QVERIFY(entries.at(2)->isSeparator());
    QCOMPARE(entries.at(3)->objectName(), QStringLiteral("mnuEditCut"));
}

// Keys pressed in the window after typing あい: the text afterwards, and
// which of the two entries can be chosen.
void tst_commands::undoAndRedoKeys_data()
{
    // Both Ctrl+Y and Ctrl+Shift+Z redo after an undo, leaving Undo enabled and Redo disabled
    // again.
    QTest::addColumn<QList<QKeySequence>>("keys");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("undo");
    QTest::addColumn<bool>("redo");

    const QKeySequence undo(Qt::CTRL | Qt::Key_Z);
    const QKeySequence redoY(Qt::CTRL | Qt::Key_Y);
    const QKeySequence redoShiftZ(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
    QTest::newRow("nothing") << QList<QKeySequence>{} << "あい" << true << false;
    QTest::newRow("Ctrl+Z") << QList<QKeySequence>{undo} << "" << false << true;
    QTest::newRow("Ctrl+Z, Ctrl+Y") << QList<QKeySequence>{undo, redoY} << "あい" << true << false;
    QTest::newRow("Ctrl+Z, Ctrl+Shift+Z")
        << QList<QKeySequence>{undo, redoShiftZ} << "あい" << true << false;
}

// Shortcuts reach the actions only in the active window, so the test waits for activation. Undo
// must be disabled before anything is typed.
void tst_commands::undoAndRedoKeys()
{
    QFETCH(QList<QKeySequence>, keys);
    QFETCH(QString, text);
    QFETCH(bool, undo);
    QFETCH(bool, redo);

    MainWindowFixture f;
    showWindow(f, QSize(500, 300));
    f.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    QVERIFY(!action(f, QStringLiteral("mnuEditUndo"))->isEnabled());
    typeText(f.textBox(), QStringLiteral("あい"));

    for (const QKeySequence& key : keys)
        QTest::keySequence(f.textBox(), key);

    QCOMPARE(f.textBox()->text(), text);
    QCOMPARE(action(f, QStringLiteral("mnuEditUndo"))->isEnabled(), undo);
    QCOMPARE(action(f, QStringLiteral("mnuEditRedo"))->isEnabled(), redo);
}

// The word-wrap switch hands the document, with its undo history, to the
// other box; 元に戻す stays as the document allows.
void tst_commands::undoEntryFollowsTheDocumentAcrossTheWordWrapSwitch()
{
    // After the switch the visible box still offers Undo and not Redo. Undoing there empties the
    // text and swaps which of the two entries is enabled.
    MainWindowFixture f;
    typeText(f.textBox(), QStringLiteral("あい"));
    QVERIFY(action(f, QStringLiteral("mnuEditUndo"))->isEnabled());

    action(f, QStringLiteral("mnuEditAutoReturn"))->trigger();
    QCOMPARE(f.window->textIndex(), 1);
    QVERIFY(action(f, QStringLiteral("mnuEditUndo"))->isEnabled());
    QVERIFY(!action(f, QStringLiteral("mnuEditRedo"))->isEnabled());

    action(f, QStringLiteral("mnuEditUndo"))->trigger();
    QCOMPARE(f.textBox()->text(), QString());
    QVERIFY(!action(f, QStringLiteral("mnuEditUndo"))->isEnabled());
    QVERIFY(action(f, QStringLiteral("mnuEditRedo"))->isEnabled());
}

// QTEST_MAIN supplies main() with the application object the widgets need. The moc include is
// required because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(tst_commands)
#include "tst_commands.moc"
