// The character check in the main window: the ツール menu, the marks that
// follow typing and the word-wrap switch, F8 and Shift+F8, the results
// window with its counts, jumps and copy, each fix and its undo, the
// tooltip's line and the settings that keep the switch and the target.
#include "check/CheckController.h"
#include "check/CheckHighlighter.h"
#include "check/CheckResultsWindow.h"
#include "editor/KanjiTextBox.h"
#include "editor/checkColours.h"
#include "main/fomMain.h"
#include "settings/settingsFile.h"
#include "support/TestFolder.h"
#include "support/codePoints.h"
#include "support/documentHelpers.h"

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

using characterCategories::Category;
using characterCategories::Problem;
using characterCategories::Target;

namespace {

// findChild returns nullptr when no action has that object name.
QAction* action(const MainWindowFixture& f, const QString& name)
{
    return f.window->findChild<QAction*>(name);
}

// Target entries are named mnuToolTarget(n), n being characterCategories::indexOf(target);
// triggering one selects that target, and at start entry 0, Windows, is the checked one.
void setTarget(const MainWindowFixture& f, Target target)
{
    action(f, QStringLiteral("mnuToolTarget(%1)").arg(characterCategories::indexOf(target)))
        ->trigger();
}

// Turns the check on for the target; Qt marks the document once events run.
void checkFor(const MainWindowFixture& f, Target target)
{
    setTarget(f, target);
    QAction* check = action(f, QStringLiteral("mnuToolCheck"));
    // A checkable action toggles on trigger, so it is triggered only when off; calling checkFor
    // twice leaves the check on.
    if (!check->isChecked())
        check->trigger();
    // Marking waits for the event loop; without processEvents, marks() could read the layout
    // before any format is set.
    QCoreApplication::processEvents();
}

// The marks of the document, a line for each block: per UTF-16 code unit
// "-" when it is not marked, else the number of the problem whose colour
// marks it (1 cannot be encoded, 2 vendor-dependent, 3 look-alike).
QString marks(const MainWindowFixture& f)
{
    QStringList lines;
    const QTextDocument* document = f.textBox()->document();
    for (QTextBlock block = document->firstBlock(); block.isValid(); block = block.next()) {
        // block.length() counts the block separator, so one less gives one dash per UTF-16 unit of
        // the line's text: "ab" starts as "--".
        QString line(block.length() - 1, u'-');
        // Each format range of the layout is filled with the digit of the problem whose background
        // colour it carries; "?" remains when no problem colour matches.
        for (const QTextLayout::FormatRange& range : block.layout()->formats()) {
            QChar colour = u'?';
            for (const Problem problem : characterCategories::AllProblems) {
                if (range.format.background().color() == checkColours::background(problem))
                    colour = QChar(u'0' + static_cast<int>(problem));
            }
            // The bound on line.size() keeps a range that reaches past the text, onto the
            // separator, inside the string.
            for (int i = range.start; i < range.start + range.length && i < line.size(); ++i)
                line[i] = colour;
        }
        lines << line;
    }
    // Blocks are joined with "/": "〜①\n⼀" under the Windows target reads "1-/1".
    return lines.join(u'/');
}

void setCaret(const MainWindowFixture& f, int position)
{
    // Anchor and position are equal, so the caret is placed with no selection.
    selectRange(f.textBox(), position, position);
}

CheckResultsWindow* openResults(const MainWindowFixture& f)
{
    // The results window exists once this entry is triggered; it is found by its object name
    // fomCheck, nullptr if none was made.
    action(f, QStringLiteral("mnuToolResults"))->trigger();
    return f.window->findChild<CheckResultsWindow*>(QStringLiteral("fomCheck"));
}

// The rows of the results table: "name count identifier [fix]".
QStringList resultRows(CheckResultsWindow* results)
{
    // Row text is columns 0, 1 and 2 joined by blanks; " [fix]" is added only when a widget is set
    // in column 3.
    auto* table = results->findChild<QTableWidget*>(QStringLiteral("grdCheck"));
    QStringList rows;
    for (int row = 0; row < table->rowCount(); ++row) {
        QString line = table->item(row, 0)->text() + u' ' + table->item(row, 1)->text() + u' ' +
                       table->item(row, 2)->text();
        if (table->cellWidget(row, 3))
            line += QStringLiteral(" [fix]");
        rows << line;
    }
    return rows;
}

} // namespace

