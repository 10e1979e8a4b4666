// The File menu's work without a main window: a controller over an
// editor of its own, its dialogs and questions answered by the scripted
// platform. Its modified state is the editor's text's.
#include "editor/Editor.h"
#include "main/DocumentController.h"
#include "settings/SettingsRecord.h"
#include "support/FakePlatform.h"
#include "support/TestFolder.h"
#include "support/settingsFixtures.h"
#include "system/systemFile.h"
#include "system/systemPath.h"

#include <QDir>

#include <QSignalSpy>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QWidget>

namespace {

// A controller over an editor of its own, as the main window has one.
struct Fixture {
    Fixture() { settings = defaultSettings(); }

    // Types at the end of the text, as one keystroke each.
    void type(const QString& typed)
    {
        for (const QChar c : typed) {
            QTextCursor cursor(&text);
            cursor.movePosition(QTextCursor::End);
            cursor.insertText(QString(c));
        }
    }

    // ファイルを開く, the dialog answering with the path.
    void open(const QString& path)
    {
        platform.fileDialogAnswers.enqueue({path, 1});
        documents.open();
    }

    QWidget window;
    FakePlatform platform;
    SettingsRecord settings;
    Editor editor{platform, &window};
    QTextDocument& text = editor.text();
    DocumentController documents{platform, settings, editor, &window};
};

} // namespace

class tst_DocumentController : public QObject {
    Q_OBJECT

private slots:
    void undoingBackToTheFileLeavesNothingUnsaved();
    void typingAfterASaveIsAnUndoStepOfItsOwn();
    void choosingAnEncodingIsAChange();
    void openingAsksAboutUnsavedTextFirst();
    void eachOperationTellsOnceWhatTheEditorShows_data();
    void eachOperationTellsOnceWhatTheEditorShows();
    void aRelativePathIsTakenFromTheWorkingFolder_data();
    void aRelativePathIsTakenFromTheWorkingFolder();
    void aNameThatIsNotUtf8OpensAndSaves();
};

void tst_DocumentController::undoingBackToTheFileLeavesNothingUnsaved()
{
    TestFolder files;
    const QString path = files.file(QStringLiteral("a.txt"), QByteArray("abc"));
    Fixture f;
    f.open(path);
    QCOMPARE(f.text.toPlainText(), QStringLiteral("abc"));
    QVERIFY(!f.documents.isModified());

    f.type(QStringLiteral("d"));
    QVERIFY(f.documents.isModified());
    f.text.undo();
    QCOMPARE(f.text.toPlainText(), QStringLiteral("abc"));
    QVERIFY(!f.documents.isModified());

    // Nothing to lose: New asks nothing.
    f.documents.newDocument();
    QVERIFY(f.platform.messages.isEmpty());
    QCOMPARE(f.text.toPlainText(), QString());
    QCOMPARE(f.documents.path(), QString());
}

void tst_DocumentController::typingAfterASaveIsAnUndoStepOfItsOwn()
{
    TestFolder files;
    const QString path = files.path(QStringLiteral("b.txt"));
    Fixture f;
    f.type(QStringLiteral("ab"));
    f.platform.fileDialogAnswers.enqueue({path, 1});
    QVERIFY(f.documents.save()); // a new document: Save runs Save As
    QCOMPARE(TestFolder::contentOf(path), QByteArray("ab"));
    QVERIFY(!f.documents.isModified());

    f.type(QStringLiteral("cd"));
    f.text.undo();
    QCOMPARE(f.text.toPlainText(), QStringLiteral("ab"));
    QVERIFY(!f.documents.isModified());
    // Undoing past the save changes the text the file holds.
    f.text.undo();
    QCOMPARE(f.text.toPlainText(), QString());
    QVERIFY(f.documents.isModified());
}

void tst_DocumentController::choosingAnEncodingIsAChange()
{
    TestFolder files;
    const QString path = files.file(QStringLiteral("c.txt"), QByteArray("abc"));
    Fixture f;
    f.open(path);
    QSignalSpy changed(&f.documents, &DocumentController::documentChanged);

    f.documents.chooseEncoding(textEncoding::Encoding::Utf8Bom);
    QCOMPARE(changed.size(), 1);
    QVERIFY(f.documents.isModified());
    QCOMPARE(f.documents.title(), QStringLiteral("Quorvin － c.txt (UTF-8 BOM付き)"));

    QVERIFY(f.documents.save());
    QCOMPARE(TestFolder::contentOf(path), QByteArray("\xEF\xBB\xBF"
                                                     "abc"));
    QVERIFY(!f.documents.isModified());
}

void tst_DocumentController::openingAsksAboutUnsavedTextFirst()
{
    TestFolder files;
    const QString first = files.file(QStringLiteral("first.txt"), QByteArray("1"));
    const QString second = files.file(QStringLiteral("second.txt"), QByteArray("2"));
    Fixture f;
    f.open(first);
    f.type(QStringLiteral("x"));

    // キャンセル: no dialog, nothing changes.
    f.platform.messageAnswers.enqueue(MessageAnswer::Cancel);
    f.documents.open();
    QCOMPARE(f.platform.messages.size(), 1);
    QCOMPARE(f.platform.messages[0].text, QStringLiteral("\"first.txt\" への変更を保存しますか？"));
    QCOMPARE(f.platform.fileDialogRequests.size(), 1);
    QCOMPARE(f.text.toPlainText(), QStringLiteral("1x"));

    // いいえ: the other file replaces the text, the first file stays as it was.
    f.platform.messageAnswers.enqueue(MessageAnswer::No);
    f.open(second);
    QCOMPARE(f.text.toPlainText(), QStringLiteral("2"));
    QCOMPARE(f.documents.path(), second);
    QCOMPARE(TestFolder::contentOf(first), QByteArray("1"));
    QVERIFY(!f.documents.isModified());
}

