// Text documents through the main window: New, Open, Save, Save As, a
// dropped file and the file named on the command line, with the dialogs
// and questions answered by a script.
#include "editor/KanjiTextBox.h"
#include "main/DocumentController.h"
#include "main/fomMain.h"
#include "settings/SettingsRecord.h"
#include "support/ChildProcess.h"
#include "support/TestFolder.h"
#include "support/documentHelpers.h"

#include <QAction>
#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QTest>
#include <QUrl>

namespace {

// Builds the expected editor text; textLimit uses it to make `count` copies of one character,
// capped at the editor's limit.
QString repeated(const QString& piece, int count)
{
    return piece.repeated(count);
}

} // namespace

// Each slot builds its own main-window fixture and temporary folder, so no document, settings or
// queued answer carries from one test to the next; dialog and message answers are queued before
// the action that takes them.
class tst_documents : public QObject {
    Q_OBJECT

private slots:
    void saveOnANewDocumentRunsSaveAs();
    void saveAsAppendsTxt_data();
    void saveAsAppendsTxt();
    void saveAsAsksBeforeOverwriting();
    void saveOntoTheOwnFileNeverAsks();
    void newDocumentIsProposedBesideTheLastSavedFile();
    void emptyDocumentSavesAsNoBytes();
    void textLimit_data();
    void textLimit();
    void saveOfACutDocumentAsksForTheName();
    void filesComeBackByteForByte_data();
    void filesComeBackByteForByte();
    void editedFileKeepsItsLineEnds();
    void readOnlyFileIsRefusedAndKept();
    void readOnlyFolderIsWrittenInPlace();
    void unreadableFileKeepsTheEditor();
    void cancelledDialogsChangeNothing();
    void dropLoadsTheFirstFileOnly();
    void commandLineOpensTheFile();
    void commandLineNamingNothingLeavesTheEditorEmpty();
};

// A document with no path makes Save fall through to Save As: exactly one Save-mode request with
// the untitled name proposed, and the typed "memo" is written as memo.txt. Title, controller path
// and the record's FileName all name the new file afterwards.
void tst_documents::saveOnANewDocumentRunsSaveAs()
{
    MainWindowFixture f;
    TestFolder files;
    typeText(f.textBox(), QStringLiteral("あA"));
    answerDialog(f, files.path(QStringLiteral("memo")));

    trigger(f, "mnuFileSave");

    QCOMPARE(f.platform.fileDialogRequests.size(), 1);
    const FileDialogRequest& request = f.platform.fileDialogRequests.constFirst();
    QCOMPARE(request.mode, FileDialogRequest::Mode::Save);
    QCOMPARE(request.title, QStringLiteral("出力ﾌｧｲﾙの選択"));
    QCOMPARE(request.initialName, QStringLiteral("無題"));
    // Two typed characters come back as three bytes, so the file is written neither as UTF-8 nor
    // as UTF-16.
    QCOMPARE(TestFolder::contentOf(files.path(QStringLiteral("memo.txt"))),
             QByteArray::fromHex("82A041"));
    QCOMPARE(shownTitle(f.window.get()), QStringLiteral("Quorvin － memo.txt"));
    QCOMPARE(f.window->documents().path(), files.path(QStringLiteral("memo.txt")));
    QCOMPARE(f.settings.FileName, files.path(QStringLiteral("memo.txt")));
}

// The rows pin the suffix rule: ".txt" is added unless the name already ends in it, whatever its
// case, and any other extension is kept with ".txt" after it, so a.csv becomes a.csv.txt.
void tst_documents::saveAsAppendsTxt_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("saved");
    QTest::newRow("memo") << QStringLiteral("memo") << QStringLiteral("memo.txt");
    QTest::newRow("A.TXT kept") << QStringLiteral("A.TXT") << QStringLiteral("A.TXT");
    QTest::newRow("a.csv") << QStringLiteral("a.csv") << QStringLiteral("a.csv.txt");
}

void tst_documents::saveAsAppendsTxt()
{
    QFETCH(QString, typed);
    QFETCH(QString, saved);
    MainWindowFixture f;
    TestFolder files;
    answerDialog(f, files.path(typed));
    trigger(f, "mnuFileSaveas");
    // A listing of exactly one name also shows that no file was made under the typed name without
    // the suffix.
    QCOMPARE(files.entries(), QStringList{saved});
}

