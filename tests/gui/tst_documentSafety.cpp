// The main window never loses or silently changes the user's text: a
// declined or failed save keeps the document's name, unsaved changes are
// asked about before they are dropped, characters the encoding lacks, a
// file changed or deleted behind the program and the source of a cut
// document are asked about before writing, and documents keep their own
// encoding.
#include "editor/KanjiTextBox.h"
#include "main/DocumentController.h"
#include "main/fomMain.h"
#include "settings/SettingsRecord.h"
#include "support/TestFolder.h"
#include "support/documentHelpers.h"
#include "support/fileTimes.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMimeData>
#include <QTest>
#include <QUrl>

namespace {

// The question before unsaved changes are dropped, for a.txt and for a
// document without a file.
const QString SaveChanges = QStringLiteral("\"a.txt\" への変更を保存しますか？");
const QString SaveChangesUntitled = QStringLiteral("変更を保存しますか？");

bool settingsFileWritten(const MainWindowFixture& f)
{
    return QFile::exists(QDir(f.folder.path()).filePath(QStringLiteral("Quorvin.ini")));
}

// Types at the end of the text.
void typeAtEnd(MainWindowFixture& f, const QString& text)
{
    f.textBox()->moveCursor(QTextCursor::End);
    typeText(f.textBox(), text);
}

// A Shift-JIS file of one line, "first" and CR LF, that the lossy-save
// tests open and type a second line into.
const QByteArray OneLineFile("first\r\n");

// Opens a.txt holding OneLineFile and types the text as its second line;
// the file's path.
QString openAndTypeSecondLine(MainWindowFixture& f, const TestFolder& files, const QString& typed)
{
    const QString path = files.file(QStringLiteral("a.txt"), OneLineFile);
    openFile(f, path);
    typeAtEnd(f, typed);
    return path;
}

} // namespace

class tst_documentSafety : public QObject {
    Q_OBJECT

private slots:
    void declinedSaveAsKeepsTheOldName();
    void failedSaveAsKeepsTheOldName();
    void unsavedChangesAreAskedAbout_data();
    void unsavedChangesAreAskedAbout();
    void yesSavesFirstAndGoesOnOnlyWhenSaved();
    void untouchedDocumentNeverAsks();
    void titleMarksUnsavedChanges();
    void lossySaveAsks_data();
    void lossySaveAsks();
    void windowsFormsReplaceTheJisForms_data();
    void windowsFormsReplaceTheJisForms();
    void bytesThatDidNotDecodeAreNamedAsBytes();
    void fileChangedOnDiskAsks();
    void changesOnDiskThroughTheWindow_data();
    void changesOnDiskThroughTheWindow();
    void cutDocumentWarnsBeforeReplacingItsSource();
    void unicodeFilesOpenAndSaveInTheirEncoding_data();
    void unicodeFilesOpenAndSaveInTheirEncoding();
    void reopenInAChosenEncoding();
    void reopenMenuMarksTheEncodingInUse();
    void saveEncodingIsChosenFromTheMenu();
};

void tst_documentSafety::declinedSaveAsKeepsTheOldName()
{
    MainWindowFixture f;
    TestFolder files;
    const QString existing = files.file(QStringLiteral("a.txt"), QByteArray("keep me"));
    typeText(f.textBox(), QStringLiteral("new"));

    answerDialog(f, existing);
    f.platform.messageAnswers.enqueue(MessageAnswer::No);
    trigger(f, "mnuFileSaveas");
    // 上書き保存 after the declined overwrite asks for a name again instead
    // of writing the file the user refused to replace.
    trigger(f, "mnuFileSave");

    QCOMPARE(TestFolder::contentOf(existing), QByteArray("keep me"));
    QCOMPARE(f.platform.fileDialogRequests.size(), 2);
    QCOMPARE(f.platform.fileDialogRequests[1].mode, FileDialogRequest::Mode::Save);
    QCOMPARE(f.window->documents().path(), QString());
    QCOMPARE(shownTitle(f.window.get()), QStringLiteral("Quorvin*"));
    QCOMPARE(f.settings.FileName, QString());
}

