// The character table (文字一覧) in the main window, on a Windows file opened
// through the window's own 開く: its rows with the file's own bytes, the
// order of the Shift-JIS column, the filter and the search, the copy and
// the CSV file, the jumps that the status strip then describes, the table
// following the selection once the user pauses, the tooltip's line about
// the file's bytes, and the window's place in the settings file.
#include "editor/KanjiTextBox.h"
#include "list/CharacterListModel.h"
#include "list/CharacterListWindow.h"
#include "list/ListController.h"
#include "main/fomMain.h"
#include "rules/characterList.h"
#include "settings/settingsFile.h"
#include "support/TestFolder.h"
#include "support/codePoints.h"
#include "support/documentHelpers.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTextBlock>

using characterList::Column;

namespace {

// A Windows file, CR LF: 纊 as its NEC-selected code ED40 and as FA5C,
// あ (three times in all) and 亜; an unassigned pair 85 40, a comma and a
// double quote; ｶﾞ.
const QByteArray WindowsFile = QByteArray::fromHex("ED4082A0FA5C889F 0D0A"
                                                   "854082A02C22 0D0A"
                                                   "B6DE82A0");

// The file opened through 開く, then a fourth line typed: 葛 with VS17 and
// 𠮷, which have no file bytes.
struct ListFixture {
    // The file is opened through the window itself, so its lines keep their file bytes; Ctrl+End
    // goes to the end, Return with "\r" as its text adds the fourth line, and the caret goes back
    // to 0 with no selection, so the table starts on the whole text.
    ListFixture()
    {
        openFile(f, folder.file(QStringLiteral("windows.txt"), WindowsFile));
        KanjiTextBox* box = f.textBox();
        pressKey(box, Qt::Key_End, Qt::ControlModifier);
        pressKey(box, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        typeText(box, textOf(U"葛\U000E0100\U00020BB7"));
        selectRange(box, 0, 0);
    }

    // Triggering the entry makes or shows the one list window; list() then finds it by object name
    // fomList, nullptr if none exists.
    CharacterListWindow* open()
    {
        trigger(f, "mnuToolList");
        return list();
    }
    CharacterListWindow* list() const
    {
        return f.window->findChild<CharacterListWindow*>(QStringLiteral("fomList"));
    }
    // Looked up afresh on each call, so it follows the window as it is now.
    QTableView* table() const { return list()->findChild<QTableView*>(QStringLiteral("grdList")); }
    QString summary() const
    {
        return list()->findChild<QLabel*>(QStringLiteral("lblListSummary"))->text();
    }
    // The cells of a column, in the order shown, separated by blanks.
    QString column(Column column) const
    {
        // Reads the view's own model, so cells come in the order and with the filter the view
        // shows, after any sort or search.
        QStringList cells;
        const QAbstractItemModel* shown = table()->model();
        for (int row = 0; row < shown->rowCount(); ++row)
            cells << shown->index(row, characterList::indexOf(column)).data().toString();
        return cells.join(QLatin1Char(' '));
    }
    // The row shown for the character.
    int rowOf(const QString& text) const
    {
        const QAbstractItemModel* shown = table()->model();
        for (int row = 0; row < shown->rowCount(); ++row) {
            if (shown->index(row, 0).data().toString() == text)
                return row;
        }
        return -1;
    }
    // The centre of the cell in viewport coordinates, used as the point for clicks.
    QPoint cellCentre(int row, Column column) const
    {
        return table()
            ->visualRect(table()->model()->index(row, characterList::indexOf(column)))
            .center();
    }

    // folder is declared before f, so the window is destroyed before the folder its file was
    // opened from.
    TestFolder folder;
    MainWindowFixture f;
};

// The Character cell for bytes that did not decode shows U+FFFD.
QString replacementShown()
{
    return QString(QChar::ReplacementCharacter);
}

} // namespace

class tst_characterListWindow : public QObject {
    Q_OBJECT

private slots:
    void menuEntry();
    void rowsOfAWindowsFile_data();
    void rowsOfAWindowsFile();
    void summaryOfTheWholeText();
    void shiftJisSortsByCode();
    void filterFollowsTheTarget();
    void search_data();
    void search();
    void copiesTwoRowsAsTabSeparatedText();
    void savesCsvFile();
    void csvIsOfferedInTheDocumentsFolder();
    void csvOverwriteIsAsked();
    void doubleClickAndEnterJump();
    void followsTheSelectionOncePaused();
    void toolTipNamesTheFileBytes_data();
    void toolTipNamesTheFileBytes();
    void windowPlaceIsKept();
};

void tst_characterListWindow::menuEntry()
{
    MainWindowFixture f;
    QAction* entry = menuAction(f.window.get(), QStringLiteral("mnuToolList"));
    QCOMPARE(entry->text(), u"文字一覧(&L)..."_qs);
    QCOMPARE(entry->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_L));
    entry->trigger();
    // The window is found as a child of the main window by its object name.
    auto* list = f.window->findChild<CharacterListWindow*>(QStringLiteral("fomList"));
    QVERIFY(list);
    QVERIFY(list->isVisible());
    QVERIFY(!list->isModal());
    QCOMPARE(list->windowTitle(), u"文字一覧"_qs);
    // One window per main window: the entry shows it again.
    list->close();
    entry->trigger();
    QCOMPARE(f.window->findChildren<CharacterListWindow*>().size(), 1);
    QVERIFY(list->isVisible());
}