class tst_characterCheck : public QObject {
    Q_OBJECT

private slots:
    void menuBeforeHelp();
    void marksFollowTyping();
    void marksFollowTheTarget();
    void marksFollowTheWordWrapSwitch();
    void turningTheCheckOnChangesNoDocument();
    void nextAndPrevious();
    void nextWithNothingFlaggedBeeps();
    void resultsCountJumpAndCopy();
    void resultsFollowTheText();
    void fixesAndTheirUndo_data();
    void fixesAndTheirUndo();
    void declinedFixChangesNothing();
    void toolTipNamesTheCategories();
    void settingsKeepTheSwitchAndTarget();
    void unknownTargetInTheSettingsIsWindows();
};

void tst_characterCheck::menuBeforeHelp()
{
    MainWindowFixture f;
    QStringList menus;
    // Only visible top-level menus are listed, so hidden ones do not disturb the order checked.
    for (QAction* menu : f.window->menuBar()->actions()) {
        if (menu->isVisible())
            menus << menu->text();
    }
    QCOMPARE(menus, (QStringList{u"ファイル(&F)"_qs, u"編集(&E)"_qs, u"表示(&V)"_qs,
                                 u"ツール(&T)"_qs, u"ヘルプ(&H)"_qs}));

    const auto* tool = f.window->findChild<QMenu*>(QStringLiteral("mnuTool"));
    QStringList entries;
    for (QAction* entry : tool->actions())
        entries << (entry->isSeparator() ? QStringLiteral("-") : entry->text());
    QCOMPARE(entries, (QStringList{u"文字チェック(&K)"_qs, u"送り先(&D)"_qs, u"-"_qs,
                                   u"次のチェック箇所(&N)"_qs, u"前のチェック箇所(&P)"_qs, u"-"_qs,
                                   u"チェック結果(&R)..."_qs, u"文字一覧(&L)..."_qs, u"-"_qs,
                                   u"変換できない文字"_qs, u"機種依存の文字"_qs,
                                   u"見分けにくい文字・見えない文字"_qs}));
    // The check starts off and is checkable; Next is F8 and Previous Shift+F8.
    QVERIFY(action(f, QStringLiteral("mnuToolCheck"))->isCheckable());
    QVERIFY(!action(f, QStringLiteral("mnuToolCheck"))->isChecked());
    QCOMPARE(action(f, QStringLiteral("mnuToolNext"))->shortcut(), QKeySequence(Qt::Key_F8));
    QCOMPARE(action(f, QStringLiteral("mnuToolPrev"))->shortcut(),
             QKeySequence(Qt::SHIFT | Qt::Key_F8));
    QVERIFY(!action(f, QStringLiteral("mnuToolLegend(0)"))->isEnabled());

    const QStringList targets = {u"Windows（Shift-JIS / CP932）"_qs,
                                 u"JIS X 0208（Shift_JIS・EUC-JP）"_qs, u"メール（ISO-2022-JP）"_qs,
                                 u"JIS X 0213（Shift_JIS-2004）"_qs, u"Unicode（UTF-8）"_qs};
    // Exactly one target is checked at start, the entry at index 0.
    for (int i = 0; i < targets.size(); ++i) {
        QAction* target = action(f, QStringLiteral("mnuToolTarget(%1)").arg(i));
        QCOMPARE(target->text(), targets[i]);
        QCOMPARE(target->isChecked(), i == 0);
    }
}

void tst_characterCheck::marksFollowTyping()
{
    MainWindowFixture f;
    // Under the mail target あ is unmarked and ｶ is marked 2.
    checkFor(f, Target::Mail);
    typeText(f.textBox(), QStringLiteral("あｶ"));
    QCOMPARE(marks(f), QStringLiteral("-2"));
    typeText(f.textBox(), textOf(U"\U00020BB7"));
    // 𠮷 is a surrogate pair, so it shows as two units, both marked 1: "-211".
    QCOMPARE(marks(f), QStringLiteral("-211"));
    // One Backspace removes both units of 𠮷 at once, leaving "-2".
    pressKey(f.textBox(), Qt::Key_Backspace);
    QCOMPARE(marks(f), QStringLiteral("-2"));
    pressKey(f.textBox(), Qt::Key_Backspace);
    QCOMPARE(marks(f), QStringLiteral("-"));

    // Off, the marks go; on again, they come back.
    typeText(f.textBox(), QStringLiteral("①"));
    action(f, QStringLiteral("mnuToolCheck"))->trigger();
    // Turning the check off clears the marks at once, with no events run.
    QCOMPARE(marks(f), QStringLiteral("--"));
    action(f, QStringLiteral("mnuToolCheck"))->trigger();
    // Turning it on again marks only once events run, as in checkFor.
    QCoreApplication::processEvents();
    QCOMPARE(marks(f), QStringLiteral("-2"));
}