void tst_documents::saveAsAsksBeforeOverwriting()
{
    MainWindowFixture f;
    TestFolder files;
    const QString existing = files.file(QStringLiteral("a.txt"), QByteArray("old"));
    typeText(f.textBox(), QStringLiteral("new"));

    answerDialog(f, existing);
    // The first message box takes the first queued answer; No here refuses the overwrite.
    f.platform.messageAnswers.enqueue(MessageAnswer::No);
    trigger(f, "mnuFileSaveas");

    QCOMPARE(f.platform.messages.size(), 1);
    const FakePlatform::Message& question = f.platform.messages.constFirst();
    QCOMPARE(question.text, QStringLiteral("\"a.txt\" はすでに存在します。上書きしますか？"));
    QCOMPARE(question.buttons, MessageButtons::YesNo);
    QCOMPARE(question.icon, MessageIcon::Information);
    // No is the default, so pressing Enter at the question keeps the existing file.
    QCOMPARE(question.defaultButton, MessageAnswer::No);
    QCOMPARE(TestFolder::contentOf(existing), QByteArray("old"));
    QCOMPARE(f.settings.FileName, QString());
    // Nothing was written, so the document keeps its old name (none).
    QCOMPARE(shownTitle(f.window.get()), QStringLiteral("Quorvin*"));
    QCOMPARE(f.window->documents().path(), QString());

    // The first round used up its dialog answer, so a new one is queued before the second Save As,
    // this time confirmed with Yes.
    answerDialog(f, existing);
    f.platform.messageAnswers.enqueue(MessageAnswer::Yes);
    trigger(f, "mnuFileSaveas");
    QCOMPARE(TestFolder::contentOf(existing), QByteArray("new"));
}

// Saving over the document's own path writes in place, with no dialog and no overwrite question.
void tst_documents::saveOntoTheOwnFileNeverAsks()
{
    MainWindowFixture f;
    TestFolder files;
    const QString path = files.file(QStringLiteral("a.txt"), QByteArray("abc"));
    openFile(f, path);
    // The cursor sits at the start after opening, so "d" lands before "abc" and the file becomes
    // "dabc".
    typeText(f.textBox(), QStringLiteral("d"));

    trigger(f, "mnuFileSave");

    QVERIFY(f.platform.messages.isEmpty());
    QCOMPARE(f.platform.fileDialogRequests.size(), 1); // the Open only
    QCOMPARE(TestFolder::contentOf(path), QByteArray("dabc"));
}

// New clears the path and title, yet the next Save As still starts in the folder of the last saved
// file, with the untitled name and filter index 1.
void tst_documents::newDocumentIsProposedBesideTheLastSavedFile()
{
    MainWindowFixture f;
    TestFolder files;
    answerDialog(f, files.path(QStringLiteral("a.txt")));
    trigger(f, "mnuFileSaveas");
    trigger(f, "mnuFileNew");
    QCOMPARE(shownTitle(f.window.get()), QStringLiteral("Quorvin"));
    QCOMPARE(f.window->documents().path(), QString());

    trigger(f, "mnuFileSaveas"); // cancelled: no answer queued

    const FileDialogRequest& request = f.platform.fileDialogRequests.last();
    QCOMPARE(request.initialFolder, files.root());
    QCOMPARE(request.initialName, QStringLiteral("無題"));
    QCOMPARE(request.filterIndex, 1);
}

// An emptied editor truncates the file to zero bytes; Save writes neither the old text nor a line
// end.
void tst_documents::emptyDocumentSavesAsNoBytes()
{
    MainWindowFixture f;
    TestFolder files;
    const QString path = files.file(QStringLiteral("a.txt"), QByteArray("old text"));
    openFile(f, path);
    f.textBox()->clear();
    trigger(f, "mnuFileSave");
    QCOMPARE(TestFolder::contentOf(path), QByteArray());
}

// 16383 characters load whole and bring no message; from 16384 on, the text is cut and a message
// gives the share shown, 99 for 16384 and 50 for 32767.
void tst_documents::textLimit_data()
{
    QTest::addColumn<int>("characters");
    QTest::addColumn<QString>("message"); // empty: none
    QTest::newRow("16 383 load whole") << 16383 << QString();
    QTest::newRow("16 384") << 16384 << QStringLiteral("ｻｲｽﾞが大きいので 99％しか表示できません");
    QTest::newRow("32 767") << 32767 << QStringLiteral("ｻｲｽﾞが大きいので 50％しか表示できません");
}