// Positions are line:column from 1, counting code points: 𠮷 is at 4:3 because 葛 and its selector
// are the line's first two.
void tst_characterListWindow::rowsOfAWindowsFile_data()
{
    QTest::addColumn<QString>("character");
    // Unicode, Shift-JIS, ファイル上のバイト, カテゴリ, 回数, 最初の位置
    QTest::addColumn<QStringList>("cells");

    // 纊 appears twice, as ED40 and as FA5C, and its row gives the bytes and category of the first
    // place, ED 40 at 1:1.
    QTest::newRow("纊, first as ED40")
        << u"纊"_qs << QStringList{u"U+7E8A"_qs,      u"0xFA5C"_qs, u"ED 40"_qs,
                                   u"IBM拡張文字"_qs, u"2"_qs,      u"1:1"_qs};
    QTest::newRow("あ, its code in the file")
        << u"あ"_qs << QStringList{u"U+3042"_qs, u"0x82A0"_qs, u""_qs, u""_qs, u"3"_qs, u"1:2"_qs};
    QTest::newRow("亜") << u"亜"_qs << QStringList{u"U+4E9C"_qs, u"0x889F"_qs, u""_qs,
                                                   u""_qs,       u"1"_qs,      u"1:4"_qs};
    QTest::newRow("the unassigned pair")
        << replacementShown() << QStringList{u"U+FFFD"_qs,           u"－"_qs, u"85 40"_qs,
                                             u"＊JIS にない文字"_qs, u"1"_qs,  u"2:1"_qs};
    QTest::newRow("ｶ") << u"ｶ"_qs << QStringList{u"U+FF76"_qs,       u"0xB6"_qs, u""_qs,
                                                 u"半角カタカナ"_qs, u"1"_qs,    u"3:1"_qs};
    QTest::newRow("ﾞ") << u"ﾞ"_qs << QStringList{u"U+FF9E"_qs,       u"0xDE"_qs, u""_qs,
                                                 u"半角カタカナ"_qs, u"1"_qs,    u"3:2"_qs};
    QTest::newRow("葛 with VS17, typed")
        << textOf(U"葛\U000E0100")
        << QStringList{u"U+845B U+E0100"_qs,     u"0x8A8B"_qs, u""_qs,
                       u"＊異体字シーケンス"_qs, u"1"_qs,      u"4:1"_qs};
    QTest::newRow("𠮷, typed") << textOf(U"\U00020BB7")
                               << QStringList{u"U+20BB7"_qs,          u"－"_qs, u""_qs,
                                              u"＊JIS にない文字"_qs, u"1"_qs,  u"4:3"_qs};
}