void tst_characterCheck::marksFollowTheTarget()
{
    MainWindowFixture f;
    // One text under three targets: 〜 is marked 1 under Windows and unmarked under the others, ①
    // is marked 2 under JIS X 0208 only, and ⼀ stays marked but goes from 1 to 3 under Unicode.
    f.textBox()->setPlainText(textOf(U"〜①\n⼀"));
    checkFor(f, Target::Cp932);
    QCOMPARE(marks(f), QStringLiteral("1-/1"));
    // Switching target re-marks at once; no check trigger and no processEvents are needed here.
    setTarget(f, Target::Jis);
    QCOMPARE(marks(f), QStringLiteral("-2/1"));
    setTarget(f, Target::Unicode);
    QCOMPARE(marks(f), QStringLiteral("--/3"));
}

void tst_characterCheck::marksFollowTheWordWrapSwitch()
{
    MainWindowFixture f;
    // textIndex is 0 before the word-wrap switch and 1 after it; marks() reads f.textBox() in both
    // states, and the marks stay and follow new typing either way.
    QCOMPARE(f.window->textIndex(), 0);
    checkFor(f, Target::Mail);
    typeText(f.textBox(), QStringLiteral("①"));
    action(f, QStringLiteral("mnuEditAutoReturn"))->trigger();
    QCOMPARE(f.window->textIndex(), 1);
    QCOMPARE(marks(f), QStringLiteral("2"));
    typeText(f.textBox(), QStringLiteral("あｱ"));
    QCOMPARE(marks(f), QStringLiteral("2-2"));
    action(f, QStringLiteral("mnuEditAutoReturn"))->trigger();
    QCOMPARE(f.window->textIndex(), 0);
    typeText(f.textBox(), QStringLiteral("ｲ"));
    QCOMPARE(marks(f), QStringLiteral("2-22"));
}

// A file opened through the window and checked stays unmodified, and saving
// it gives back its very bytes.
void tst_characterCheck::turningTheCheckOnChangesNoDocument()
{
    MainWindowFixture f;
    TestFolder files;
    // Three lines separated by CR LF; under the mail target every unit of every line is marked 2,
    // as "222/2/2" shows.
    const QByteArray bytes = QByteArray::fromHex("8740B6DE0D0A81600D0AFA40");
    const QString path = files.file(QStringLiteral("draft.txt"), bytes);
    openFile(f, path);
    checkFor(f, Target::Mail);
    QCOMPARE(marks(f), QStringLiteral("222/2/2"));
    setTarget(f, Target::Unicode);
    // Neither turning the check on nor switching target sets the modified flag, and the title
    // shows only the file name.
    QVERIFY(!f.window->isWindowModified());
    QCOMPARE(shownTitle(f.window.get()), QStringLiteral("Quorvin － draft.txt"));
    trigger(f, "mnuFileSave");
    // Saving writes back exactly the bytes that were opened.
    QCOMPARE(TestFolder::contentOf(path), bytes);
}

void tst_characterCheck::nextAndPrevious()
{
    MainWindowFixture f;
    // Units: a 0, ① 1, b 2, separator 3; ｶ 4, ﾞ 5, 𠮷 6 and 7, separator 8; 葛 9, its selector 10
    // and 11, x 12. So 𠮷 puts the caret at 8, after both its units, and 葛 with its selector puts
    // it at 10, before the selector.
    f.textBox()->setPlainText(textOf(U"a①b\nｶﾞ\U00020BB7\n葛\U000E0100x"));
    // The target is set but mnuToolCheck stays off; Next and Previous still find flagged
    // characters.
    setTarget(f, Target::Mail); // the check need not be on
    setCaret(f, 0);

    // The caret stands after each flagged character's first code point, so
    // that the strip describes it; after the last one the first comes again.
    const QList<std::pair<int, QString>> forward = {
        {2, u" UniCode:0x2460 "_qs},  {5, u" UniCode:0xFF76 "_qs},  {6, u" UniCode:0xFF9E "_qs},
        {8, u" UniCode:0x20BB7 "_qs}, {10, u" UniCode:0x845B "_qs}, {2, u" UniCode:0x2460 "_qs},
    };
    for (const auto& [caret, caption] : forward) {
        action(f, QStringLiteral("mnuToolNext"))->trigger();
        QCOMPARE(f.textBox()->textCursor().position(), caret);
        QCOMPARE(f.caption(1), caption);
    }
    // Previous visits the same stops in reverse, wrapping from 2 back to 10.
    const QList<int> backward = {10, 8, 6, 5, 2, 10};
    for (const int caret : backward) {
        action(f, QStringLiteral("mnuToolPrev"))->trigger();
        QCOMPARE(f.textBox()->textCursor().position(), caret);
    }
    // From the middle of a plain stretch, the next and previous around it.
    setCaret(f, 3);
    action(f, QStringLiteral("mnuToolNext"))->trigger();
    QCOMPARE(f.textBox()->textCursor().position(), 5);
    setCaret(f, 3);
    action(f, QStringLiteral("mnuToolPrev"))->trigger();
    QCOMPARE(f.textBox()->textCursor().position(), 2);
    // Wrapping round does not beep; each trigger above found a character.
    QCOMPARE(f.platform.beeps, 0);
}

