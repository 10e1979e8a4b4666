/*
 * Checks the rules the document windows follow, through the plain functions of documentDialogs and
 * documentMessages: the window title, the .txt extension added when saving, the filter first
 * selected, the name a save-as dialog starts with, the wording of messages and the question asked
 * before a lossy save. The last two cases set up a clsComDlg over a FakePlatform with
 * PrepareOpenDialog or PrepareSaveAsDialog, then call setAction and read the FileDialogRequest the
 * platform recorded, to see how the dialog's settings reach the platform.
 */
#include "document/documentMessages.h"
#include "main/documentDialogs.h"
#include "platform/clsComDlg.h"
#include "support/FakePlatform.h"

#include <QDir>
#include <QTest>
#include <QWidget>

// Lets QTest carry QList<LostCharacter> in a data column of lossyQuestion.
Q_DECLARE_METATYPE(textDocument::LostCharacter)

using namespace documentDialogs;
using namespace documentMessages;

class tst_documentRules : public QObject {
    Q_OBJECT

private slots:
    void windowTitle_data();
    void windowTitle();
    void txtExtension_data();
    void txtExtension();
    void initialFilterIndex_data();
    void initialFilterIndex();
    void saveAsInitialFileName_data();
    void saveAsInitialFileName();
    void messages();
    void lossyQuestion_data();
    void lossyQuestion();
    void openDialogSetUp();
    void saveAsDialogSetUp();
};

void tst_documentRules::windowTitle_data()
{
    QTest::addColumn<QString>("documentPath");
    QTest::addColumn<QString>("title");

    // Without a document the title is the program name alone; with one, a full-width hyphen U+FF0D
    // and the file name follow it.
    QTest::newRow("new document") << QString() << "Quorvin";
    QTest::newRow("posix path") << "/home/u/文書/メモ.txt"
                                << "Quorvin \uFF0D メモ.txt";
    // A backslash path is cut down to its name too, whatever the platform.
    QTest::newRow("windows path") << "C:\\dir\\a.txt"
                                  << "Quorvin \uFF0D a.txt";
    QTest::newRow("name alone") << "a.csv"
                                << "Quorvin \uFF0D a.csv";
}

void tst_documentRules::windowTitle()
{
    QFETCH(QString, documentPath);
    QFETCH(QString, title);
    QCOMPARE(WindowTitle(documentPath), title);
}

void tst_documentRules::txtExtension_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("saved");

    QTest::newRow("memo") << "/d/memo"
                          << "/d/memo.txt";
    QTest::newRow("A.TXT kept") << "/d/A.TXT"
                                << "/d/A.TXT";
    QTest::newRow("a.Txt kept") << "/d/a.Txt"
                                << "/d/a.Txt";
    QTest::newRow("a.csv") << "/d/a.csv"
                           << "/d/a.csv.txt";
    // Only the last extension counts: a.txt.bak gets .txt added.
    QTest::newRow("a.txt.bak") << "/d/a.txt.bak"
                               << "/d/a.txt.bak.txt";
    // Full-width letters are not .txt, so the suffix is still added.
    QTest::newRow("full-width ．ｔｘｔ") << "/d/a．ｔｘｔ"
                                         << "/d/a．ｔｘｔ.txt";
    // A name that is only .txt already has the extension and is left as it is.
    QTest::newRow("bare .txt") << ".txt"
                               << ".txt";
}

void tst_documentRules::txtExtension()
{
    QFETCH(QString, chosen);
    QFETCH(QString, saved);
    QCOMPARE(WithTxtExtension(chosen), saved);
    // HasTxtExtension is true exactly where WithTxtExtension leaves the path unchanged.
    QCOMPARE(HasTxtExtension(chosen), chosen == saved);
}