void tst_characterListWindow::rowsOfAWindowsFile()
{
    QFETCH(QString, character);
    QFETCH(QStringList, cells);
    ListFixture fixture;
    fixture.open();
    // Before any sort, rows follow first appearance in the text: the first line's three, then the
    // second line's unassigned pair, comma and quote, then ｶ and ﾞ, then the two typed.
    QCOMPARE(fixture.column(Column::Character), u"纊 あ 亜 "_qs + replacementShown() +
                                                    u" , \" ｶ ﾞ "_qs +
                                                    textOf(U"葛\U000E0100 \U00020BB7"));
    const int row = fixture.rowOf(character);
    QVERIFY(row >= 0);
    QStringList shown;
    for (const Column column : {Column::Unicode, Column::ShiftJis, Column::FileBytes,
                                Column::Category, Column::Count, Column::FirstPosition})
        shown << fixture.table()
                     ->model()
                     ->index(row, characterList::indexOf(column))
                     .data()
                     .toString();
    QCOMPARE(shown, cells);
}

void tst_characterListWindow::summaryOfTheWholeText()
{
    ListFixture fixture;
    fixture.open();
    // The file's own bytes for its lines, 85 40 that did not decode
    // included: 8, CR LF, 2 and 4, CR LF, 4; then CR LF and the typed line
    // as Shift-JIS writes it: 2 for 葛 and "?" for VS17 and for 𠮷.
    QCOMPARE(fixture.summary(), u"文書全体: 13 文字（10 種類）、4 行、Shift-JIS で 28 バイト"_qs);
    const QStringList titles = {u"文字"_qs,
                                u"Unicode"_qs,
                                u"Shift-JIS"_qs,
                                u"JIS"_qs,
                                u"EUC-JP"_qs,
                                u"区点"_qs,
                                u"ファイル上のバイト"_qs,
                                u"UTF-8"_qs,
                                u"名前"_qs,
                                u"カテゴリ"_qs,
                                u"回数"_qs,
                                u"最初の位置"_qs};
    QStringList header;
    // The titles are read from the model's horizontal header data in section order.
    for (int i = 0; i < fixture.table()->model()->columnCount(); ++i)
        header << fixture.table()->model()->headerData(i, Qt::Horizontal).toString();
    QCOMPARE(header, titles);
}

// A click on the header sorts by the codes' values: one byte before two,
// 0x82A0 before 0x889F, characters without a code last.
void tst_characterListWindow::shiftJisSortsByCode()
{
    ListFixture fixture;
    fixture.open();
    QHeaderView* header = fixture.table()->horizontalHeader();
    const int section = characterList::indexOf(Column::ShiftJis);
    // The click lands 4 pixels inside the Shift-JIS section's header, half-way down.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(section) + 4, header->height() / 2));
    QCOMPARE(header->sortIndicatorSection(), section);
    // One-byte codes 0x22, 0x2C, 0xB6 and 0xDE come first, then 0x82A0, 0x889F, 0x8A8B and 0xFA5C,
    // then the two without a code.
    QCOMPARE(fixture.column(Column::Character), u"\" , ｶ ﾞ あ 亜 "_qs +
                                                    textOf(U"葛\U000E0100 纊 ") +
                                                    replacementShown() + textOf(U" \U00020BB7"));
    QVERIFY(fixture.rowOf(u"あ"_qs) < fixture.rowOf(u"亜"_qs));
    // A second click reverses the whole order, so the two rows without a code now come first.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(section) + 4, header->height() / 2));
    QCOMPARE(fixture.column(Column::ShiftJis),
             u"－ － 0xFA5C 0x8A8B 0x889F 0x82A0 0xDE 0xB6 0x2C 0x22"_qs);
}