void tst_characterCheck::nextWithNothingFlaggedBeeps()
{
    MainWindowFixture f;
    // Nothing here is flagged under the default Windows target, so Next and Previous each beep
    // once and leave the caret at 2.
    f.textBox()->setPlainText(QStringLiteral("abc あ"));
    setCaret(f, 2);
    action(f, QStringLiteral("mnuToolNext"))->trigger();
    action(f, QStringLiteral("mnuToolPrev"))->trigger();
    QCOMPARE(f.platform.beeps, 2);
    QCOMPARE(f.textBox()->textCursor().position(), 2);
}

void tst_characterCheck::resultsCountJumpAndCopy()
{
    MainWindowFixture f;
    // Under the mail target あいう is unflagged; ｶ and ﾞ are two half-width katakana, the two ① are
    // NEC specials, 〜 is not in JIS and U+200B is invisible.
    f.textBox()->setPlainText(textOf(U"あいう\nｶﾞ①①\n〜\u200B"));
    setTarget(f, Target::Mail);
    CheckResultsWindow* results = openResults(f);
    QVERIFY(results);
    QVERIFY(results->isVisible());
    QCOMPARE(results->findChild<QLabel*>(QStringLiteral("lblCheckTarget"))->text(),
             u"送り先: メール（ISO-2022-JP） ／ 引っかかる文字: 5"_qs);
    QCOMPARE(
        resultRows(results),
        (QStringList{u"半角カタカナ 2 halfwidth-katakana [fix]"_qs, u"NEC特殊文字 2 nec-special"_qs,
                     u"JIS にない文字 1 not-in-jis"_qs, u"見えない文字 1 invisible [fix]"_qs}));

    // A click on a row puts the caret after the category's first character.
    auto* table = results->findChild<QTableWidget*>(QStringLiteral("grdCheck"));
    // Row 1 is the NEC specials; their first character ① sits at position 6 (あいう 0 to 2, separator
    // 3, ｶ 4, ﾞ 5), so the caret lands at 7.
    const QRect nec = table->visualRect(table->model()->index(1, 0));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, nec.center());
    QCOMPARE(f.textBox()->textCursor().position(), 7);
    QCOMPARE(f.caption(1), u" UniCode:0x2460 "_qs);

    // The copy puts a header line and one line per category on the clipboard, with fields in the
    // order name, identifier, count, unlike the table's name, count, identifier.
    results->findChild<QPushButton*>(QStringLiteral("cmdCheckCopy"))->click();
    QCOMPARE(f.platform.clipboard,
             std::optional(u"送り先: メール（ISO-2022-JP） ／ 引っかかる文字: 5\n"
                           u"カテゴリ\t識別子\t件数\n"
                           u"半角カタカナ\thalfwidth-katakana\t2\n"
                           u"NEC特殊文字\tnec-special\t2\n"
                           u"JIS にない文字\tnot-in-jis\t1\n"
                           u"見えない文字\tinvisible\t1\n"_qs));

    // Another target counts afresh.
    setTarget(f, Target::Cp932);
    QCOMPARE(
        resultRows(results),
        (QStringList{u"CP932とJISで異なる文字 1 cp932-jis-variant [fix]"_qs,
                     u"JIS X 0213 にしかない文字 1 jisx0213-only"_qs,
                     u"JIS にない文字 1 not-in-jis"_qs, u"見えない文字 1 invisible [fix]"_qs}));
}