void tst_documentSafety::failedSaveAsKeepsTheOldName()
{
    MainWindowFixture f;
    TestFolder files;
    const QString path = files.file(QStringLiteral("a.txt"), QByteArray("abc"));
    openFile(f, path);
    typeText(f.textBox(), QStringLiteral("x"));

    answerDialog(f, files.path(QStringLiteral("no such folder/b.txt")));
    trigger(f, "mnuFileSaveas");

    QCOMPARE(f.platform.messages.size(), 1);
    QCOMPARE(f.platform.messages[0].text, QStringLiteral("\"b.txt\" の書きこみに失敗しました。"));
    QCOMPARE(f.window->documents().path(), path);
    QCOMPARE(shownTitle(f.window.get()), QStringLiteral("Quorvin － a.txt*"));
}

void tst_documentSafety::unsavedChangesAreAskedAbout_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<MessageAnswer>("answer");
    for (const char* command : {"new", "open", "drop", "close box", "Esc", "exit"}) {
        QTest::addRow("%s, cancel", command)
            << QString::fromLatin1(command) << MessageAnswer::Cancel;
        QTest::addRow("%s, no", command) << QString::fromLatin1(command) << MessageAnswer::No;
    }
}

void tst_documentSafety::unsavedChangesAreAskedAbout()
{
    QFETCH(QString, command);
    QFETCH(MessageAnswer, answer);
    MainWindowFixture f;
    f.window->show();
    TestFolder files;
    const QString other = files.file(QStringLiteral("other.txt"), QByteArray("other"));
    typeText(f.textBox(), QStringLiteral("typed あ"));
    f.platform.messageAnswers.enqueue(answer);

    QMimeData dropped;
    dropped.setUrls({QUrl::fromLocalFile(other)});
    if (command == QLatin1String("new")) {
        trigger(f, "mnuFileNew");
    } else if (command == QLatin1String("open")) {
        openFile(f, other);
    } else if (command == QLatin1String("drop")) {
        dropOn(f.textBox()->viewport(), &dropped);
    } else if (command == QLatin1String("close box")) {
        closeAsWindowSystem(f.window.get());
    } else if (command == QLatin1String("Esc")) {
        f.window->findChild<QAction*>(QStringLiteral("mnuEditEsc"))->trigger();
        pressKey(f.textBox(), Qt::Key_Escape);
    } else {
        trigger(f, "mnuFileExit");
    }

    QCOMPARE(f.platform.messages.size(), 1);
    const FakePlatform::Message& question = f.platform.messages[0];
    QCOMPARE(question.text, SaveChangesUntitled);
    QCOMPARE(question.buttons, MessageButtons::YesNoCancel);
    QCOMPARE(question.defaultButton, MessageAnswer::Yes);

    const bool closing = command == QLatin1String("close box") || command == QLatin1String("Esc") ||
                         command == QLatin1String("exit");
    if (answer == MessageAnswer::Cancel) {
        // Nothing happened: the text stays, the window stays open and
        // nothing of shutdown ran.
        QCOMPARE(f.textBox()->text(), QStringLiteral("typed あ"));
        QVERIFY(f.window->isVisible());
        QVERIFY(!settingsFileWritten(f));
        QVERIFY(f.window->isWindowModified());
    } else if (closing) {
        QVERIFY(!f.window->isVisible());
        QVERIFY(settingsFileWritten(f));
    } else {
        QCOMPARE(f.textBox()->text(),
                 command == QLatin1String("new") ? QString() : QStringLiteral("other"));
        QVERIFY(!f.window->isWindowModified());
    }
}

void tst_documentSafety::yesSavesFirstAndGoesOnOnlyWhenSaved()
{
    MainWindowFixture f;
    f.window->show();
    TestFolder files;
    const QString path = files.file(QStringLiteral("a.txt"), QByteArray("abc\r\n"));
    openFile(f, path);
    typeAtEnd(f, QStringLiteral("d"));

    f.platform.messageAnswers.enqueue(MessageAnswer::Yes);
    trigger(f, "mnuFileNew");
    QCOMPARE(TestFolder::contentOf(path), QByteArray("abc\r\nd"));
    QCOMPARE(f.textBox()->text(), QString());

    // A new document's save needs a name; cancelling that dialog cancels
    // the closing too.
    typeText(f.textBox(), QStringLiteral("e"));
    f.platform.messageAnswers.enqueue(MessageAnswer::Yes);
    closeAsWindowSystem(f.window.get());
    QVERIFY(f.window->isVisible());
    QVERIFY(!settingsFileWritten(f));
    QCOMPARE(f.platform.fileDialogRequests.last().mode, FileDialogRequest::Mode::Save);
}