void tst_characterListWindow::filterFollowsTheTarget()
{
    ListFixture fixture;
    fixture.open();
    // Only flagged rows remain; under the default Windows target those are the unassigned pair, 葛
    // with its selector and 𠮷.
    fixture.list()->findChild<QCheckBox*>(QStringLiteral("chkListFlagged"))->click();
    QCOMPARE(fixture.column(Column::Character),
             replacementShown() + textOf(U" 葛\U000E0100 \U00020BB7"));
    // For JIS X 0208 the IBM extension is flagged too.
    trigger(fixture.f, "mnuToolTarget(1)");
    QCOMPARE(fixture.column(Column::Character),
             u"纊 "_qs + replacementShown() + textOf(U" 葛\U000E0100 \U00020BB7"));
    QCOMPARE(fixture.column(Column::Category),
             u"＊IBM拡張文字 ＊JIS にない文字 ＊異体字シーケンス ＊JIS にない文字"_qs);
    fixture.list()->findChild<QCheckBox*>(QStringLiteral("chkListFlagged"))->click();
    // Unticking the box brings back all 10 rows.
    QCOMPARE(fixture.table()->model()->rowCount(), 10);
}

void tst_characterListWindow::search_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("rows");

    // The file's bytes match with or without the blank, the Shift-JIS code in lower case matches
    // 0xB6, and name words match as written.
    QTest::newRow("the file's bytes") << u"ED 40"_qs << u"纊"_qs;
    QTest::newRow("the bytes that did not decode") << u"8540"_qs << replacementShown();
    QTest::newRow("Shift-JIS") << u"0xb6"_qs << u"ｶ"_qs;
    QTest::newRow("Unicode") << u"U+FF9E"_qs << u"ﾞ"_qs;
    QTest::newRow("a name") << u"hiragana"_qs << u"あ"_qs;
    QTest::newRow("names of two") << u"quotation"_qs << u"\""_qs;
    QTest::newRow("nothing") << u"xyz"_qs << QString();
}

void tst_characterListWindow::search()
{
    QFETCH(QString, typed);
    QFETCH(QString, rows);
    ListFixture fixture;
    fixture.open();
    auto* search = fixture.list()->findChild<QLineEdit*>(QStringLiteral("txtListSearch"));
    QTest::keyClicks(search, typed);
    // An empty expected string means no rows are left.
    QCOMPARE(fixture.column(Column::Character), rows);
    search->clear();
    // Clearing the search brings back all 10 rows.
    QCOMPARE(fixture.table()->model()->rowCount(), 10);
}

void tst_characterListWindow::copiesTwoRowsAsTabSeparatedText()
{
    ListFixture fixture;
    fixture.open();
    QTableView* table = fixture.table();
    // A click on あ, then a Ctrl+click on the unassigned pair's Unicode cell, selects both rows
    // whichever column is clicked.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                      fixture.cellCentre(fixture.rowOf(u"あ"_qs), Column::Character));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      fixture.cellCentre(fixture.rowOf(replacementShown()), Column::Unicode));
    table->setFocus();
    QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
    // The copy gives the header and each selected row in full across the twelve columns; cells
    // with no value, such as あ's file bytes and category, stay as empty fields between tabs.
    QCOMPARE(fixture.f.platform.clipboard,
             u"文字\tUnicode\tShift-JIS\tJIS\tEUC-JP\t区点\tファイル上のバイト\tUTF-8\t名前\t"
             u"カテゴリ\t回数\t最初の位置\n"
             u"あ\tU+3042\t0x82A0\t0x2422\t0xA4A2\t00402\t\tE3 81 82\tHIRAGANA LETTER A\t\t3\t1:2\n"
             u"\uFFFD\tU+FFFD\t－\t－\t－\t－\t85 40\tEF BF BD\tREPLACEMENT CHARACTER\t"
             u"＊JIS にない文字\t1\t2:1\n"_qs);
}