// documentChanged comes once per operation, when the editor already shows
// what the operation left: the title, the encoding menu and the character
// table read the document and the text as they are then.
void tst_DocumentController::eachOperationTellsOnceWhatTheEditorShows_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QStringList>("told"); // the text and title at each documentChanged

    const QString opened = QStringLiteral("abc | Quorvin － a.txt");
    QTest::newRow("open") << "open" << QStringList{opened};
    QTest::newRow("open cancelled") << "open cancelled" << QStringList{};
    QTest::newRow("drop") << "drop" << QStringList{opened};
    QTest::newRow("at start") << "at start" << QStringList{opened};
    QTest::newRow("at start, no file")
        << "at start, no file" << QStringList{QStringLiteral(" | Quorvin")};
    QTest::newRow("new") << "new" << QStringList{QStringLiteral(" | Quorvin")};
    QTest::newRow("reopen in EUC-JP")
        << "reopen" << QStringList{QStringLiteral("abc | Quorvin － a.txt (EUC-JP)")};
    QTest::newRow("save as") << "save as" << QStringList{QStringLiteral("abcd | Quorvin － b.txt")};
}

void tst_DocumentController::eachOperationTellsOnceWhatTheEditorShows()
{
    QFETCH(QString, operation);
    QFETCH(QStringList, told);
    TestFolder files;
    const QString path = files.file(QStringLiteral("a.txt"), QByteArray("abc"));
    Fixture f;
    const bool startsOpen =
        operation == u"new" || operation == u"reopen" || operation == u"save as";
    if (startsOpen)
        f.open(path);
    if (operation == u"save as")
        f.type(QStringLiteral("d"));
    QStringList seen;
    connect(&f.documents, &DocumentController::documentChanged, this,
            [&] { seen << f.text.toPlainText() + QStringLiteral(" | ") + f.documents.title(); });

    if (operation == u"open") {
        f.open(path);
    } else if (operation == u"open cancelled") {
        f.open(QString());
    } else if (operation == u"drop") {
        f.documents.openDropped({path});
    } else if (operation == u"at start") {
        f.documents.openAtStart(path);
    } else if (operation == u"at start, no file") {
        f.documents.openAtStart(files.path(QStringLiteral("missing.txt")));
    } else if (operation == u"new") {
        f.documents.newDocument();
    } else if (operation == u"reopen") {
        f.documents.reopen(textEncoding::Encoding::EucJp);
    } else if (operation == u"save as") {
        f.platform.fileDialogAnswers.enqueue({files.path(QStringLiteral("b.txt")), 1});
        QVERIFY(f.documents.saveAs());
    }
    QCOMPARE(seen, told);
}

void tst_DocumentController::aRelativePathIsTakenFromTheWorkingFolder_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("command line") << u"command line"_qs;
    QTest::newRow("drop") << u"drop"_qs;
    QTest::newRow("open dialog") << u"open dialog"_qs;
}

// `quorvin sub/small.txt` run from the parent folder: the document is the
// file in sub/, whatever the working folder is afterwards, and Save As
// starts there and writes there.
void tst_DocumentController::aRelativePathIsTakenFromTheWorkingFolder()
{
    QFETCH(QString, way);
    TestFolder files;
    QVERIFY(QDir(files.root()).mkdir(u"sub"_qs));
    const QString file = files.file(u"sub/small.txt"_qs, "old\r\n");
    const QString relative = u"sub/small.txt"_qs;
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(files.root()));
    Fixture f;
    if (way == u"command line")
        f.documents.openAtStart(relative);
    else if (way == u"drop")
        f.documents.openDropped({relative});
    else
        f.open(relative);
    QVERIFY(QDir::setCurrent(before));
    QCOMPARE(f.documents.path(), file);

    f.type(u"new"_qs);
    const qsizetype asked = f.platform.fileDialogRequests.size();
    f.platform.fileDialogAnswers.enqueue({file, 1});       // Enter on the name offered
    f.platform.messageAnswers.enqueue(MessageAnswer::Yes); // replace it
    QVERIFY(f.documents.saveAs());
    const FileDialogRequest& saveAs = f.platform.fileDialogRequests.at(asked);
    QCOMPARE(saveAs.initialFolder, files.path(u"sub"_qs));
    QCOMPARE(saveAs.initialName, u"small.txt"_qs);
    QCOMPARE(TestFolder::contentOf(file), QByteArray("old\r\nnew"));
    QVERIFY(!QFile::exists(files.path(u"small.txt"_qs)));
}

// A Shift-JIS name from an archive made on Windows (日本.txt): opened by
// its bytes, named readably in the title, saved back under the same bytes.
void tst_DocumentController::aNameThatIsNotUtf8OpensAndSaves()
{
    TestFolder files;
    const QByteArray name = systemPath::toBytes(files.root()) + "/\x93\xFA\x96\x7B.txt";
    TestFolder::writeAt(name, "abc");
    Fixture f;
    f.documents.openAtStart(systemPath::fromBytes(name));
    QCOMPARE(f.text.toPlainText(), u"abc"_qs);
    QVERIFY2(f.documents.title().endsWith(u" \uFF0D 日本.txt"_qs), qPrintable(f.documents.title()));

    f.type(u"d"_qs);
    QVERIFY(f.documents.save());
    QCOMPARE(TestFolder::contentAt(name), QByteArray("abcd"));
    // No second file under a name that lost the bytes.
    QCOMPARE(systemFile::listFolder(files.root()).entries.size(), 1);
}

QTEST_MAIN(tst_DocumentController)
#include "tst_DocumentController.moc"