void tst_documentRules::initialFilterIndex_data()
{
    QTest::addColumn<QString>("documentPath");
    QTest::addColumn<int>("index");

    // Index 1 is the text-file filter and 2 all files, counted from 1; a new document starts at 1,
    // and so does a .txt in any letter case.
    QTest::newRow("new document") << QString() << 1;
    QTest::newRow("a.txt") << "/d/a.txt" << 1;
    QTest::newRow("A.TXT") << "/d/A.TXT" << 1;
    QTest::newRow("a.csv") << "/d/a.csv" << 2;
    QTest::newRow("no extension") << "/d/memo" << 2;
}

void tst_documentRules::initialFilterIndex()
{
    QFETCH(QString, documentPath);
    QFETCH(int, index);
    QCOMPARE(InitialFilterIndex(documentPath), index);
}

void tst_documentRules::saveAsInitialFileName_data()
{
    const QString sep = QDir::separator();
    QTest::addColumn<QString>("documentPath");
    QTest::addColumn<QString>("lastSaved");
    QTest::addColumn<QString>("initial");

    // A document's own path wins over the path last saved.
    QTest::newRow("document's own path") << "/d/a.csv"
                                         << "/e/b.txt"
                                         << "/d/a.csv";
    // A new document starts in the folder last saved to, joined by the platform separator to the
    // default name.
    QTest::newRow("new, after a save")
        << QString() << "/home/u/a.txt" << QStringLiteral("/home/u") + sep + QStringLiteral("無題");
    QTest::newRow("new, after a windows save")
        << QString() << "C:\\dir\\a.txt"
        << QStringLiteral("C:\\dir") + sep + QStringLiteral("無題");
    // At a root folder no second separator is added: "/" gives /無題, and a drive root keeps its
    // backslash.
    QTest::newRow("new, saved in the root") << QString() << "/a.txt"
                                            << "/無題";
    QTest::newRow("new, drive root") << QString() << "C:\\a.txt"
                                     << "C:\\無題";
    // With no folder known, the default name stands alone.
    QTest::newRow("new, nothing saved") << QString() << QString() << "無題";
    QTest::newRow("new, saved without folder") << QString() << "a.txt"
                                               << "無題";
}

void tst_documentRules::saveAsInitialFileName()
{
    QFETCH(QString, documentPath);
    QFETCH(QString, lastSaved);
    QFETCH(QString, initial);
    QCOMPARE(SaveAsInitialFileName(documentPath, lastSaved), initial);
}

void tst_documentRules::messages()
{
    const QString path = QStringLiteral("/home/u/a.txt");
    // Each message quotes the file name, never its folder.
    QCOMPARE(OverwriteQuestion(path),
             QStringLiteral("\"a.txt\" はすでに存在します。上書きしますか？"));
    QCOMPARE(WriteFailureMessage(path), QStringLiteral("\"a.txt\" の書きこみに失敗しました。"));
    QCOMPARE(ReadFailureMessage(path), QStringLiteral("\"a.txt\" の読み込みに失敗しました。"));
    QCOMPARE(WriteFailureMessage(QStringLiteral("C:\\dir\\無題.txt")),
             QStringLiteral("\"無題.txt\" の書きこみに失敗しました。"));
    // The question before unsaved changes are dropped names the document.
    QCOMPARE(SaveChangesQuestion(path), QStringLiteral("\"a.txt\" への変更を保存しますか？"));
    QCOMPARE(SaveChangesQuestion(QString()), QStringLiteral("変更を保存しますか？"));
}