void tst_documentSafety::untouchedDocumentNeverAsks()
{
    MainWindowFixture f;
    f.window->show();
    TestFolder files;
    const QString path = files.file(QStringLiteral("a.txt"), QByteArray("abc"));
    trigger(f, "mnuFileNew");
    openFile(f, path);
    // Typed and taken back: the text is the file's again.
    typeAtEnd(f, QStringLiteral("x"));
    pressKey(f.textBox(), Qt::Key_Backspace);
    // Moving the text to the other text box changes nothing either.
    trigger(f, "mnuEditAutoReturn");
    trigger(f, "mnuFileExit");

    QVERIFY(f.platform.messages.isEmpty());
    QVERIFY(!f.window->isVisible());
    QCOMPARE(TestFolder::contentOf(path), QByteArray("abc"));
}

void tst_documentSafety::titleMarksUnsavedChanges()
{
    MainWindowFixture f;
    TestFolder files;
    const QString path = files.file(QStringLiteral("a.txt"), QByteArray("abc"));
    openFile(f, path);
    QCOMPARE(shownTitle(f.window.get()), QStringLiteral("Quorvin － a.txt"));
    typeText(f.textBox(), QStringLiteral("あ"));
    QCOMPARE(shownTitle(f.window.get()), QStringLiteral("Quorvin － a.txt*"));
    trigger(f, "mnuEditAutoReturn");
    QCOMPARE(shownTitle(f.window.get()), QStringLiteral("Quorvin － a.txt*"));
    trigger(f, "mnuFileSave");
    QCOMPARE(shownTitle(f.window.get()), QStringLiteral("Quorvin － a.txt"));

    // Typing and undoing it, in the other box, comes back to the saved text.
    typeText(f.textBox(), QStringLiteral("い"));
    QCOMPARE(shownTitle(f.window.get()), QStringLiteral("Quorvin － a.txt*"));
    pressKey(f.textBox(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(f.textBox()->text(), QStringLiteral("あabc"));
    QCOMPARE(shownTitle(f.window.get()), QStringLiteral("Quorvin － a.txt"));
}

void tst_documentSafety::lossySaveAsks_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("named"); // how the question names the first character
    QTest::addColumn<QByteArray>("written");
    // Whether 互換文字に置き換えて保存 is offered: a JIS form Windows writes otherwise.
    QTest::addColumn<bool>("windowsForms");
    QTest::newRow("beyond U+FFFF")
        << QStringLiteral("𠮷野家") << QStringLiteral("𠮷 (U+20BB7, 2行目)")
        << QByteArray::fromHex("3F96EC89C6") << false;
    QTest::newRow("emoji") << QStringLiteral("😀") << QStringLiteral("😀 (U+1F600, 2行目)")
                           << QByteArray("?") << false;
    QTest::newRow("é") << QStringLiteral("café") << QStringLiteral("é (U+00E9, 2行目)")
                       << QByteArray("caf?") << false;
    QTest::newRow("Hangul") << QStringLiteral("한") << QStringLiteral("한 (U+D55C, 2行目)")
                            << QByteArray("?") << false;
    QTest::newRow("wave dash") << QStringLiteral("〜") << QStringLiteral("〜 (U+301C, 2行目)")
                               << QByteArray("?") << true;
    QTest::newRow("minus sign") << QStringLiteral("−") << QStringLiteral("− (U+2212, 2行目)")
                                << QByteArray("?") << true;
    QTest::newRow("double vertical line")
        << QStringLiteral("‖") << QStringLiteral("‖ (U+2016, 2行目)") << QByteArray("?") << true;
    QTest::newRow("em dash") << QStringLiteral("—") << QStringLiteral("— (U+2014, 2行目)")
                             << QByteArray("?") << true;
    QTest::newRow("Latin-1 signs") << QStringLiteral("¢£¬¥‾") << QStringLiteral("¢ (U+00A2, 2行目)")
                                   << QByteArray("?????") << true;
}

void tst_documentSafety::lossySaveAsks()
{
    QFETCH(QString, typed);
    QFETCH(QString, named);
    QFETCH(QByteArray, written);
    QFETCH(bool, windowsForms);
    MainWindowFixture f;
    TestFolder files;
    const QString path = openAndTypeSecondLine(f, files, typed);

    f.platform.messageAnswers.enqueue(MessageAnswer::No);
    trigger(f, "mnuFileSave");
    QCOMPARE(f.platform.messages.size(), 1);
    const FakePlatform::Message& question = f.platform.messages[0];
    QVERIFY2(question.text.contains(named), qPrintable(question.text));
    QVERIFY(question.text.contains(QStringLiteral("UTF-8")));
    QCOMPARE(question.icon, MessageIcon::Exclamation);
    QCOMPARE(question.buttons, windowsForms ? MessageButtons::YesNoThird : MessageButtons::YesNo);
    QCOMPARE(question.thirdButton,
             windowsForms ? QStringLiteral("互換文字に置き換えて保存") : QString());
    QCOMPARE(question.defaultButton, MessageAnswer::No);
    QCOMPARE(TestFolder::contentOf(path), OneLineFile);
    QVERIFY(f.window->isWindowModified());

    f.platform.messageAnswers.enqueue(MessageAnswer::Yes);
    trigger(f, "mnuFileSave");
    QCOMPARE(TestFolder::contentOf(path), OneLineFile + written);
    QVERIFY(!f.window->isWindowModified());
}

// 互換文字に置き換えて保存 writes the forms Windows writes, byte for byte, as
// one undo step of the editor; what is still lacking is asked about again,
// by how many remain.
void tst_documentSafety::windowsFormsReplaceTheJisForms_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("replaced");  // the editor's last line afterwards
    QTest::addColumn<QString>("remaining"); // what the second question says, empty: none
    QTest::addColumn<QByteArray>("written");
    QTest::addColumn<QString>("saveEntry"); // 保存する文字コード's entry, empty: as opened
    const QString everyForm = QStringLiteral("〜−‖¢£¬—");
    const QString windowsForms = QStringLiteral("～－∥￠￡￢―");
    // The JIS X 0208 codes of the Windows forms: 1-33, 1-61, 1-34, 1-81,
    // 1-82, 2-44, 1-29.
    QTest::newRow("every JIS form")
        << everyForm << windowsForms << QString()
        << QByteArray::fromHex("8160817C81618191819281CA815C") << QString();
    QTest::newRow("one left lacking") << QStringLiteral("a〜𠮷") << QStringLiteral("a～𠮷")
                                      << QStringLiteral("1 文字が \"?\" に変わります")
                                      << QByteArray::fromHex("6181603F") << QString();
    QTest::newRow("EUC-JP") << everyForm << windowsForms << QString()
                            << QByteArray::fromHex("A1C1A1DDA1C2A1F1A1F2A2CCA1BD")
                            << QStringLiteral("mnuFileEncodingEucjp");
    QTest::newRow("ISO-2022-JP") << everyForm << windowsForms << QString()
                                 << QByteArray::fromHex("1B24422141215D214221712172224C213D1B2842")
                                 << QStringLiteral("mnuFileEncodingIso2022jp");
}