void tst_characterCheck::resultsFollowTheText()
{
    MainWindowFixture f;
    setTarget(f, Target::Mail);
    // Opened on an empty text, the window shows no rows.
    CheckResultsWindow* results = openResults(f);
    QCOMPARE(resultRows(results), QStringList());
    typeText(f.textBox(), QStringLiteral("ｱ①"));
    // Counted again once the typing rests.
    QTRY_COMPARE(resultRows(results), (QStringList{u"半角カタカナ 1 halfwidth-katakana [fix]"_qs,
                                                   u"NEC特殊文字 1 nec-special"_qs}));
}

// changes is matched with contains, so it holds only the part of the question that lists changes;
// in the first row ｶ, ﾞ, ｲ, ﾄ, ﾞ and ｱ make the 6 characters counted, and ｶﾞ is listed as one
// change.
void tst_characterCheck::fixesAndTheirUndo_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<Target>("target");
    QTest::addColumn<Category>("category");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("changes"); // the part of the question that names them

    QTest::newRow("half-width katakana")
        << u"ｶﾞｲﾄﾞ\nｱ"_qs << Target::Mail << Category::HalfwidthKatakana << u"ガイド\nア"_qs
        << u"6 文字が次のように変わります。\n\nｶﾞ → ガ\nｲ → イ\n"
           u"ﾄﾞ → ド\nｱ → ア\n"_qs;
    QTest::newRow("variants to Windows forms")
        << u"〜３−５"_qs << Target::Cp932 << Category::Cp932JisVariant << u"～３－５"_qs
        << u"2 文字が次のように変わります。\n\n〜 → ～\n− → －\n"_qs;
    QTest::newRow("variants to JIS forms")
        << u"～\n～"_qs << Target::Mail << Category::Cp932JisVariant << u"〜\n〜"_qs
        << u"2 文字が次のように変わります。\n\n～ → 〜（2 か所）\n"_qs;
    QTest::newRow("invisible characters removed")
        << textOf(U"a\u200Bb\u00AD") << Target::Unicode << Category::Invisible << u"ab"_qs
        << u"2 文字が次のように変わります。\n\n<U+200B> → （削除）\n<U+00AD> → （削除）\n"_qs;
    QTest::newRow("radical") << u"⼀郎"_qs << Target::Cp932 << Category::Radical << u"一郎"_qs
                             << u"1 文字が次のように変わります。\n\n⼀ → 一\n"_qs;
    QTest::newRow("compatibility ideograph")
        << textOf(U"\uFA10本") << Target::Cp932 << Category::CompatibilityIdeograph << u"塚本"_qs
        << textOf(U"1 文字が次のように変わります。\n\n\uFA10 → 塚\n");
    QTest::newRow("combining") << textOf(U"か\u3099") << Target::Cp932 << Category::Combining
                               << u"が"_qs
                               << textOf(U"1 文字が次のように変わります。\n\nか\u3099 → が\n");
}

// Each fix says what it changes, changes it as one step, and the text
// box's undo takes the whole step back.
void tst_characterCheck::fixesAndTheirUndo()
{
    QFETCH(QString, before);
    QFETCH(Target, target);
    QFETCH(Category, category);
    QFETCH(QString, after);
    QFETCH(QString, changes);

    MainWindowFixture f;
    // insertPlainText is an undoable edit, unlike setPlainText; the checks below take only the
    // fix's step back and forth.
    f.textBox()->insertPlainText(before);
    setTarget(f, target);
    CheckResultsWindow* results = openResults(f);
    // Fix buttons are named cmdCheckFix(n), n being characterCategories::indexOf(category).
    auto* fix = results->findChild<QPushButton*>(
        QStringLiteral("cmdCheckFix(%1)").arg(characterCategories::indexOf(category)));
    QVERIFY(fix);
    // The answer is queued before the click; the fake platform answers the question from this
    // queue.
    f.platform.messageAnswers.enqueue(MessageAnswer::Yes);
    fix->click();

    QCOMPARE(f.platform.messages.size(), 1);
    const FakePlatform::Message& question = f.platform.messages.constFirst();
    QVERIFY2(question.text.contains(changes), qPrintable(question.text));
    QCOMPARE(question.buttons, MessageButtons::YesNo);
    QCOMPARE(f.textBox()->text(), after);
    // The fixed category's identifier appears in no remaining row.
    QVERIFY(!resultRows(results).join(u'\n').contains(characterCategories::identifier(category)));

    // One undo returns the text to before and one redo reapplies the whole fix, so the fix is a
    // single step.
    f.textBox()->undo();
    QCOMPARE(f.textBox()->text(), before);
    f.textBox()->redo();
    QCOMPARE(f.textBox()->text(), after);
}