void tst_documents::textLimit()
{
    QFETCH(int, characters);
    QFETCH(QString, message);
    MainWindowFixture f;
    TestFolder files;
    // Two-byte characters: the limit counts characters, not bytes.
    const QString path =
        files.file(QStringLiteral("big.txt"), QByteArray::fromHex("82A0").repeated(characters));

    openFile(f, path);

    // Whatever the file's length, the editor keeps only its first 16383 characters; qMin yields
    // the full count for the row below the limit.
    QCOMPARE(f.textBox()->text(), repeated(QStringLiteral("あ"), qMin(characters, 16383)));
    if (message.isEmpty()) {
        QVERIFY(f.platform.messages.isEmpty());
    } else {
        QCOMPARE(f.platform.messages.size(), 1);
        QCOMPARE(f.platform.messages[0].text, message);
        // Critical with only OK: the cut is reported, not asked about, and the title still names
        // the file.
        QCOMPARE(f.platform.messages[0].icon, MessageIcon::Critical);
        QCOMPARE(f.platform.messages[0].buttons, MessageButtons::Ok);
    }
    QCOMPARE(shownTitle(f.window.get()), QStringLiteral("Quorvin － big.txt"));
}

// 20000 one-byte characters exceed the 16383-character limit, so the opened text is a cut copy of
// the file.
void tst_documents::saveOfACutDocumentAsksForTheName()
{
    MainWindowFixture f;
    TestFolder files;
    const QByteArray original = QByteArray("x").repeated(20000);
    const QString path = files.file(QStringLiteral("big.txt"), original);
    openFile(f, path);

    // Save does not quietly write the cut text over the whole file: it asks
    // for the name, and then whether to overwrite, No preselected.
    answerDialog(f, path);
    trigger(f, "mnuFileSave");
    // No answer is queued for the overwrite question, whose default is No, so the file keeps all
    // 20000 bytes.
    QCOMPARE(f.platform.fileDialogRequests.last().mode, FileDialogRequest::Mode::Save);
    QCOMPARE(f.platform.messages.last().defaultButton, MessageAnswer::No);
    QCOMPARE(TestFolder::contentOf(path), original);
}

// Each row must survive open and Save As unchanged: both line-end styles, tabs and a NUL, and byte
// runs that the row names call no character, so loading may neither normalise line ends nor drop
// bytes.
void tst_documents::filesComeBackByteForByte_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("CR LF") << QByteArray("line 1\r\nline 2\r\n");
    QTest::newRow("LF") << QByteArray("line 1\nline 2\n");
    QTest::newRow("half-width katakana") << QByteArray::fromHex("B1B2B30D0AB4");
    QTest::newRow("row 13 symbols") << QByteArray::fromHex("874087418754879F");
    QTest::newRow("user-defined") << QByteArray::fromHex("F040F9FC0D0A");
    QTest::newRow("bytes that form no character") << QByteArray::fromHex("41828081FF0A85400A");
    QTest::newRow("tabs and NUL") << QByteArray::fromHex("0941000942");
}

void tst_documents::filesComeBackByteForByte()
{
    QFETCH(QByteArray, bytes);
    MainWindowFixture f;
    TestFolder files;
    const QString path = files.file(QStringLiteral("a.txt"), bytes);
    openFile(f, path);
    const QString copy = files.path(QStringLiteral("copy.txt"));
    answerDialog(f, copy);
    trigger(f, "mnuFileSaveas");
    // Comparing the copy with the original bytes catches a change made either on load or on save.
    QCOMPARE(TestFolder::contentOf(copy), bytes);
}

// Text typed after LF-only lines is saved with those LF ends kept; Save does not turn them into CR
// LF.
void tst_documents::editedFileKeepsItsLineEnds()
{
    MainWindowFixture f;
    TestFolder files;
    const QString path = files.file(QStringLiteral("a.txt"), QByteArray("a\nb\n"));
    openFile(f, path);
    f.textBox()->moveCursor(QTextCursor::End);
    typeText(f.textBox(), QStringLiteral("あ"));
    trigger(f, "mnuFileSave");
    QCOMPARE(TestFolder::contentOf(path), QByteArray("a\nb\n\x82\xa0"));
}