void tst_documentSafety::windowsFormsReplaceTheJisForms()
{
    QFETCH(QString, typed);
    QFETCH(QString, replaced);
    QFETCH(QString, remaining);
    QFETCH(QByteArray, written);
    QFETCH(QString, saveEntry);
    MainWindowFixture f;
    TestFolder files;
    const QString path = openAndTypeSecondLine(f, files, typed);
    if (!saveEntry.isEmpty())
        trigger(f, qPrintable(saveEntry));

    f.platform.messageAnswers.enqueue(MessageAnswer::Third);
    f.platform.messageAnswers.enqueue(MessageAnswer::Yes);
    trigger(f, "mnuFileSave");
    QCOMPARE(f.platform.messages.size(), remaining.isEmpty() ? 1 : 2);
    if (!remaining.isEmpty()) {
        const FakePlatform::Message& again = f.platform.messages[1];
        QVERIFY2(again.text.contains(remaining), qPrintable(again.text));
        QCOMPARE(again.buttons, MessageButtons::YesNo);
    }
    QCOMPARE(TestFolder::contentOf(path), OneLineFile + written);
    QCOMPARE(f.textBox()->text(), QStringLiteral("first\n") + replaced);
    QVERIFY(!f.window->isWindowModified());

    // The replacement is one step back.
    pressKey(f.textBox(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(f.textBox()->text(), QStringLiteral("first\n") + typed);
}

void tst_documentSafety::fileChangedOnDiskAsks()
{
    MainWindowFixture f;
    TestFolder files;
    const QString path = files.file(QStringLiteral("a.txt"), QByteArray("abc"));
    openFile(f, path);
    typeText(f.textBox(), QStringLiteral("x"));
    files.file(QStringLiteral("a.txt"), QByteArray("written by another program"));

    f.platform.messageAnswers.enqueue(MessageAnswer::No);
    trigger(f, "mnuFileSave");
    QCOMPARE(f.platform.messages.size(), 1);
    QCOMPARE(f.platform.messages[0].text,
             QStringLiteral("\"a.txt\" はこのプログラムの外で変更されています。上書きしますか？"));
    QCOMPARE(f.platform.messages[0].defaultButton, MessageAnswer::No);
    QCOMPARE(TestFolder::contentOf(path), QByteArray("written by another program"));

    f.platform.messageAnswers.enqueue(MessageAnswer::Yes);
    trigger(f, "mnuFileSave");
    QCOMPARE(TestFolder::contentOf(path), QByteArray("xabc"));
    // Written by us: the next save does not ask.
    typeText(f.textBox(), QStringLiteral("y"));
    trigger(f, "mnuFileSave");
    QCOMPARE(f.platform.messages.size(), 2);
}

// What another program did to the file since it was opened, and what 上書き保存
// then asks: nothing for a change of mode alone (the bytes are the same),
// and for a deleted file a question of its own, いいえ preselected.
void tst_documentSafety::changesOnDiskThroughTheWindow_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<MessageAnswer>("answer");
    QTest::addColumn<QString>("question");  // empty: none
    QTest::addColumn<QByteArray>("onDisk"); // null: no file

    const QString deleted = QStringLiteral(
        "\"a.txt\" はこのプログラムの外で削除されています。保存して作り直しますか？");
    QTest::newRow("mode changed") << QStringLiteral("mode") << MessageAnswer::No << QString()
                                  << QByteArray("xabc");
    QTest::newRow("deleted, いいえ")
        << QStringLiteral("deleted") << MessageAnswer::No << deleted << QByteArray();
    QTest::newRow("deleted, はい")
        << QStringLiteral("deleted") << MessageAnswer::Yes << deleted << QByteArray("xabc");
}

void tst_documentSafety::changesOnDiskThroughTheWindow()
{
    QFETCH(QString, change);
    QFETCH(MessageAnswer, answer);
    QFETCH(QString, question);
    QFETCH(QByteArray, onDisk);
    MainWindowFixture f;
    TestFolder files;
    const QString path = files.file(QStringLiteral("a.txt"), QByteArray("abc"));
    openFile(f, path);
    typeText(f.textBox(), QStringLiteral("x"));
    fileTimes::waitForTheNextTick();
    if (change == QLatin1String("mode"))
        TestFolder::setMode(path, 0600);
    else
        QVERIFY(QFile::remove(path));

    f.platform.messageAnswers.enqueue(answer);
    trigger(f, "mnuFileSave");
    QCOMPARE(f.platform.messages.size(), question.isEmpty() ? 0 : 1);
    if (!question.isEmpty()) {
        QCOMPARE(f.platform.messages[0].text, question);
        QCOMPARE(f.platform.messages[0].buttons, MessageButtons::YesNo);
        QCOMPARE(f.platform.messages[0].defaultButton, MessageAnswer::No);
    }
    QCOMPARE(QFile::exists(path), !onDisk.isNull());
    if (!onDisk.isNull())
        QCOMPARE(TestFolder::contentOf(path), onDisk);
    QCOMPARE(f.window->isWindowModified(), onDisk.isNull());
}

void tst_documentSafety::cutDocumentWarnsBeforeReplacingItsSource()
{
    MainWindowFixture f;
    TestFolder files;
    // 20 000 characters: 81% shown, 19% would be lost.
    const QByteArray original = QByteArray("x").repeated(20000);
    const QString path = files.file(QStringLiteral("big.txt"), original);
    openFile(f, path);

    answerDialog(f, path);
    f.platform.messageAnswers.enqueue(MessageAnswer::No);
    trigger(f, "mnuFileSave");

    QCOMPARE(f.platform.messages.size(), 2); // the size message, then the warning
    const FakePlatform::Message& warning = f.platform.messages[1];
    QCOMPARE(warning.text, QStringLiteral("\"big.txt\" は一部しか読み込んでいません。上書きすると、"
                                          "ファイルの残り 19％が失われます。上書きしますか？"));
    QCOMPARE(warning.icon, MessageIcon::Exclamation);
    QCOMPARE(warning.defaultButton, MessageAnswer::No);
    QCOMPARE(TestFolder::contentOf(path), original);

    // Saved elsewhere the cut text asks nothing of the kind.
    answerDialog(f, files.path(QStringLiteral("part.txt")));
    trigger(f, "mnuFileSaveas");
    QCOMPARE(f.platform.messages.size(), 2);
    QCOMPARE(TestFolder::contentOf(files.path(QStringLiteral("part.txt"))).size(), 16383);
}

void tst_documentSafety::unicodeFilesOpenAndSaveInTheirEncoding_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QByteArray>("saved"); // after typing "𠮷" at the end
    QTest::newRow("UTF-8") << QByteArray::fromHex("E38182410A42")
                           << QStringLiteral("Quorvin － u.txt (UTF-8)")
                           << QByteArray::fromHex("E38182410A42F0A0AEB7");
    QTest::newRow("UTF-8 BOM") << QByteArray::fromHex("EFBBBF410D0A42")
                               << QStringLiteral("Quorvin － u.txt (UTF-8 BOM付き)")
                               << QByteArray::fromHex("EFBBBF410D0A42F0A0AEB7");
    QTest::newRow("UTF-16 LE") << QByteArray::fromHex("FFFE42300A004100")
                               << QStringLiteral("Quorvin － u.txt (UTF-16 LE)")
                               << QByteArray::fromHex("FFFE42300A00410042D8B7DF");
    QTest::newRow("UTF-16 BE") << QByteArray::fromHex("FEFF3042000D000A0041")
                               << QStringLiteral("Quorvin － u.txt (UTF-16 BE)")
                               << QByteArray::fromHex("FEFF3042000D000A0041D842DFB7");
}