// Characters the encoding lacks are named with their code and line; U+FFFD
// stands for bytes that did not decode, which the question names as such.
void tst_documentRules::lossyQuestion_data()
{
    using textDocument::LostCharacter;
    // The encoding goes through the data as an int and is cast back in lossyQuestion.
    QTest::addColumn<int>("encoding");
    QTest::addColumn<QList<LostCharacter>>("lost");
    QTest::addColumn<QString>("text");

    const int shiftJis = int(textEncoding::Encoding::ShiftJis);
    const int utf8 = int(textEncoding::Encoding::Utf8);
    const QString ask = QStringLiteral("\nこのまま保存しますか？");
    const QString hint =
        QStringLiteral("\n（文字を変えずに保存するには、「いいえ」を選び、ファイルメニューの"
                       "「保存する文字コード」で UTF-8 を選んでから保存してください）");
    const QString yoshi = QString::fromUcs4(U"\U00020BB7");
    // A character Shift-JIS lacks is named with its code and line and turns into "?"; the hint to
    // save as UTF-8 follows, since UTF-8 can keep it.
    QTest::newRow("a character Shift-JIS lacks")
        << shiftJis << QList<LostCharacter>{{0x20BB7, 2}}
        << QStringLiteral("\"a.txt\" を Shift-JIS で保存すると、1 文字が \"?\" に変わります。\n") +
               yoshi + QStringLiteral(" (U+20BB7, 2行目)") + ask + hint;
    // U+FFFD stands for bytes that did not decode and is named as such; no hint follows, since
    // UTF-8 would not bring those bytes back either.
    QTest::newRow("bytes that did not decode, in Shift-JIS: no hint on UTF-8")
        << shiftJis << QList<LostCharacter>{{0xFFFD, 3}}
        << QStringLiteral("\"a.txt\" を Shift-JIS で保存すると、読み込めなかったバイト 1 "
                          "か所は、元のバイトではなく \"?\" として保存されます。\n"
                          "読み込めなかったバイト (3行目)") +
               ask;
    // Lost characters and undecoded bytes are counted apart, 1 and 2, but listed together in the
    // order given, and the lost character brings the hint back.
    QTest::newRow("both, in the order of the text")
        << shiftJis << QList<LostCharacter>{{0xFFFD, 1}, {0x20BB7, 2}, {0xFFFD, 2}}
        << QStringLiteral("\"a.txt\" を Shift-JIS で保存すると、1 文字が \"?\" に変わります。"
                          "読み込めなかったバイト 2 か所は、元のバイトではなく \"?\" として"
                          "保存されます。\n読み込めなかったバイト (1行目)、") +
               yoshi + QStringLiteral(" (U+20BB7, 2行目)、読み込めなかったバイト (2行目)") + ask +
               hint;
    // In UTF-8 the undecoded bytes are written as U+FFFD instead of "?".
    QTest::newRow("bytes that did not decode, in UTF-8")
        << utf8 << QList<LostCharacter>{{0xFFFD, 4}}
        << QStringLiteral("\"a.txt\" を UTF-8 で保存すると、読み込めなかったバイト 1 か所は、"
                          "元のバイトではなく U+FFFD として保存されます。\n"
                          "読み込めなかったバイト (4行目)") +
               ask;
    // A lone surrogate is not shown, only its code, and UTF-8 writes it as U+FFFD.
    QTest::newRow("a lone surrogate in UTF-8")
        << utf8 << QList<LostCharacter>{{0xD800, 1}}
        << QStringLiteral("\"a.txt\" を UTF-8 で保存すると、1 文字が U+FFFD に変わります。\n"
                          " (U+D800, 1行目)") +
               ask;
    // U+FEFF is listed under its own code like any other lost character.
    QTest::newRow("U+FEFF is named as itself")
        << shiftJis << QList<LostCharacter>{{0xFEFF, 1}}
        << QStringLiteral("\"a.txt\" を Shift-JIS で保存すると、1 文字が \"?\" に変わります。\n"
                          "\uFEFF (U+FEFF, 1行目)") +
               ask + hint;
    QList<LostCharacter> six;
    for (int line = 1; line <= 6; ++line)
        six.append({0x20BB7, line});
    QString sixNamed;
    for (int line = 1; line <= 5; ++line)
        sixNamed += (line > 1 ? QStringLiteral("、") : QString()) + yoshi +
                    QStringLiteral(" (U+20BB7, %1行目)").arg(line);
    QTest::newRow("five named, then an ellipsis")
        << shiftJis << six
        << QStringLiteral("\"a.txt\" を Shift-JIS で保存すると、6 文字が \"?\" に変わります。\n") +
               sixNamed + QStringLiteral("、…") + ask + hint;
}