void tst_characterListWindow::savesCsvFile()
{
    TestFolder folder;
    MainWindowFixture f;
    // Typed, so these characters have no file bytes and their positions are 1:1 and 1:2.
    typeText(f.textBox(), u"\","_qs);
    trigger(f, "mnuToolList");
    auto* list = f.window->findChild<CharacterListWindow*>(QStringLiteral("fomList"));
    // The type chosen is CSV, so the name gets its ".csv".
    f.platform.fileDialogAnswers.enqueue({folder.path(u"list"_qs), 1});
    list->findChild<QPushButton*>(QStringLiteral("cmdListCsv"))->click();
    QCOMPARE(f.platform.fileDialogRequests.size(), 1);
    QCOMPARE(f.platform.fileDialogRequests.constFirst().mode, FileDialogRequest::Mode::Save);
    // The file starts with a UTF-8 byte order mark and ends each line with CR LF; the quote's cell
    // is quoted with its quote doubled, and the comma's cell is quoted.
    QCOMPARE(TestFolder::contentOf(folder.path(u"list.csv"_qs)),
             QByteArray("\xEF\xBB\xBF") +
                 u"文字,Unicode,Shift-JIS,JIS,EUC-JP,区点,ファイル上のバイト,UTF-8,名前,"
                 u"カテゴリ,回数,最初の位置\r\n"
                 u"\"\"\"\",U+0022,0x22,0x22,0x22,－,,22,QUOTATION MARK,,1,1:1\r\n"
                 u"\",\",U+002C,0x2C,0x2C,0x2C,－,,2C,COMMA,,1,1:2\r\n"_qs.toUtf8());
    // No message follows, as no file of that name existed to overwrite.
    QVERIFY(f.platform.messages.isEmpty());
}

void tst_characterListWindow::csvIsOfferedInTheDocumentsFolder()
{
    ListFixture fixture;
    fixture.open()->findChild<QPushButton*>(QStringLiteral("cmdListCsv"))->click();
    // Two requests: one from the fixture's opening of the file, then this one; only the last is
    // checked.
    QCOMPARE(fixture.f.platform.fileDialogRequests.size(), 2);
    const FileDialogRequest& csv = fixture.f.platform.fileDialogRequests.constLast();
    QCOMPARE(csv.initialFolder, fixture.folder.root());
    QCOMPARE(csv.initialName, QStringLiteral("文字一覧.csv"));
}

void tst_characterListWindow::csvOverwriteIsAsked()
{
    TestFolder folder;
    MainWindowFixture f;
    typeText(f.textBox(), u"A"_qs);
    trigger(f, "mnuToolList");
    auto* list = f.window->findChild<CharacterListWindow*>(QStringLiteral("fomList"));
    auto* save = list->findChild<QPushButton*>(QStringLiteral("cmdListCsv"));
    // The file already exists with the content "old".
    const QString path = folder.file(u"a.csv"_qs, "old");

    // いいえ keeps the file.
    f.platform.fileDialogAnswers.enqueue({path, 1});
    f.platform.messageAnswers.enqueue(MessageAnswer::No);
    save->click();
    QCOMPARE(f.platform.messages.size(), 1);
    QCOMPARE(f.platform.messages.constFirst().text,
             u"\"a.csv\" はすでに存在します。上書きしますか？"_qs);
    // The overwrite question offers No as its default button.
    QCOMPARE(f.platform.messages.constFirst().defaultButton, MessageAnswer::No);
    QCOMPARE(TestFolder::contentOf(path), QByteArray("old"));

    // はい replaces it.
    f.platform.fileDialogAnswers.enqueue({path, 1});
    f.platform.messageAnswers.enqueue(MessageAnswer::Yes);
    save->click();
    QVERIFY(TestFolder::contentOf(path).endsWith(
        u"A,U+0041,0x41,0x41,0x41,－,,41,LATIN CAPITAL LETTER A,,1,1:1\r\n"_qs.toUtf8()));

    // A folder where the file should go: the write fails and says so.
    QVERIFY(QDir(folder.root()).mkdir(u"taken.csv"_qs));
    f.platform.fileDialogAnswers.enqueue({folder.path(u"taken.csv"_qs), 2});
    save->click();
    // The failure message names the file only, not its folder.
    QCOMPARE(f.platform.messages.constLast().text, u"\"taken.csv\" の書きこみに失敗しました。"_qs);
}

