#include "document/textDocument.h"
#include "kanji/cp932.h"
#include "support/ChildProcess.h"
#include "support/FailingCodec.h"
#include "support/TestFolder.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QTest>

#include <utility>

using modStdLib::ReadStatus;
using textDocument::LineEnds;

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
    void editKeepsTheBytesOfEveryOtherLine_data();
    void editKeepsTheBytesOfEveryOtherLine();
    void detectsTheEncoding_data();
    void detectsTheEncoding();
    void chosenEncodingIsUsed();
    void changedLinesListWhatTheEncodingLacks();
    void codecFailureIsAFailure();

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
    QTest::newRow("CR alone") << "a\rb\r" << LineEnds::Cr;
    QTest::newRow("CR alone first") << "a\rb\r\n" << LineEnds::Cr;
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

void tst_textDocument::editKeepsTheBytesOfEveryOtherLine_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("line"); // the line replaced (0-based)
    // May hold "\n": lines inserted; a null text removes the line.
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<QByteArray>("saved");

    // Code page 932.
    QTest::newRow("bytes that form no character")
        << QByteArray::fromHex("418042 0D0A 82A0 0D0A A0FDFEFF") << 1 << QStringLiteral("い")
        << QByteArray::fromHex("418042 0D0A 82A2 0D0A A0FDFEFF");
    QTest::newRow("broken pair") << QByteArray::fromHex("8220 0D0A 61") << 1 << QStringLiteral("b")
                                 << QByteArray::fromHex("8220 0D0A 62");
    QTest::newRow("lone lead byte at the end")
        << QByteArray::fromHex("61 0D0A 62 0D0A 6382") << 0 << QStringLiteral("x")
        << QByteArray::fromHex("78 0D0A 62 0D0A 6382");
    QTest::newRow("NEC and IBM twins")
        << QByteArray::fromHex("ED40 0D0A FA5C 0D0A 879A 0D0A 41") << 3 << QStringLiteral("B")
        << QByteArray::fromHex("ED40 0D0A FA5C 0D0A 879A 0D0A 42");
    QTest::newRow("CR only") << QByteArray("a\rb\rc") << 1 << QStringLiteral("x")
                             << QByteArray("a\rx\rc");
    QTest::newRow("CR only, line added")
        << QByteArray("a\rb") << 1 << QStringLiteral("b\nz") << QByteArray("a\rb\rz");
    QTest::newRow("mixed line ends")
        << QByteArray("a\r\nb\nc\rd") << 3 << QStringLiteral("e") << QByteArray("a\r\nb\nc\re");
    QTest::newRow("mixed line ends, line inserted")
        << QByteArray("a\r\nb\nc\rd") << 1 << QStringLiteral("b\nNEW")
        << QByteArray("a\r\nb\nNEW\r\nc\rd");
    QTest::newRow("mixed line ends, line emptied")
        << QByteArray("a\nb\r\nc\rd") << 1 << QStringLiteral("") << QByteArray("a\n\nc\rd");
    QTest::newRow("mixed line ends, line removed")
        << QByteArray("a\nb\r\nc\rd") << 1 << QString() << QByteArray("a\nc\rd");
    // Unicode. A changed line takes the style of the file's first line end.
    QTest::newRow("UTF-8") << QByteArray::fromHex("E38182 0A 41 0A E38184") << 1
                           << QStringLiteral("う")
                           << QByteArray::fromHex("E38182 0A E38186 0A E38184");
    QTest::newRow("broken UTF-8 read as Shift-JIS")
        << QByteArray::fromHex("E38182 0A 41 0A EFBBBF E381") << 1 << QStringLiteral("B")
        << QByteArray::fromHex("E38182 0A 42 0A EFBBBF E381");
    QTest::newRow("UTF-8 BOM") << QByteArray::fromHex("EFBBBF 41 0D0A 42") << 1
                               << QStringLiteral("C") << QByteArray::fromHex("EFBBBF 41 0D0A 43");
    QTest::newRow("UTF-16 LE") << QByteArray::fromHex("FFFE 4100 0D000A00 4200 0A00 00D8") << 1
                               << QStringLiteral("あ")
                               << QByteArray::fromHex("FFFE 4100 0D000A00 4230 0D000A00 00D8");
    QTest::newRow("UTF-16 BE") << QByteArray::fromHex("FEFF 0041 000D 0042") << 0
                               << QStringLiteral("Z") << QByteArray::fromHex("FEFF 005A 000D 0042");
}

void tst_textDocument::editKeepsTheBytesOfEveryOtherLine()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, line);
    QFETCH(QString, replacement);
    QFETCH(QByteArray, saved);

    const textDocument::LoadedDocument loaded = loadFileOf(bytes);
    QCOMPARE(loaded.status, ReadStatus::Read);
    QCOMPARE(bytesToSave(throughTheEditor(loaded.editorText), loaded.file), bytes);
    QStringList lines = loaded.editorText.split(u'\n');
    if (replacement.isNull())
        lines.removeAt(line);
    else
        lines[line] = replacement;
    QCOMPARE(bytesToSave(throughTheEditor(lines.join(u'\n')), loaded.file), saved);
}

