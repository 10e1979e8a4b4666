#include "document/textDocument.h"
#include "support/ChildProcess.h"
#include "support/TestFolder.h"
#include "support/cp932.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QTest>


using textDocument::LineEnds;
using modStdLib::ReadStatus;

namespace {

// Loads a file holding the bytes.
textDocument::LoadedDocument loadFileOf(const QByteArray& bytes)
{
    const TestFolder folder;
    return textDocument::LoadDocument(folder.file(QStringLiteral("a.txt"), bytes));
}

QByteArray bytesToSave(const QString& editorText, const textDocument::DocumentFile& file)
{
    const textDocument::SaveBytes saved = textDocument::BytesToSave(editorText, file);
    return saved.failed ? QByteArray("(failed)") : saved.bytes;
}

// What the editor gives back after showing the text.
QString throughTheEditor(const QString& text)
{
    QPlainTextEdit editor;
    editor.setPlainText(text);
    return editor.toPlainText();
}

// n characters of the file, as code page 932 bytes: "あ" and CR LF in turn,
// CR LF counting as two characters.
QByteArray textOfCharacters(qsizetype n)
{
    QByteArray bytes;
    while (n >= 3) {
        bytes += QByteArray::fromHex("82A00D0A");
        n -= 3;
    }
    bytes += QByteArray(n, 'x');
    return bytes;
}

} // namespace

class tst_textDocument : public QObject {
    Q_OBJECT

private slots:
    void detectsLineEnds_data();
    void detectsLineEnds();
    void convertsLineEnds();

    void unchangedFileSavesToTheSameBytes_data();
    void unchangedFileSavesToTheSameBytes();
    void editedFileKeepsItsLineEnds_data();
    void editedFileKeepsItsLineEnds();
    void newDocumentUsesCrLf();

    void textLimit_data();
    void textLimit();
    void characterSplitBetweenReadPiecesIsJoined();
    void veryLargeFileShowsZeroPercent();
    void shownPercent_data();
    void shownPercent();
    void tooLargeMessage();

    void missingFileGivesAnEmptyDocument();
    void unreadableFileIsReportedAsSuch();
};

void tst_textDocument::detectsLineEnds_data()
{
    QTest::addColumn<QString>("fileText");
    QTest::addColumn<LineEnds>("lineEnds");

    QTest::newRow("CR LF") << "a\r\nb\r\n" << LineEnds::CrLf;
    QTest::newRow("LF") << "a\nb\n" << LineEnds::Lf;
    QTest::newRow("no line end") << "abc" << LineEnds::CrLf;
    QTest::newRow("empty") << "" << LineEnds::CrLf;
    QTest::newRow("LF first") << "\nb\r\n" << LineEnds::Lf;
    QTest::newRow("mixed, CR LF first") << "a\r\nb\nc\n" << LineEnds::CrLf;
    QTest::newRow("mixed, LF first") << "a\nb\r\nc\r\n" << LineEnds::Lf;
}

void tst_textDocument::detectsLineEnds()
{
    QFETCH(QString, fileText);
    QFETCH(LineEnds, lineEnds);
    QCOMPARE(textDocument::DetectLineEnds(fileText), lineEnds);
}

void tst_textDocument::convertsLineEnds()
{
    using textDocument::EditorText;
    using textDocument::FileText;

    QCOMPARE(EditorText(QStringLiteral("a\r\nb\nc\rd\r\n")), QStringLiteral("a\nb\nc\nd\n"));
    QCOMPARE(FileText(QStringLiteral("a\nb\n"), LineEnds::CrLf), QStringLiteral("a\r\nb\r\n"));
    QCOMPARE(FileText(QStringLiteral("a\nb\n"), LineEnds::Lf), QStringLiteral("a\nb\n"));
    // A CR LF already in the text is not doubled.
    QCOMPARE(FileText(QStringLiteral("a\r\nb"), LineEnds::CrLf), QStringLiteral("a\r\nb"));
    // The editor shows what EditorText gives, unchanged.
    const QString shown = EditorText(QStringLiteral("一\r\n\r\n二\n\t三\r"));
    QCOMPARE(throughTheEditor(shown), shown);
}