void tst_characterListWindow::doubleClickAndEnterJump()
{
    ListFixture fixture;
    fixture.open();
    QTableView* table = fixture.table();
    KanjiTextBox* box = fixture.f.textBox();
    const QTextDocument* document = box->document();
    // Turns a line number and a UTF-16 unit within it into a document position.
    const auto placeOf = [document](int line, int unit) {
        return document->findBlockByNumber(line).position() + unit;
    };
    const auto doubleClick = [&](const QString& character) {
        const QPoint at = fixture.cellCentre(fixture.rowOf(character), Column::Unicode);
        // What a window system delivers for a double click.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, at);
        QTest::mousePress(table->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(table->viewport(), Qt::LeftButton, {}, at);
    };

    // あ: line 1, 2, 3 in turn, then round to line 1; the character is
    // selected and the strip describes it.
    const QList<int> places = {placeOf(0, 1), placeOf(1, 1), placeOf(2, 2), placeOf(0, 1)};
    for (const int place : places) {
        doubleClick(u"あ"_qs);
        QCOMPARE(box->textCursor().selectionStart(), place);
        // Exactly one unit is selected, from the place to the place plus 1.
        QCOMPARE(box->textCursor().position(), place + 1);
        QCOMPARE(fixture.f.caption(1), u" UniCode:0x3042 "_qs);
        QCOMPARE(fixture.f.caption(2), u" Shift-JIS:0x82A0 "_qs);
    }

    // Enter on 纊: from the caret after the first あ, its IBM code next,
    // then round to its NEC-selected twin.
    table->setCurrentIndex(table->model()->index(fixture.rowOf(u"纊"_qs), 0));
    QTest::keyClick(table, Qt::Key_Return);
    QCOMPARE(box->textCursor().selectionStart(), placeOf(0, 2));
    QCOMPARE(fixture.f.caption(1), u" UniCode:0x7E8A "_qs);
    QTest::keyClick(table, Qt::Key_Return);
    QCOMPARE(box->textCursor().selectionStart(), placeOf(0, 0));
    // Both 纊 are described with the same Shift-JIS code, 0xFA5C.
    QCOMPARE(fixture.f.caption(2), u" Shift-JIS:0xFA5C "_qs);
    // Jumping keeps the list window open.
    QVERIFY(fixture.list()->isVisible());

    // A sequence: its first code point is selected and described.
    doubleClick(textOf(U"葛\U000E0100"));
    QCOMPARE(box->textCursor().selectionStart(), placeOf(3, 0));
    // Only 葛's unit is selected, from 0 to 1; the selector is left out.
    QCOMPARE(box->textCursor().position(), placeOf(3, 1));
    QCOMPARE(fixture.f.caption(1), u" UniCode:0x845B "_qs);

    // The table's own jumps leave it showing the whole text.
    fixture.f.window->list().refresh();
    QVERIFY(fixture.summary().startsWith(u"文書全体: 13 文字"_qs));
}

// The table follows a new selection and the text once they rest, not on
// the keystroke itself.
void tst_characterListWindow::followsTheSelectionOncePaused()
{
    ListFixture fixture;
    fixture.open();
    const QString whole = fixture.summary();
    KanjiTextBox* box = fixture.f.textBox();
    const QTextBlock second = box->document()->findBlockByNumber(1);
    // The second line is selected without its block separator.
    selectRange(box, second.position(), second.position() + second.length() - 1);
    // Right after the selection the summary is unchanged; QTRY_COMPARE then waits until the table
    // follows.
    QCOMPARE(fixture.summary(), whole);
    // The line's own six bytes, 85 40 that did not decode included.
    QTRY_COMPARE(fixture.summary(), u"選択範囲: 4 文字（4 種類）、1 行、Shift-JIS で 6 バイト"_qs);
    QCOMPARE(fixture.column(Column::Character), replacementShown() + u" あ , \""_qs);

    // Typed over the selection: the line is a new one, without file bytes.
    typeText(box, u"亜"_qs);
    QCOMPARE(fixture.column(Column::FileBytes).trimmed(), u"85 40"_qs);
    // Now 4 + 1 + 3 + 2 = 10 characters of 7 kinds, and the edited line's 6 bytes become 2 for 亜:
    // 8, 2, 2, 2, 4, 2 and 4 make 24.
    QTRY_COMPARE(fixture.summary(),
                 u"文書全体: 10 文字（7 種類）、4 行、Shift-JIS で 24 バイト"_qs);
    // Only 纊's row keeps file bytes; the edited line has none.
    QCOMPARE(fixture.column(Column::FileBytes).simplified(), u"ED 40"_qs);
}

void tst_characterListWindow::toolTipNamesTheFileBytes_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("caret"); // just after the character
    QTest::addColumn<QString>("bytesLine");

    // The first 纊 is read from ED40 and shows its bytes; the second is read from its own code FA5C
    // and shows no bytes line.
    QTest::newRow("纊 as ED40") << 0 << 1 << u"ファイル上のバイト: ED 40"_qs;
    QTest::newRow("纊 as FA5C, its code") << 0 << 2 << QString();
    QTest::newRow("an unassigned pair") << 1 << 1 << u"読み込めなかったバイト: 85 40"_qs;
    QTest::newRow("a lead byte before a blank") << 1 << 2 << u"読み込めなかったバイト: 82"_qs;
    QTest::newRow("the blank after it") << 1 << 3 << QString();
    QTest::newRow("あ") << 2 << 1 << QString();
    QTest::newRow("a typed line") << 3 << 1 << QString();
}