// Mode 0444 lets the file open but makes Save fail: one exclamation message names the file, its
// bytes stay, the editor keeps the edit, and the record's FileName stays empty.
void tst_documents::readOnlyFileIsRefusedAndKept()
{
    MainWindowFixture f;
    TestFolder files;
    const QString path = files.file(QStringLiteral("a.txt"), QByteArray("keep"), 0444);
    openFile(f, path);
    f.textBox()->setPlainText(QStringLiteral("changed"));

    trigger(f, "mnuFileSave");

    QCOMPARE(f.platform.messages.size(), 1);
    QCOMPARE(f.platform.messages[0].text, QStringLiteral("\"a.txt\" の書きこみに失敗しました。"));
    QCOMPARE(f.platform.messages[0].icon, MessageIcon::Exclamation);
    QCOMPARE(TestFolder::contentOf(path), QByteArray("keep"));
    QCOMPARE(f.textBox()->text(), QStringLiteral("changed"));
    QCOMPARE(f.settings.FileName, QString());
}

// The folder is made 0555 only after the open, so only the save runs under it. A save that needed
// a new entry in the folder would fail here, so no message, one entry and the kept mode 0666 show
// the existing file was rewritten itself.
void tst_documents::readOnlyFolderIsWrittenInPlace()
{
    MainWindowFixture f;
    TestFolder files;
    const QString path = files.file(QStringLiteral("a.txt"), QByteArray("keep\r\nthis"), 0666);
    openFile(f, path);
    f.textBox()->moveCursor(QTextCursor::End);
    typeText(f.textBox(), QStringLiteral("!"));
    TestFolder::setMode(files.root(), 0555);

    // As a user whom the folder's permission bits stop from making a new
    // file beside the old one, but who may write the file itself.
    const int messages = RunInChild(ChildConditions::asNobody(), [&f] {
        f.window->findChild<QAction*>(QStringLiteral("mnuFileSave"))->trigger();
        return static_cast<int>(f.platform.messages.size());
    });
    // Restoring 0777 lets the parent list the folder and lets its files be removed again, which
    // 0555 forbids.
    TestFolder::setMode(files.root(), 0777);

    QCOMPARE(messages, 0);
    QCOMPARE(TestFolder::contentOf(path), QByteArray("keep\r\nthis!"));
    QCOMPARE(files.entries(), QStringList{QStringLiteral("a.txt")});
    QCOMPARE(TestFolder::modeOf(path), mode_t(0666));
}

void tst_documents::unreadableFileKeepsTheEditor()
{
    MainWindowFixture f;
    TestFolder files;
    const QString first = files.file(QStringLiteral("first.txt"), QByteArray("first"));
    openFile(f, first);
    // Mode 0000 is set from the parent; the read is tried in a child running as an unprivileged
    // user, since a privileged process can read such a file.
    const QString locked = files.file(QStringLiteral("locked.txt"), QByteArray("secret"), 0000);

    // Every check inside the child is folded into its return value: 100 if text, path or title
    // changed, 101 if the message is wrong, 1 if all held; the parent compares that with 1.
    const int messages = RunInChild(ChildConditions::asNobody(), [&f, &locked, &first] {
        openFile(f, locked);
        const bool kept = f.textBox()->text() == QStringLiteral("first") &&
                          f.window->documents().path() == first &&
                          shownTitle(f.window.get()) == QStringLiteral("Quorvin － first.txt");
        if (!kept)
            return 100;
        if (f.platform.messages.size() != 1 ||
            f.platform.messages[0].text !=
                QStringLiteral("\"locked.txt\" の読み込みに失敗しました。") ||
            f.platform.messages[0].icon != MessageIcon::Exclamation)
            return 101;
        return 1;
    });
    QCOMPARE(messages, 1);

    // A folder where a file is expected cannot be read either, for anyone.
    openFile(f, files.root());
    QCOMPARE(f.textBox()->text(), QStringLiteral("first"));
    QCOMPARE(f.window->documents().path(), first);
}