void tst_textDocument::detectsTheEncoding_data()
{
    using textEncoding::Encoding;
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("whole");
    QTest::addColumn<Encoding>("encoding");

    QTest::newRow("empty") << QByteArray() << true << Encoding::ShiftJis;
    QTest::newRow("ASCII") << QByteArray("abc") << true << Encoding::ShiftJis;
    QTest::newRow("Shift-JIS") << QByteArray::fromHex("82A082A2") << true << Encoding::ShiftJis;
    QTest::newRow("katakana like 2-byte UTF-8")
        << QByteArray::fromHex("C3B7C3B7") << true << Encoding::ShiftJis;
    QTest::newRow("UTF-8 Japanese") << QByteArray::fromHex("E38182") << true << Encoding::Utf8;
    QTest::newRow("UTF-8 beyond U+FFFF")
        << QByteArray::fromHex("F0A0AEB7") << true << Encoding::Utf8;
    QTest::newRow("UTF-8 then a bad byte")
        << QByteArray::fromHex("E38182FF") << true << Encoding::ShiftJis;
    QTest::newRow("UTF-8 surrogate form")
        << QByteArray::fromHex("EDA080") << true << Encoding::ShiftJis;
    QTest::newRow("UTF-8 overlong") << QByteArray::fromHex("E08080") << true << Encoding::ShiftJis;
    QTest::newRow("UTF-8 cut, whole file")
        << QByteArray::fromHex("E38182E381") << true << Encoding::ShiftJis;
    QTest::newRow("UTF-8 cut at a read piece")
        << QByteArray::fromHex("E38182E381") << false << Encoding::Utf8;
    QTest::newRow("UTF-8 BOM") << QByteArray::fromHex("EFBBBF41") << true << Encoding::Utf8Bom;
    QTest::newRow("UTF-16 LE") << QByteArray::fromHex("FFFE4100") << true << Encoding::Utf16Le;
    QTest::newRow("UTF-16 BE") << QByteArray::fromHex("FEFF0041") << true << Encoding::Utf16Be;
}

void tst_textDocument::detectsTheEncoding()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, whole);
    QFETCH(textEncoding::Encoding, encoding);
    QCOMPARE(textEncoding::Detect(bytes, whole), encoding);
    if (whole)
        QCOMPARE(loadFileOf(bytes).file.encoding, encoding);
}

void tst_textDocument::chosenEncodingIsUsed()
{
    using textEncoding::Encoding;
    const TestFolder folder;
    const QString path = folder.file(QStringLiteral("a.txt"), QByteArray::fromHex("C3B7"));
    QCOMPARE(textDocument::LoadDocument(path).editorText, QStringLiteral("ﾃｷ"));
    QCOMPARE(textDocument::LoadDocument(path, Encoding::Utf8).editorText, QStringLiteral("÷"));
    const textDocument::LoadedDocument wide = textDocument::LoadDocument(path, Encoding::Utf16Le);
    QCOMPARE(wide.editorText, QStringLiteral("\uB7C3"));
    // A file without a byte-order mark gets none when it is saved.
    QCOMPARE(bytesToSave(QStringLiteral("\uB7C3\nA"), wide.file),
             QByteArray::fromHex("C3B7 0D000A00 4100"));
    // UTF-8 chosen for a file with the mark keeps the mark.
    const QString marked = folder.file(QStringLiteral("b.txt"), QByteArray::fromHex("EFBBBF41"));
    const textDocument::LoadedDocument loaded = textDocument::LoadDocument(marked, Encoding::Utf8);
    QCOMPARE(loaded.file.encoding, Encoding::Utf8Bom);
    QCOMPARE(loaded.editorText, QStringLiteral("A"));
}

void tst_textDocument::changedLinesListWhatTheEncodingLacks()
{
    // Line 2 holds a byte that did not decode and stays as it is: only the
    // changed lines 1 and 3 count.
    const textDocument::LoadedDocument loaded =
        loadFileOf(QByteArray::fromHex("61 0D0A FF 0D0A 63"));
    const QString edited = QStringLiteral("a𠮷〜\n\uFFFD\nc\uFFFDé");
    const textDocument::SaveBytes saved = textDocument::BytesToSave(edited, loaded.file);
    QCOMPARE(saved.bytes, QByteArray::fromHex("613F3F 0D0A FF 0D0A 633F3F"));
    QCOMPARE(saved.lost.size(), 4);
    const QList<std::pair<char32_t, qsizetype>> expected = {
        {0x20BB7, 1}, {0x301C, 1}, {0xFFFD, 3}, {0xE9, 3}};
    for (qsizetype i = 0; i < expected.size(); ++i) {
        QCOMPARE(saved.lost[i].codePoint, expected[i].first);
        QCOMPARE(saved.lost[i].line, expected[i].second);
    }
    // Characters the code page holds, duplicates included, lose nothing.
    QVERIFY(textDocument::BytesToSave(QStringLiteral("纊≒ｱ\t"), loaded.file).lost.isEmpty());
}

void tst_textDocument::codecFailureIsAFailure()
{
    const FailingCodec failing;
    const TestFolder folder;
    const QString path = folder.file(QStringLiteral("a.txt"), QByteArray("abc"));
    QCOMPARE(textDocument::LoadDocument(path, std::nullopt, failing).status,
             ReadStatus::Unreadable);

    const textDocument::LoadedDocument loaded = textDocument::LoadDocument(path);
    // An unchanged text needs no codec; a changed one cannot be written.
    QVERIFY(!textDocument::BytesToSave(QStringLiteral("abc"), loaded.file, failing).failed);
    const textDocument::SaveBytes saved =
        textDocument::BytesToSave(QStringLiteral("abcd"), loaded.file, failing);
    QVERIFY(saved.failed);
    QVERIFY(saved.bytes.isEmpty());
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