void tst_characterListWindow::toolTipNamesTheFileBytes()
{
    QFETCH(int, line);
    QFETCH(int, caret);
    QFETCH(QString, bytesLine);
    TestFolder folder;
    MainWindowFixture f;
    openFile(f,
             folder.file(u"a.txt"_qs, QByteArray::fromHex("ED40FA5C 0D0A 8540822041 0D0A 82A0")));
    pressKey(f.textBox(), Qt::Key_End, Qt::ControlModifier);
    pressKey(f.textBox(), Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    typeText(f.textBox(), u"纊"_qs);

    const int place = f.textBox()->document()->findBlockByNumber(line).position() + caret;
    selectRange(f.textBox(), place, place);
    const QStringList lines = f.window->characterToolTip().split(u'\n');
    QStringList about;
    // Only lines holding "バイト: " are kept; at most one is expected.
    for (const QString& text : lines) {
        if (text.contains(u"バイト: "_qs))
            about << text;
    }
    QCOMPARE(about, bytesLine.isEmpty() ? QStringList() : QStringList{bytesLine});

    // Once its line is edited, a character has no file bytes.
    const QTextBlock block = f.textBox()->document()->findBlockByNumber(line);
    selectRange(f.textBox(), block.position() + block.length() - 1,
                block.position() + block.length() - 1);
    typeText(f.textBox(), u"x"_qs);
    selectRange(f.textBox(), place, place);
    QVERIFY(!f.window->characterToolTip().contains(u"バイト: "_qs));
}

void tst_characterListWindow::windowPlaceIsKept()
{
    MainWindowFixture f([](SettingsRecord& s) {
        s.ListLeft = 60;
        s.ListTop = 50;
        s.ListWidth = 500;
        s.ListHeight = 300;
    });
    trigger(f, "mnuToolList");
    auto* list = f.window->findChild<CharacterListWindow*>(QStringLiteral("fomList"));
    // QTRY_COMPARE waits for the window system to place the frame at the saved rectangle.
    QTRY_COMPARE(list->frameGeometry(), QRect(60, 50, 500, 300));

    list->setGeometry(QRect(QPoint(80, 70), QSize(520, 310)));
    // Compared as frameGeometry, which includes the frame, unlike the rectangle given to
    // setGeometry.
    const QRect moved = list->frameGeometry();
    // Closing as the window system would is what writes the list's place into the settings file
    // read below.
    closeAsWindowSystem(f.window.get());
    SettingsRecord saved;
    settingsFile::LoadSettings(saved, f.folder.path());
    QCOMPARE(QRect(saved.ListLeft, saved.ListTop, saved.ListWidth, saved.ListHeight), moved);
}

QTEST_MAIN(tst_characterListWindow)
#include "tst_characterListWindow.moc"