void tst_documentSafety::unicodeFilesOpenAndSaveInTheirEncoding()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, title);
    QFETCH(QByteArray, saved);
    MainWindowFixture f;
    TestFolder files;
    const QString path = files.file(QStringLiteral("u.txt"), bytes);
    openFile(f, path);
    QCOMPARE(shownTitle(f.window.get()), title);
    QVERIFY(f.textBox()->text().startsWith(QStringLiteral("あ")) ||
            f.textBox()->text().startsWith(QStringLiteral("A")));

    typeAtEnd(f, QStringLiteral("𠮷"));
    trigger(f, "mnuFileSave");
    QVERIFY(f.platform.messages.isEmpty());
    QCOMPARE(TestFolder::contentOf(path), saved);
}

void tst_documentSafety::reopenInAChosenEncoding()
{
    MainWindowFixture f;
    TestFolder files;
    // "÷" in UTF-8 is also "ﾃｷ" in code page 932: it opens as UTF-8, and
    // can be reopened as code page 932.
    const QString path = files.file(QStringLiteral("a.txt"), QByteArray::fromHex("C3B7"));
    openFile(f, path);
    QCOMPARE(f.textBox()->text(), QStringLiteral("÷"));
    QCOMPARE(shownTitle(f.window.get()), QStringLiteral("Quorvin － a.txt (UTF-8)"));

    trigger(f, "mnuFileReopenSjis");
    QCOMPARE(f.textBox()->text(), QStringLiteral("ﾃｷ"));
    QCOMPARE(shownTitle(f.window.get()), QStringLiteral("Quorvin － a.txt"));
    // The status strip shows the code page 932 code of the character.
    selectRange(f.textBox(), 2, 2);
    f.window->UpdateStatus();
    QCOMPARE(f.caption(2), QStringLiteral(" Shift-JIS:0xB7 "));

    trigger(f, "mnuFileReopenUtf8");
    QCOMPARE(f.textBox()->text(), QStringLiteral("÷"));

    // With unsaved changes reopening asks first; キャンセル keeps the text.
    f.textBox()->moveCursor(QTextCursor::Start);
    typeText(f.textBox(), QStringLiteral("あ"));
    f.platform.messageAnswers.enqueue(MessageAnswer::Cancel);
    trigger(f, "mnuFileReopenSjis");
    QCOMPARE(f.platform.messages.last().text, SaveChanges);
    QCOMPARE(f.textBox()->text(), QStringLiteral("あ÷"));
    // The status strip still shows code page 932 codes in a UTF-8 document.
    selectRange(f.textBox(), 1, 1);
    f.window->UpdateStatus();
    QCOMPARE(f.caption(2), QStringLiteral(" Shift-JIS:0x82A0 "));
}