void tst_textDocument::unchangedFileSavesToTheSameBytes_data()
{
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("CR LF") << QByteArray::fromHex("8ABF8E9A0D0A82A982C80D0A");
    QTest::newRow("LF") << QByteArray::fromHex("8ABF8E9A0A82A982C80A");
    QTest::newRow("no final line end") << QByteArray("abc\r\ndef");
    QTest::newRow("half-width katakana") << QByteArray::fromHex("B1B2B3DFA1A4");
    QTest::newRow("row 13 symbols") << QByteArray::fromHex("8740875F8780879C");
    QTest::newRow("user-defined") << QByteArray::fromHex("F040F59FF9FC");
    QTest::newRow("IBM extensions") << QByteArray::fromHex("FA40FA55FB40FC4B");
    // Not kept by decoding and encoding again, but by remembering the bytes.
    QTest::newRow("row 13 twin of row 2") << QByteArray::fromHex("879081E0");
    QTest::newRow("invalid bytes") << QByteArray::fromHex("41822082A0FF85400D0A82");
    QTest::newRow("mixed line ends") << QByteArray("a\r\nb\nc\rd\r\n");
    QTest::newRow("empty") << QByteArray();
}

void tst_textDocument::unchangedFileSavesToTheSameBytes()
{
    QFETCH(QByteArray, bytes);

    const textDocument::LoadedDocument loaded = loadFileOf(bytes);
    QCOMPARE(loaded.status, ReadStatus::Read);
    QCOMPARE(loaded.shownPercent, std::nullopt);
    QCOMPARE(loaded.editorText, textDocument::EditorText(cp932::decode(bytes)));

    // Shown in the editor and taken back unchanged.
    const QString inEditor = throughTheEditor(loaded.editorText);
    QCOMPARE(bytesToSave(inEditor, loaded.file), bytes);
}

void tst_textDocument::editedFileKeepsItsLineEnds_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("edited");

    QTest::newRow("CR LF") << QByteArray::fromHex("8ABF0D0A8E9A0D0A")
                           << QByteArray::fromHex("8ABF0D0A8E9A0D0A0D0A2B");
    QTest::newRow("LF") << QByteArray::fromHex("8ABF0A8E9A0A")
                        << QByteArray::fromHex("8ABF0A8E9A0A0A2B");
    QTest::newRow("one line") << QByteArray("abc") << QByteArray("abc\r\n+");
    QTest::newRow("katakana and user-defined, LF")
        << QByteArray::fromHex("B1F0400A") << QByteArray::fromHex("B1F0400A0A2B");
}

void tst_textDocument::editedFileKeepsItsLineEnds()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, edited);

    const textDocument::LoadedDocument loaded = loadFileOf(bytes);
    const QString typed = throughTheEditor(loaded.editorText) + QStringLiteral("\n+");
    QCOMPARE(bytesToSave(typed, loaded.file), edited);
}

void tst_textDocument::newDocumentUsesCrLf()
{
    const textDocument::DocumentFile newDocument;
    QCOMPARE(bytesToSave(QString(), newDocument), QByteArray());
    QCOMPARE(bytesToSave(QStringLiteral("一\n二"), newDocument),
             QByteArray::fromHex("88EA0D0A93F1"));
}

void tst_textDocument::textLimit_data()
{
    QTest::addColumn<qsizetype>("characters");
    QTest::addColumn<std::optional<int>>("percent");

    QTest::newRow("16383 load whole") << qsizetype(16383) << std::optional<int>();
    QTest::newRow("16384 show 99%") << qsizetype(16384) << std::optional<int>(99);
    QTest::newRow("32767 show 50%") << qsizetype(32767) << std::optional<int>(50);
    QTest::newRow("100000 show 16%") << qsizetype(100000) << std::optional<int>(16);
}