// With no answer queued, both dialogs are cancelled and the document stays as it was. Request 0 is
// the initial openFile, so request 1 is the cancelled Open and request 2 the cancelled Save As.
void tst_documents::cancelledDialogsChangeNothing()
{
    MainWindowFixture f;
    TestFolder files;
    const QString path = files.file(QStringLiteral("a.csv"), QByteArray("text"));
    openFile(f, path);

    trigger(f, "mnuFileOpen");
    trigger(f, "mnuFileSaveas");

    QCOMPARE(f.textBox()->text(), QStringLiteral("text"));
    QCOMPARE(f.window->documents().path(), path);
    QCOMPARE(shownTitle(f.window.get()), QStringLiteral("Quorvin － a.csv"));
    // Both dialogs started in the document's folder with "all files" first.
    const FileDialogRequest& open = f.platform.fileDialogRequests[1];
    QCOMPARE(open.title, QStringLiteral("入力ﾌｧｲﾙの選択"));
    QCOMPARE(open.initialFolder, files.root());
    QCOMPARE(open.initialName, QStringLiteral("a.csv"));
    QCOMPARE(open.filterIndex, 2);
    // The Open request also demands that the chosen file exist.
    QVERIFY(open.fileMustExist);
    QCOMPARE(f.platform.fileDialogRequests[2].filterIndex, 2);
}

// Only dropped file URLs are handled: plain text is not inserted, and of three files only the
// first loads and becomes the document.
void tst_documents::dropLoadsTheFirstFileOnly()
{
    MainWindowFixture f;
    f.window->show();
    TestFolder files;
    const QString first = files.file(QStringLiteral("1.txt"), QByteArray("one"));
    const QString second = files.file(QStringLiteral("2.txt"), QByteArray("two"));
    const QString third = files.file(QStringLiteral("3.txt"), QByteArray("three"));

    QMimeData plain;
    plain.setText(QStringLiteral("dropped text"));
    dropOn(f.textBox()->viewport(), &plain);
    QCOMPARE(f.textBox()->text(), QString());

    QMimeData list;
    list.setUrls(
        {QUrl::fromLocalFile(first), QUrl::fromLocalFile(second), QUrl::fromLocalFile(third)});
    // Three URLs in one drop; the second and third files are neither loaded nor appended.
    dropOn(f.textBox()->viewport(), &list);
    QCOMPARE(f.textBox()->text(), QStringLiteral("one"));
    QCOMPARE(f.window->documents().path(), first);
    QCOMPARE(shownTitle(f.window.get()), QStringLiteral("Quorvin － 1.txt"));
}

// The whole arguments string is taken as one path; the space in "my notes.txt" shows it is not
// split at spaces.
void tst_documents::commandLineOpensTheFile()
{
    TestFolder files;
    const QString path = files.file(QStringLiteral("my notes.txt"), QByteArray::fromHex("82A0"));
    QTemporaryDir folder;
    FakePlatform platform;
    platform.folder = folder.path();
    platform.arguments = path;
    SettingsRecord settings;
    const std::unique_ptr<fomMain> started = startMainWindow(platform, settings);
    fomMain& window = *started;

    QCOMPARE(window.visibleTextBox()->text(), QStringLiteral("あ"));
    QCOMPARE(window.documents().path(), path);
    QCOMPARE(shownTitle(&window), QStringLiteral("Quorvin － my notes.txt"));
}

// A missing file, a folder and a string of quote and wildcard characters each leave the editor
// empty and unnamed, with no message shown.
void tst_documents::commandLineNamingNothingLeavesTheEditorEmpty()
{
    TestFolder files;
    for (const QString& argument :
         {files.path(QStringLiteral("missing.txt")), files.root(), QStringLiteral("\"*?.txt")}) {
        // Each argument gets its own platform, settings and window, so one start cannot leave a
        // path behind for the next.
        QTemporaryDir folder;
        FakePlatform platform;
        platform.folder = folder.path();
        platform.arguments = argument;
        SettingsRecord settings;
        const std::unique_ptr<fomMain> started = startMainWindow(platform, settings);
        fomMain& window = *started;
        QCOMPARE(window.visibleTextBox()->text(), QString());
        QCOMPARE(window.documents().path(), QString());
        QCOMPARE(shownTitle(&window), QStringLiteral("Quorvin"));
        QVERIFY(platform.messages.isEmpty());
    }
}

QTEST_MAIN(tst_documents)
#include "tst_documents.moc"