// The reopen submenu marks the encoding the document's bytes are in: after
// an open, a reopen, a save in another encoding and New.
void tst_documentSafety::reopenMenuMarksTheEncodingInUse()
{
    MainWindowFixture f;
    TestFolder files;
    const QStringList entries = {
        QStringLiteral("mnuFileReopenSjis"),      QStringLiteral("mnuFileReopenEucjp"),
        QStringLiteral("mnuFileReopenIso2022jp"), QStringLiteral("mnuFileReopenUtf8"),
        QStringLiteral("mnuFileReopenUtf16le"),   QStringLiteral("mnuFileReopenUtf16be")};
    // The entries marked, by the end of their names.
    const auto marked = [&] {
        QStringList names;
        for (const QString& name : entries) {
            auto* action = f.window->findChild<QAction*>(name);
            if (!action)
                return QStringList{QStringLiteral("no ") + name};
            if (action->isCheckable() && action->isChecked())
                names.append(name.sliced(13));
        }
        return names;
    };
    QCOMPARE(marked(), QStringList{QStringLiteral("Sjis")});

    // 日本語のテキストです。 in EUC-JP.
    const QString path =
        files.file(QStringLiteral("a.txt"),
                   QByteArray::fromHex("C6FCCBDCB8ECA4CEA5C6A5ADA5B9A5C8A4C7A4B9A1A3 0D0A"));
    openFile(f, path);
    QCOMPARE(shownTitle(f.window.get()), QStringLiteral("Quorvin － a.txt (EUC-JP)"));
    QCOMPARE(f.textBox()->text(), QStringLiteral("日本語のテキストです。\n"));
    QCOMPARE(marked(), QStringList{QStringLiteral("Eucjp")});

    trigger(f, "mnuFileReopenSjis");
    QCOMPARE(marked(), QStringList{QStringLiteral("Sjis")});
    trigger(f, "mnuFileReopenEucjp");
    QCOMPARE(marked(), QStringList{QStringLiteral("Eucjp")});
    // Reopening the encoding in use reads the file again and keeps the mark.
    trigger(f, "mnuFileReopenEucjp");
    QCOMPARE(marked(), QStringList{QStringLiteral("Eucjp")});

    // A reopen declined at the question leaves the mark where it was.
    typeText(f.textBox(), QStringLiteral("x"));
    f.platform.messageAnswers.enqueue(MessageAnswer::Cancel);
    trigger(f, "mnuFileReopenUtf16le");
    QCOMPARE(f.platform.messages.last().text, SaveChanges);
    QCOMPARE(marked(), QStringList{QStringLiteral("Eucjp")});

    // Choosing the save encoding moves no reopen mark; saving in it does.
    trigger(f, "mnuFileEncodingIso2022jp");
    QCOMPARE(marked(), QStringList{QStringLiteral("Eucjp")});
    trigger(f, "mnuFileSave");
    QCOMPARE(f.platform.messages.size(), 1);
    QCOMPARE(TestFolder::contentOf(path), QByteArray("x\x1B$BF|K\\8l$N%F%-%9%H$G$9!#\x1B(B\r\n"));
    QCOMPARE(marked(), QStringList{QStringLiteral("Iso2022jp")});
    QCOMPARE(shownTitle(f.window.get()), QStringLiteral("Quorvin － a.txt (ISO-2022-JP)"));

    // UTF-8 with its mark is marked as UTF-8.
    trigger(f, "mnuFileEncodingUtf8bom");
    trigger(f, "mnuFileSave");
    QCOMPARE(marked(), QStringList{QStringLiteral("Utf8")});

    trigger(f, "mnuFileNew");
    QCOMPARE(marked(), QStringList{QStringLiteral("Sjis")});
}