void tst_characterCheck::declinedFixChangesNothing()
{
    MainWindowFixture f;
    // With no undo step at the start, isUndoAvailable below shows that the declined fix added
    // none.
    f.textBox()->setPlainText(QStringLiteral("ｱｲ")); // no undo step
    setTarget(f, Target::Mail);
    CheckResultsWindow* results = openResults(f);
    // No is queued, so the question is asked once and the text is left as it was.
    f.platform.messageAnswers.enqueue(MessageAnswer::No);
    results->findChild<QPushButton*>(QStringLiteral("cmdCheckFix(0)"))->click();
    QCOMPARE(f.platform.messages.size(), 1);
    QCOMPARE(f.textBox()->text(), QStringLiteral("ｱｲ"));
    QVERIFY(!f.textBox()->document()->isUndoAvailable());
}

void tst_characterCheck::toolTipNamesTheCategories()
{
    MainWindowFixture f;
    typeText(f.textBox(), QStringLiteral("あ①"));
    setTarget(f, Target::Mail);
    // Picks the tooltip line that starts with "文字チェック: "; an empty string when there is none.
    const auto checkLine = [&f] {
        const QStringList lines = f.window->characterToolTip().split(u'\n');
        const auto found = std::find_if(lines.begin(), lines.end(), [](const QString& line) {
            return line.startsWith(u"文字チェック: "_qs);
        });
        return found == lines.end() ? QString() : *found;
    };
    // Typing leaves the caret after ①, which is vendor-dependent for mail and without problem for
    // Windows.
    QCOMPARE(checkLine(),
             u"文字チェック: NEC特殊文字 ／ 送り先「メール（ISO-2022-JP）」: 機種依存"_qs);
    setTarget(f, Target::Cp932);
    QCOMPARE(checkLine(),
             u"文字チェック: NEC特殊文字 ／ 送り先「Windows（Shift-JIS / CP932）」: 問題なし"_qs);
    // After あ the line names no category, but still gives the target.
    setCaret(f, 1);
    QCOMPARE(checkLine(),
             u"文字チェック: なし ／ 送り先「Windows（Shift-JIS / CP932）」: 問題なし"_qs);
}

void tst_characterCheck::settingsKeepTheSwitchAndTarget()
{
    // Settings start with the check on and the target "jisx0213", which selects menu entry 3 and
    // Target::JisX0213 when the window starts.
    MainWindowFixture f([](SettingsRecord& s) {
        s.CheckFlg = true;
        s.CheckTarget = QStringLiteral("jisx0213");
    });
    QVERIFY(action(f, QStringLiteral("mnuToolCheck"))->isChecked());
    QVERIFY(action(f, QStringLiteral("mnuToolTarget(3)"))->isChecked());
    QCOMPARE(f.window->check().target(), Target::JisX0213);
    QVERIFY(f.window->check().isOn());

    // The new target and the check turned off are written when the window closes, and reading the
    // settings file back shows "mail" and false.
    setTarget(f, Target::Mail);
    action(f, QStringLiteral("mnuToolCheck"))->trigger();
    f.window->close();
    SettingsRecord saved;
    settingsFile::LoadSettings(saved, f.folder.path());
    QCOMPARE(saved.CheckFlg, false);
    QCOMPARE(saved.CheckTarget, QStringLiteral("mail"));
}

void tst_characterCheck::unknownTargetInTheSettingsIsWindows()
{
    // A target string the window does not know falls back to the Windows target, entry 0, with the
    // check off; closing writes "cp932" in its place.
    MainWindowFixture f([](SettingsRecord& s) { s.CheckTarget = QStringLiteral("ebcdic"); });
    QCOMPARE(f.window->check().target(), Target::Cp932);
    QVERIFY(action(f, QStringLiteral("mnuToolTarget(0)"))->isChecked());
    QVERIFY(!f.window->check().isOn());
    f.window->close();
    SettingsRecord saved;
    settingsFile::LoadSettings(saved, f.folder.path());
    QCOMPARE(saved.CheckTarget, QStringLiteral("cp932"));
}

QTEST_MAIN(tst_characterCheck)
#include "tst_characterCheck.moc"