void tst_documentRules::lossyQuestion()
{
    QFETCH(int, encoding);
    QFETCH(QList<textDocument::LostCharacter>, lost);
    QFETCH(QString, text);

    // Only the fields the lossy question reads are set.
    DocumentModel::SaveQuestion question;
    question.kind = DocumentModel::SaveQuestion::Kind::Lossy;
    question.path = QStringLiteral("/home/u/a.txt");
    question.encoding = static_cast<textEncoding::Encoding>(encoding);
    question.lost = lost;
    QCOMPARE(SaveQuestionText(question), text);
}

void tst_documentRules::openDialogSetUp()
{
    FakePlatform platform;
    QWidget owner;
    clsComDlg dialog(platform);
    PrepareOpenDialog(dialog, &owner, QStringLiteral("/home/u/a.csv"));

    QCOMPARE(dialog.DialogTitle(), QStringLiteral("入力ﾌｧｲﾙの選択"));
    QCOMPARE(dialog.Filter(), QStringLiteral("ﾃｷｽﾄﾌｧｲﾙ(txt)|*.txt|全てのﾌｧｲﾙ(*.*)|*.*"));
    QCOMPARE(dialog.Flags(), 0x281004);
    QCOMPARE(dialog.OwnerhWnd(), &owner);
    QCOMPARE(dialog.FileName(), QStringLiteral("/home/u/a.csv"));
    // a.csv has no .txt extension, so the all-files filter is selected.
    QCOMPARE(dialog.FilterIndex(), 2);

    dialog.setAction(clsComDlg::ActionOpen);
    const FileDialogRequest& request = platform.fileDialogRequests.constFirst();
    // filterIndex counts from 1; the entry it selects is the all-files pair, turned from name|*.*
    // into "name (*)".
    QCOMPARE(request.filters.at(request.filterIndex - 1), QStringLiteral("全てのﾌｧｲﾙ(*.*) (*)"));
    QVERIFY(request.fileMustExist);
}

void tst_documentRules::saveAsDialogSetUp()
{
    FakePlatform platform;
    clsComDlg dialog(platform);
    // A cancelled open dialog left FileName empty and FilterIndex at 2.
    PrepareOpenDialog(dialog, nullptr, QStringLiteral("/home/u/a.csv"));
    dialog.setAction(clsComDlg::ActionOpen);

    // The same dialog is used again, for a new document after /home/u/b.txt was saved.
    PrepareSaveAsDialog(dialog, nullptr, QString(), QStringLiteral("/home/u/b.txt"));
    QCOMPARE(dialog.DialogTitle(), QStringLiteral("出力ﾌｧｲﾙの選択"));
    QCOMPARE(dialog.Flags(), 0x280804);
    // For a new document the filter goes back to 1, whatever the open dialog left.
    QCOMPARE(dialog.FilterIndex(), 1);

    dialog.setAction(clsComDlg::ActionSave);
    // The second request recorded, after the open dialog's.
    const FileDialogRequest& request = platform.fileDialogRequests.at(1);
    QCOMPARE(request.mode, FileDialogRequest::Mode::Save);
    // The folder of the path last saved is the starting folder, and the default name is the
    // starting name.
    QCOMPARE(request.initialFolder, QStringLiteral("/home/u"));
    QCOMPARE(request.initialName, QStringLiteral("無題"));
    // A save may name a new file, but its folder must already exist.
    QVERIFY(!request.fileMustExist);
    QVERIFY(request.pathMustExist);
}

QTEST_MAIN(tst_documentRules)
#include "tst_documentRules.moc"