void tst_documentSafety::saveEncodingIsChosenFromTheMenu()
{
    MainWindowFixture f;
    TestFolder files;
    auto* sjis = f.window->findChild<QAction*>(QStringLiteral("mnuFileEncodingSjis"));
    QVERIFY(sjis->isChecked());
    QVERIFY(!f.window->findChild<QAction*>(QStringLiteral("mnuFileReopenUtf8"))->isEnabled());
    typeText(f.textBox(), QStringLiteral("𠮷"));

    trigger(f, "mnuFileEncodingUtf8bom");
    QCOMPARE(shownTitle(f.window.get()), QStringLiteral("Quorvin (UTF-8 BOM付き)*"));
    answerDialog(f, files.path(QStringLiteral("a.txt")));
    trigger(f, "mnuFileSave");
    QVERIFY(f.platform.messages.isEmpty());
    QCOMPARE(TestFolder::contentOf(files.path(QStringLiteral("a.txt"))),
             QByteArray::fromHex("EFBBBFF0A0AEB7"));

    // Back to Shift-JIS: the document is to be written again, and the
    // character it lacks is asked about.
    trigger(f, "mnuFileEncodingSjis");
    QVERIFY(f.window->isWindowModified());
    trigger(f, "mnuFileSave");
    QCOMPARE(f.platform.messages.size(), 1);
    QVERIFY(f.platform.messages[0].text.contains(QStringLiteral("U+20BB7")));
    QCOMPARE(TestFolder::contentOf(files.path(QStringLiteral("a.txt"))),
             QByteArray::fromHex("EFBBBFF0A0AEB7"));
}

// A changed line that holds bytes which did not decode: the question
// speaks of those bytes, not of a character U+FFFD the user never typed,
// and does not offer UTF-8, which would not keep them either.
void tst_documentSafety::bytesThatDidNotDecodeAreNamedAsBytes()
{
    MainWindowFixture f;
    TestFolder files;
    const QByteArray original = QByteArray("first\r\nx") + char(0xA0);
    const QString path = files.file(QStringLiteral("a.txt"), original);
    openFile(f, path);
    typeAtEnd(f, QStringLiteral("y"));

    f.platform.messageAnswers.enqueue(MessageAnswer::No);
    trigger(f, "mnuFileSave");
    QCOMPARE(f.platform.messages.size(), 1);
    QCOMPARE(f.platform.messages[0].text,
             QStringLiteral("\"a.txt\" を Shift-JIS で保存すると、読み込めなかったバイト 1 か所は、"
                            "元のバイトではなく \"?\" として保存されます。\n"
                            "読み込めなかったバイト (2行目)\nこのまま保存しますか？"));
    QCOMPARE(TestFolder::contentOf(path), original);
}

QTEST_MAIN(tst_documentSafety)
#include "tst_documentSafety.moc"