void tst_textDocument::textLimit()
{
    QFETCH(qsizetype, characters);
    QFETCH(std::optional<int>, percent);

    const QByteArray bytes = textOfCharacters(characters);
    const QString fileText = cp932::decode(bytes);
    QCOMPARE(fileText.size(), characters);

    const textDocument::LoadedDocument loaded = loadFileOf(bytes);
    QCOMPARE(loaded.shownPercent, percent);
    const QString kept = fileText.left(textDocument::MaxShownCharacters);
    QCOMPARE(loaded.editorText, textDocument::EditorText(kept));
    // Saved unchanged, a cut document keeps what was shown.
    QCOMPARE(bytesToSave(loaded.editorText, loaded.file), cp932::encode(kept));
}

void tst_textDocument::characterSplitBetweenReadPiecesIsJoined()
{
    // "あ" across the boundary of the first 64 KiB read piece, in a text of
    // 117025 characters: N = 3276700 / 234050 = 14 exactly. Were the
    // character decoded as two, the 117026 characters would give 13.
    QByteArray bytes(65535, 'a');
    bytes += QByteArray::fromHex("82A0");
    bytes += QByteArray(117025 - 65536, 'b');

    const textDocument::LoadedDocument loaded = loadFileOf(bytes);
    QCOMPARE(loaded.shownPercent, std::optional<int>(14));
}

void tst_textDocument::veryLargeFileShowsZeroPercent()
{
    const textDocument::LoadedDocument loaded = loadFileOf(QByteArray(4 << 20, 'z'));
    QCOMPARE(loaded.shownPercent, std::optional<int>(0));
    QCOMPARE(loaded.editorText, QString(textDocument::MaxShownCharacters, u'z'));
}

void tst_textDocument::shownPercent_data()
{
    QTest::addColumn<qsizetype>("characters");
    QTest::addColumn<int>("percent");

    QTest::newRow("16384") << qsizetype(16384) << 99;
    QTest::newRow("32767") << qsizetype(32767) << 50;
    QTest::newRow("32768") << qsizetype(32768) << 49;
    QTest::newRow("last with 1%") << qsizetype(1638350) << 1;
    QTest::newRow("first with 0%") << qsizetype(1638351) << 0;
    QTest::newRow("100 MB") << qsizetype(100'000'000) << 0;
}

void tst_textDocument::shownPercent()
{
    QFETCH(qsizetype, characters);
    QFETCH(int, percent);
    QCOMPARE(textDocument::ShownPercent(characters), percent);
}

void tst_textDocument::tooLargeMessage()
{
    QCOMPARE(textDocument::TooLargeMessage(99),
             QStringLiteral("ｻｲｽﾞが大きいので 99％しか表示できません"));
    QCOMPARE(textDocument::TooLargeMessage(0),
             QStringLiteral("ｻｲｽﾞが大きいので 0％しか表示できません"));
}

void tst_textDocument::missingFileGivesAnEmptyDocument()
{
    TestFolder files;
    const textDocument::LoadedDocument loaded =
        textDocument::LoadDocument(files.path(QStringLiteral("none.txt")));
    QCOMPARE(loaded.status, ReadStatus::Missing);
    QCOMPARE(loaded.editorText, QString());
    QCOMPARE(loaded.shownPercent, std::nullopt);
    QCOMPARE(bytesToSave(QStringLiteral("a\nb"), loaded.file), QByteArray("a\r\nb"));
}

void tst_textDocument::unreadableFileIsReportedAsSuch()
{
    TestFolder files;
    const QString path = files.file(QStringLiteral("a.txt"), "secret", 0000);

    const int status = RunInChild(ChildConditions::asNobody(), [&] {
        return static_cast<int>(textDocument::LoadDocument(path).status);
    });
    QCOMPARE(status, static_cast<int>(ReadStatus::Unreadable));
    // A folder is no document either.
    QCOMPARE(textDocument::LoadDocument(files.root()).status, ReadStatus::Unreadable);
}

QTEST_MAIN(tst_textDocument)
#include "tst_textDocument.moc"
