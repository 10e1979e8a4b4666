#include "document/textDocument.h"
#include "editor/EditorLines.h"
#include "inspector/characterCategories.h"
#include "kanji/codePointText.h"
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

using textDocument::EditorLine;

// Loads a file holding the bytes.
textDocument::LoadedDocument loadFileOf(const QByteArray& bytes)
{
    const TestFolder folder;
    return textDocument::LoadDocument(folder.file(QStringLiteral("a.txt"), bytes));
}

QByteArray bytesToSave(const QList<EditorLine>& lines, const textDocument::DocumentFile& file)
{
    const textDocument::SaveBytes saved = textDocument::BytesToSave(lines, file);
    return saved.failed ? QByteArray("(failed)") : saved.bytes;
}

// What the editor gives back after showing the text.
QString throughTheEditor(const QString& text)
{
    QPlainTextEdit editor;
    editor.setPlainText(text);
    return editor.toPlainText();
}

// The document's lines as a text box holds them once it has shown them,
// each with the loaded line it is.
QList<EditorLine> shownInAnEditor(const textDocument::DocumentFile& file)
{
    QPlainTextEdit editor;
    auto* lines = new EditorLines(editor.document());
    editor.setPlainText(file.shownText());
    lines->attach({file.editorLines(), 0});
    return lines->lines().lines;
}

// The editor's lines after one edit, as the editor makes it: the line is
// replaced in place (it stays that line); a "\n" in the replacement ends
// it there, the rest are new lines; a null text removes the line.
QList<EditorLine> edited(QList<EditorLine> lines, qsizetype line, const QString& replacement)
{
    if (replacement.isNull()) {
        lines.removeAt(line);
        return lines;
    }
    const QStringList pieces = replacement.split(u'\n');
    lines[line].text = pieces.constFirst();
    for (qsizetype i = 1; i < pieces.size(); ++i)
        lines.insert(line + i, EditorLine{pieces[i]});
    return lines;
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

// "U+XXXX@line" for every lost character, in order.
QStringList lostOf(const textDocument::SaveBytes& saved)
{
    QStringList lost;
    for (const textDocument::LostCharacter& character : saved.lost) {
        lost.append(QStringLiteral("U+%1@%2")
                        .arg(static_cast<uint>(character.codePoint), 4, 16, QLatin1Char('0'))
                        .toUpper()
                        .arg(character.line));
    }
    return lost;
}

} // namespace

class tst_textDocument : public QObject {
    Q_OBJECT

private slots:
    void detectsLineEnds_data();
    void detectsLineEnds();
    void convertsLineEnds();
    void readsEachLineOnItsOwn_data();
    void readsEachLineOnItsOwn();

    void unchangedFileSavesToTheSameBytes_data();
    void unchangedFileSavesToTheSameBytes();
    void editedFileKeepsItsLineEnds_data();
    void editedFileKeepsItsLineEnds();
    void newDocumentUsesCrLf();
    void editKeepsTheBytesOfEveryOtherLine_data();
    void editKeepsTheBytesOfEveryOtherLine();
    void manyEditsKeepEveryUntouchedLine();
    void jisLinesKeepTheirBytes_data();
    void jisLinesKeepTheirBytes();
    void mailCheckAndIso2022JpSaveAgree();
    void streamDecoderJoinsCharactersCutBetweenPieces_data();
    void streamDecoderJoinsCharactersCutBetweenPieces();
    void detectsTheEncoding_data();
    void detectsTheEncoding();
    void chosenEncodingIsUsed_data();
    void chosenEncodingIsUsed();
    void chosenUtf16WritesNoMark();
    void changedLinesListWhatTheEncodingLacks_data();
    void changedLinesListWhatTheEncodingLacks();
    void codecFailureIsAFailure();

    void textLimit_data();
    void textLimit();
    void cutDocumentKeepsTheBytesItShows_data();
    void cutDocumentKeepsTheBytesItShows();
    void characterSplitBetweenReadPiecesIsJoined_data();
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

void tst_textDocument::readsEachLineOnItsOwn_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("two LF in a row are two line ends")
        << QByteArray::fromHex("E38182 0A 61 0A 0A 62")
        << QStringList{QStringLiteral("あ"), QStringLiteral("a"), QString(), QStringLiteral("b")};
    QTest::newRow("CR LF, CR and LF")
        << QByteArray("a\r\nb\rc\n\r\nd")
        << QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QString(),
                       QStringLiteral("d")};
    QTest::newRow("UTF-16 LE of odd length")
        << QByteArray::fromHex("FFFE 4100 42") << QStringList{QStringLiteral("A\uFFFD")};
    QTest::newRow("UTF-16 BE of odd length")
        << QByteArray::fromHex("FEFF 0041 000A 30")
        << QStringList{QStringLiteral("A"), QStringLiteral("\uFFFD")};
    // A sequence cut off at a line's end is not left waiting for the next
    // line's bytes: it stands as U+FFFD where it is.
    QTest::newRow("UTF-8 cut off at a line end")
        << QByteArray::fromHex("EFBBBF 61E381 0D0A 62")
        << QStringList{QStringLiteral("a\uFFFD\uFFFD"), QStringLiteral("b")};
    QTest::newRow("UTF-8 cut off at the end")
        << QByteArray::fromHex("EFBBBF 61 0A 62F0A0")
        << QStringList{QStringLiteral("a"), QStringLiteral("b\uFFFD\uFFFD")};
    QTest::newRow("Shift-JIS lead byte at a line end")
        << QByteArray::fromHex("6182 0D0A 82A0")
        << QStringList{QStringLiteral("a\uFFFD"), QStringLiteral("あ")};
}

void tst_textDocument::readsEachLineOnItsOwn()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    const textDocument::LoadedDocument loaded = loadFileOf(bytes);
    QCOMPARE(loaded.status, ReadStatus::Read);
    QCOMPARE(loaded.editorText, lines.join(u'\n'));
    QCOMPARE(loaded.file.lines.size(), lines.size());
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
    // The text box breaks a line at these characters: the line shows as
    // several, and is still written once, from its bytes.
    QTest::newRow("UTF-8 paragraph separator") << QByteArray::fromHex("E38182E280A9410A420A43");
    QTest::newRow("UTF-8 U+FDD0 and U+FDD1")
        << QByteArray::fromHex("EFBBBF 61EFB79062 0D0A EFB791 0D0A");
    QTest::newRow("UTF-16 LE paragraph separators")
        << QByteArray::fromHex("FFFE 4100 2920 2920 0D000A00 4200");
    QTest::newRow("UTF-8 cut off at a line end") << QByteArray::fromHex("EFBBBF 61E381 0D0A 62");
    QTest::newRow("UTF-16 LE of odd length") << QByteArray::fromHex("FFFE 4100 0D000A00 4200 43");
    QTest::newRow("UTF-8 no-break space") << QByteArray::fromHex("EFBBBF 61C2A062 0A 63");
}

void tst_textDocument::unchangedFileSavesToTheSameBytes()
{
    QFETCH(QByteArray, bytes);

    const textDocument::LoadedDocument loaded = loadFileOf(bytes);
    QCOMPARE(loaded.status, ReadStatus::Read);
    QCOMPARE(loaded.shownPercent, std::nullopt);

    // Shown in the editor and taken back unchanged.
    const QList<EditorLine> shown = shownInAnEditor(loaded.file);
    QCOMPARE(bytesToSave(shown, loaded.file), bytes);
    QVERIFY(textDocument::BytesToSave(shown, loaded.file).lost.isEmpty());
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
    QList<EditorLine> typed = loaded.file.editorLines();
    typed.append(EditorLine{QStringLiteral("+")});
    QCOMPARE(bytesToSave(typed, loaded.file), edited);
}

void tst_textDocument::newDocumentUsesCrLf()
{
    const textDocument::DocumentFile newDocument;
    QCOMPARE(bytesToSave(newDocument.editorLines(), newDocument), QByteArray());
    QCOMPARE(bytesToSave(textDocument::LinesOf(QStringLiteral("一\n二")), newDocument),
             QByteArray::fromHex("88EA0D0A93F1"));
}

void tst_textDocument::editKeepsTheBytesOfEveryOtherLine_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("line"); // the editor's line edited (0-based)
    // Replaces the line in place; a "\n" ends it there and adds new lines;
    // a null text removes the line.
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
    // Lines of equal text never trade bytes: the line removed is the one
    // the editor removed.
    QTest::newRow("twin removed above its twin")
        << QByteArray::fromHex("ED40 0D0A FA5C 0D0A 41") << 0 << QString()
        << QByteArray::fromHex("FA5C 0D0A 41");
    QTest::newRow("twin removed below its twin")
        << QByteArray::fromHex("FA5C 0D0A ED40 0D0A 41") << 0 << QString()
        << QByteArray::fromHex("ED40 0D0A 41");
    QTest::newRow("CR only") << QByteArray("a\rb\rc") << 1 << QStringLiteral("x")
                             << QByteArray("a\rx\rc");
    QTest::newRow("CR only, line added")
        << QByteArray("a\rb") << 1 << QStringLiteral("b\nz") << QByteArray("a\rb\rz");
    QTest::newRow("mixed line ends")
        << QByteArray("a\r\nb\nc\rd") << 3 << QStringLiteral("e") << QByteArray("a\r\nb\nc\re");
    QTest::newRow("mixed line ends, line inserted")
        << QByteArray("a\r\nb\nc\rd") << 1 << QStringLiteral("b\nNEW")
        << QByteArray("a\r\nb\nNEW\r\nc\rd");
    // A line edited in place is still that line: it keeps its own line end.
    QTest::newRow("mixed line ends, line emptied")
        << QByteArray("a\nb\r\nc\rd") << 1 << QStringLiteral("") << QByteArray("a\n\r\nc\rd");
    QTest::newRow("mixed line ends, line removed")
        << QByteArray("a\nb\r\nc\rd") << 1 << QString() << QByteArray("a\nc\rd");
    // A lone CR written right before an LF would merge with it into one
    // line end, and a line would vanish.
    QTest::newRow("lone CR before an empty LF line")
        << QByteArray::fromHex("61 0D 62 0A 0A 63") << 1 << QString()
        << QByteArray::fromHex("61 0D0A 0A 63");
    QTest::newRow("new CR line before an empty LF line")
        << QByteArray::fromHex("61 0D 62 0A 0A 63") << 1 << QStringLiteral("b\nB")
        << QByteArray::fromHex("61 0D 62 0A 42 0D0A 0A 63");
    QTest::newRow("lone CR before an LF line, UTF-16")
        << QByteArray::fromHex("FFFE 6100 0D00 6200 0A00 0A00 6300") << 1 << QString()
        << QByteArray::fromHex("FFFE 6100 0D000A00 0A00 6300");
    // Unicode. A new line takes the style of the file's first line end.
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
                               << QByteArray::fromHex("FFFE 4100 0D000A00 4230 0A00 00D8");
    QTest::newRow("UTF-16 BE") << QByteArray::fromHex("FEFF 0041 000D 0042") << 0
                               << QStringLiteral("Z") << QByteArray::fromHex("FEFF 005A 000D 0042");
    // An odd last byte of UTF-16 stays only while its line stays last:
    // anywhere else it would put every later code unit out of step.
    QTest::newRow("UTF-16 LE odd last line no longer last")
        << QByteArray::fromHex("FFFE 4100 0D000A00 4200 43") << 1 << QStringLiteral("B\uFFFD\nx")
        << QByteArray::fromHex("FFFE 4100 0D000A00 4200 FDFF 0D000A00 7800");
    QTest::newRow("UTF-16 BE odd last line no longer last")
        << QByteArray::fromHex("FEFF 0041 000A 0042 43") << 1 << QStringLiteral("B\uFFFD\nx")
        << QByteArray::fromHex("FEFF 0041 000A 0042 FFFD 000A 0078");
    QTest::newRow("UTF-16 LE odd last line edited above")
        << QByteArray::fromHex("FFFE 4100 0D000A00 4200 43") << 0 << QStringLiteral("Q")
        << QByteArray::fromHex("FFFE 5100 0D000A00 4200 43");
    // A line cut off at its end is written afresh once edited: its U+FFFD
    // stands where the bytes were (and the save asks first).
    QTest::newRow("UTF-8 cut off at a line end, edited")
        << QByteArray::fromHex("EFBBBF 61E381 0D0A 62") << 0 << QStringLiteral("a\uFFFD\uFFFDZ")
        << QByteArray::fromHex("EFBBBF 61EFBFBDEFBFBD5A 0D0A 62");
    // A line the box shows as several: an edited part is written afresh,
    // each part followed by its own block break, so none is lost.
    QTest::newRow("UTF-8 paragraph separator, part edited")
        << QByteArray::fromHex("E38182E280A9410A42") << 1 << QStringLiteral("AZ")
        << QByteArray::fromHex("E38182E280A9415A0A42");
    QTest::newRow("UTF-8 paragraph separator, line added after a part")
        << QByteArray::fromHex("E38182E280A9410A42") << 0 << QStringLiteral("あ\n")
        << QByteArray::fromHex("E38182E280A9E280A9410A42");
    QTest::newRow("UTF-8 U+FDD0, first part removed")
        << QByteArray::fromHex("EFBBBF 61EFB79062 0D0A 63") << 0 << QString()
        << QByteArray::fromHex("EFBBBF 62 0D0A 63");
}

void tst_textDocument::editKeepsTheBytesOfEveryOtherLine()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, line);
    QFETCH(QString, replacement);
    QFETCH(QByteArray, saved);

    const textDocument::LoadedDocument loaded = loadFileOf(bytes);
    QCOMPARE(loaded.status, ReadStatus::Read);
    const QList<EditorLine> shown = shownInAnEditor(loaded.file);
    QCOMPARE(bytesToSave(shown, loaded.file), bytes);
    QCOMPARE(bytesToSave(edited(shown, line, replacement), loaded.file), saved);
}

void tst_textDocument::manyEditsKeepEveryUntouchedLine()
{
    // 4 200 lines of the NEC twin of 纊 with LF, every other one changed:
    // each untouched line keeps its bytes and its LF, however many changed.
    const int count = 4200;
    const textDocument::LoadedDocument loaded = loadFileOf(
        QByteArray::fromHex("ED40 0A").repeated(count - 1) + QByteArray::fromHex("ED40"));
    QList<EditorLine> lines = loaded.file.editorLines();
    QCOMPARE(lines.size(), count);
    QByteArray expected;
    for (int i = 0; i < count; ++i) {
        if (i % 2 == 1)
            lines[i] = EditorLine{QStringLiteral("纊纊")};
        expected += QByteArray::fromHex(i % 2 == 1 ? "FA5CFA5C" : "ED40");
        if (i + 1 < count)
            expected += QByteArray::fromHex("0A"); // new lines too: the file's style
    }
    QCOMPARE(bytesToSave(lines, loaded.file), expected);
}

// What a file opens as, from all of its bytes (encodingDetection has the
// detector's own cases; the corpus files are in tst_encodingDetection).
// EUC-JP and ISO-2022-JP files, read in the encoding chosen, one line
// edited: every other line keeps its bytes, ISO-2022-JP's escape sequences
// included, and what the encoding lacks is listed.
void tst_textDocument::jisLinesKeepTheirBytes_data()
{
    using textEncoding::Encoding;
    QTest::addColumn<Encoding>("encoding");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("line"); // as in editKeepsTheBytesOfEveryOtherLine
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<QByteArray>("saved");
    QTest::addColumn<QStringList>("lost");
    const QStringList none;

    // EUC-JP: codes of the vendors' rows, bytes that form no character and
    // a code of JIS X 0212 stay on the lines not edited.
    QTest::newRow("EUC-JP, vendor codes and bad bytes kept")
        << Encoding::EucJp << QByteArray::fromHex("ADA1FCE2 0A A4 8E41 0A 8FB0A1 0A A4A2") << 3
        << QStringLiteral("い") << QByteArray::fromHex("ADA1FCE2 0A A4 8E41 0A 8FB0A1 0A A4A4")
        << none;
    QTest::newRow("EUC-JP, line added")
        << Encoding::EucJp << QByteArray::fromHex("ADA1 0D0A A4A2") << 1
        << QStringLiteral("あ\nｶ～丂") << QByteArray::fromHex("ADA1 0D0A A4A2 0D0A 8EB6A1C18FB0A1")
        << none;
    QTest::newRow("EUC-JP, characters it lacks")
        << Encoding::EucJp << QByteArray::fromHex("41 0A 42") << 0 << QStringLiteral("①㈱髙〜a")
        << QByteArray::fromHex("3F3F3F3F61 0A 42")
        << QStringList{QStringLiteral("U+2460@1"), QStringLiteral("U+3231@1"),
                       QStringLiteral("U+9AD9@1"), QStringLiteral("U+301C@1")};

    // ISO-2022-JP. Lines that end in ASCII, as mail writes them.
    const QByteArray nihongo = QByteArray("\x1B$BF|K\\8l\x1B(B");
    const QByteArray desu = QByteArray("\x1B$B$G$9\x1B(B");
    QTest::newRow("ISO-2022-JP, escapes kept around an edited line")
        << Encoding::Iso2022Jp << nihongo + "\r\nabc\r\n" + desu << 1 << QStringLiteral("x漢")
        << nihongo + "\r\nx\x1B$B4A\x1B(B\r\n" + desu << none;
    // The last line starts in JIS X 0201 Roman, which holds "y" too; the
    // file ends in ASCII.
    QTest::newRow("ISO-2022-JP, a redundant escape kept")
        << Encoding::Iso2022Jp << QByteArray("\x1B(Babc\x1B(B\n\x1B$@4A\x1B(J\nz") << 2
        << QStringLiteral("y") << QByteArray("\x1B(Babc\x1B(B\n\x1B$@4A\x1B(J\ny\x1B(B") << none;
    QTest::newRow("ISO-2022-JP, half-width katakana kept")
        << Encoding::Iso2022Jp << QByteArray("\x1B(I6!\x1B(B\nz") << 1 << QStringLiteral("y")
        << QByteArray("\x1B(I6!\x1B(B\ny") << none;
    // A line that leaves kanji on, and the next line that relies on it.
    const QByteArray leavesKanji = QByteArray("\x1B$B4A");
    const QByteArray reliesOnIt = QByteArray(";z\x1B(B");
    QTest::newRow("ISO-2022-JP, edited line ends in the set the next starts in")
        << Encoding::Iso2022Jp << leavesKanji + "\n" + reliesOnIt + "\nA" << 0
        << QStringLiteral("漢a") << QByteArray("\x1B$B4A\x1B(Ba\x1B$B\n") + reliesOnIt + "\nA"
        << none;
    QTest::newRow("ISO-2022-JP, line relying on a removed line is written afresh")
        << Encoding::Iso2022Jp << "A\n" + leavesKanji + "\n" + reliesOnIt + "\nB" << 1 << QString()
        << QByteArray("A\n\x1B$B;z\x1B(B\nB") << none;
    QTest::newRow("ISO-2022-JP, line typed after a last line in kanji")
        << Encoding::Iso2022Jp << leavesKanji << 0 << QStringLiteral("漢\nb")
        << leavesKanji + "\r\n\x1B(Bb" << none;
    // Each set a line can leave on for the next one, and an edit of the
    // line before it, of the line itself and of the line that relies on
    // the set: that line still reads as it did.
    struct LeftOn {
        const char* set;
        QByteArray line1; // leaves the set on
        QString text1;
        QByteArray line1Edited; // "q" typed at its end
        QByteArray line2;       // relies on the set
        QString text2;
        QByteArray line2Edited; // "q" typed at its end
        QStringList lost2;
    };
    const auto hex = [](const char* digits) { return QByteArray::fromHex(digits); };
    const QList<LeftOn> leftOn = {
        {"JIS X 0201 Roman", hex("1B2442467C4B5C 1B284A 616263"), QStringLiteral("日本abc"),
         hex("1B2442467C4B5C 1B2842 61626371 1B284A"), hex("5C646566 1B2842"),
         QStringLiteral("¥def"), hex("5C64656671 1B2842"), none},
        {"half-width katakana", hex("41 1B2849"), QStringLiteral("A"), hex("4171 1B2849"),
         hex("3637 1B2842"), QStringLiteral("ｶｷ"), hex("1B2842 3F3F71"),
         QStringList{QStringLiteral("U+FF76@3"), QStringLiteral("U+FF77@3")}},
        {"JIS X 0208 after ESC $ @", hex("1B2440 3441"), QStringLiteral("漢"),
         hex("1B2442 3441 1B2842 71 1B2440"), hex("3B7A 1B2842"), QStringLiteral("字"),
         hex("3B7A 1B2842 71"), none},
        {"JIS X 0208 after ESC $ B", hex("1B2442 3441"), QStringLiteral("漢"),
         hex("1B2442 3441 1B2842 71 1B2442"), hex("3B7A 1B2842"), QStringLiteral("字"),
         hex("3B7A 1B2842 71"), none},
        {"ASCII", hex("1B2442 3441 1B2842"), QStringLiteral("漢"), hex("1B2442 3441 1B2842 71"),
         hex("5C"), QStringLiteral("\\"), hex("5C71"), none},
    };
    for (const LeftOn& set : leftOn) {
        const auto file = [](const QByteArray& top, const QByteArray& line1,
                             const QByteArray& line2) {
            return top + '\n' + line1 + '\n' + line2 + QByteArray("\nend");
        };
        const QByteArray bytes = file("top", set.line1, set.line2);
        QTest::addRow("ISO-2022-JP, %s left on, the line before edited", set.set)
            << Encoding::Iso2022Jp << bytes << 0 << QStringLiteral("topq")
            << file("topq", set.line1, set.line2) << none;
        QTest::addRow("ISO-2022-JP, %s left on, that line edited", set.set)
            << Encoding::Iso2022Jp << bytes << 1 << set.text1 + u'q'
            << file("top", set.line1Edited, set.line2) << none;
        QTest::addRow("ISO-2022-JP, %s left on, the line relying on it edited", set.set)
            << Encoding::Iso2022Jp << bytes << 2 << set.text2 + u'q'
            << file("top", set.line1, set.line2Edited) << set.lost2;
    }
    QTest::newRow("ISO-2022-JP, yen and overline typed")
        << Encoding::Iso2022Jp << nihongo + "\nb" << 1 << QStringLiteral("¥1‾")
        << nihongo + "\n\x1B(J\\1~\x1B(B" << none;
    QTest::newRow("ISO-2022-JP, characters it lacks")
        << Encoding::Iso2022Jp << nihongo + "\nb" << 1 << QStringLiteral("ｶ①髙丂〜～")
        << nihongo + "\n?????\x1B$B!A\x1B(B"
        << QStringList{QStringLiteral("U+FF76@2"), QStringLiteral("U+2460@2"),
                       QStringLiteral("U+9AD9@2"), QStringLiteral("U+4E02@2"),
                       QStringLiteral("U+301C@2")};
    QTest::newRow("ISO-2022-JP, escape typed")
        << Encoding::Iso2022Jp << QByteArray("a") << 0 << QStringLiteral("\u001B$B")
        << QByteArray("?$B") << QStringList{QStringLiteral("U+001B@1")};
}

void tst_textDocument::jisLinesKeepTheirBytes()
{
    QFETCH(textEncoding::Encoding, encoding);
    QFETCH(QByteArray, bytes);
    QFETCH(int, line);
    QFETCH(QString, replacement);
    QFETCH(QByteArray, saved);
    QFETCH(QStringList, lost);

    const TestFolder folder;
    const textDocument::LoadedDocument loaded =
        textDocument::LoadDocument(folder.file(QStringLiteral("a.txt"), bytes), encoding);
    QCOMPARE(loaded.status, ReadStatus::Read);
    QCOMPARE(loaded.file.encoding, encoding);
    const QList<EditorLine> shown = shownInAnEditor(loaded.file);
    QCOMPARE(bytesToSave(shown, loaded.file), bytes);
    const textDocument::SaveBytes planned =
        textDocument::BytesToSave(edited(shown, line, replacement), loaded.file);
    QCOMPARE(planned.bytes, saved);
    QCOMPARE(lostOf(planned), lost);
    // The lines saved are the document's lines from now on: saving them
    // again unchanged gives the same bytes.
    textDocument::DocumentFile after = loaded.file;
    after.lines = planned.lines;
    QCOMPARE(bytesToSave(after.editorLines(), after), saved);
}

// A stream of EUC-JP or ISO-2022-JP decoded in pieces of any size reads as
// it does whole: a character or an escape sequence cut between two pieces
// is joined, and ISO-2022-JP's set carries across pieces and line ends.
// What the character check's mail target says ISO-2022-JP carries is what
// saving in ISO-2022-JP writes, ¥ and ‾ of JIS X 0201 Roman included; they
// differ only where the check follows the JIS standard's readings and the
// save code page 932's (the save offers 互換文字に置き換えて保存 for them),
// and at SO and SI, which the save never writes, as a reader would take
// them for a change of set (the check flags them as invisible anyway).
void tst_textDocument::mailCheckAndIso2022JpSaveAgree()
{
    using characterCategories::Target;
    // SO, SI and the check's JIS forms ¢ £ ¬ ‖ − 〜, which the save cannot
    // write; code page 932's forms ∥ － ～ ￠ ￡ ￢, which the save writes at
    // their codes.
    const QList<char32_t> checkOnlyExpected = {0x000E, 0x000F, 0x00A2, 0x00A3,
                                               0x00AC, 0x2016, 0x2212, 0x301C};
    const QList<char32_t> saveOnlyExpected = {0x2225, 0xFF0D, 0xFF5E, 0xFFE0, 0xFFE1, 0xFFE2};
    QList<char32_t> checkOnly;
    QList<char32_t> saveOnly;
    for (char32_t c = 0; c <= 0xFFFF; ++c) {
        if (QChar::isSurrogate(c))
            continue;
        const QString character = codePointText::character(c);
        const std::optional<QByteArray> encoded =
            textEncoding::Standard().encode(textEncoding::Encoding::Iso2022Jp, character);
        QVERIFY(encoded);
        const bool written = textEncoding::FindUnrepresentable(textEncoding::Encoding::Iso2022Jp,
                                                               character, *encoded)
                                 .isEmpty();
        const bool taken = characterCategories::factsOf(c).takes(Target::Mail);
        if (taken && !written)
            checkOnly.append(c);
        if (written && !taken)
            saveOnly.append(c);
    }
    QCOMPARE(checkOnly, checkOnlyExpected);
    QCOMPARE(saveOnly, saveOnlyExpected);
}

void tst_textDocument::streamDecoderJoinsCharactersCutBetweenPieces_data()
{
    using textEncoding::Encoding;
    QTest::addColumn<Encoding>("encoding");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    QTest::newRow("EUC-JP") << Encoding::EucJp
                            << QByteArray::fromHex("A4A2 8EB6 8FB0A1 0D0A ADA1 41 A4")
                            << QStringLiteral("あｶ丂\r\n①A\uFFFD");
    QTest::newRow("EUC-JP, broken codes")
        << Encoding::EucJp << QByteArray::fromHex("8F A1 41 8E 0A 8FB0 0A")
        << QStringLiteral("\uFFFD\uFFFDA\uFFFD\n\uFFFD\uFFFD\n");
    QTest::newRow("ISO-2022-JP") << Encoding::Iso2022Jp
                                 << QByteArray("\x1B$B4A\r\n;z\x1B(Ba\x1B(I6\x1B(J~\x1B$(D0!")
                                 << QStringLiteral("漢\r\n字aｶ‾丂");
    QTest::newRow("ISO-2022-JP, broken escapes and a lone byte")
        << Encoding::Iso2022Jp << QByteArray("\x1B$Z\x1B$B4") << QStringLiteral("\uFFFD$Z\uFFFD");
}

void tst_textDocument::streamDecoderJoinsCharactersCutBetweenPieces()
{
    QFETCH(textEncoding::Encoding, encoding);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    for (const qsizetype size : {1, 2, 3, 5, 1024}) {
        textEncoding::StreamDecoder decoder(encoding, textEncoding::StreamDecoder::KeepAll);
        for (qsizetype i = 0; i < bytes.size(); i += size) {
            const qsizetype n = std::min(size, bytes.size() - i);
            QVERIFY(decoder.decode(QByteArrayView(bytes).sliced(i, n), i + n == bytes.size()));
        }
        if (decoder.text() != text)
            qWarning("pieces of %lld bytes", static_cast<long long>(size));
        QCOMPARE(decoder.text(), text);
        QCOMPARE(decoder.length(), text.size());
    }
}

void tst_textDocument::detectsTheEncoding_data()
{
    using textEncoding::Encoding;
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Encoding>("encoding");
    QTest::addColumn<QString>("text");

    QTest::newRow("empty") << QByteArray() << Encoding::ShiftJis << QString();
    QTest::newRow("ASCII") << QByteArray("abc") << Encoding::ShiftJis << QStringLiteral("abc");
    QTest::newRow("Shift-JIS") << QByteArray::fromHex("82A082A2") << Encoding::ShiftJis
                               << QStringLiteral("あい");
    // Two-byte UTF-8 alone ("café", "÷÷") is UTF-8 when the detector says
    // so; it could be half-width katakana (ﾃｷﾃｷ), but that is the rarer.
    QTest::newRow("two-byte UTF-8 alone")
        << QByteArray::fromHex("C3B7C3B7") << Encoding::Utf8 << QStringLiteral("÷÷");
    QTest::newRow("UTF-8 Japanese")
        << QByteArray::fromHex("E38182") << Encoding::Utf8 << QStringLiteral("あ");
    QTest::newRow("UTF-8 beyond U+FFFF")
        << QByteArray::fromHex("F0A0AEB7") << Encoding::Utf8 << QStringLiteral("𠮷");
    QTest::newRow("UTF-8 then an overlong pair")
        << QByteArray::fromHex("E38182C1BF") << Encoding::ShiftJis << QStringLiteral("縺っｿ");
    QTest::newRow("UTF-8 then the lowest pair")
        << QByteArray::fromHex("E38182C280") << Encoding::Utf8 << QStringLiteral("あ\u0080");
    QTest::newRow("UTF-8 cut, whole file")
        << QByteArray::fromHex("E38182E381") << Encoding::ShiftJis << QStringLiteral("縺ゅ\uFFFD");
    QTest::newRow("EUC-JP") << QByteArray::fromHex("C6FCCBDCB8EC0D0AA4C7A4B90D0A")
                            << Encoding::EucJp << QStringLiteral("日本語\nです\n");
    QTest::newRow("ISO-2022-JP") << QByteArray("\x1B$BF|K\\8l\x1B(B\r\n\x1B$B$G$9\x1B(B\r\n")
                                 << Encoding::Iso2022Jp << QStringLiteral("日本語\nです\n");
    QTest::newRow("UTF-8 BOM") << QByteArray::fromHex("EFBBBF41") << Encoding::Utf8Bom
                               << QStringLiteral("A");
    QTest::newRow("UTF-16 LE") << QByteArray::fromHex("FFFE4100") << Encoding::Utf16Le
                               << QStringLiteral("A");
    QTest::newRow("UTF-16 BE") << QByteArray::fromHex("FEFF0041") << Encoding::Utf16Be
                               << QStringLiteral("A");
    QTest::newRow("UTF-16 LE without a mark")
        << QByteArray::fromHex("E5652C679E8A0D000A00E5652C679E8A0D000A00") << Encoding::Utf16Le
        << QStringLiteral("日本語\n日本語\n");
}

void tst_textDocument::detectsTheEncoding()
{
    QFETCH(QByteArray, bytes);
    QFETCH(textEncoding::Encoding, encoding);
    QFETCH(QString, text);
    const textDocument::LoadedDocument loaded = loadFileOf(bytes);
    QCOMPARE(loaded.file.encoding, encoding);
    QCOMPARE(loaded.editorText, text);
    const std::optional<textDocument::DocumentFile> read = textDocument::ReadBytes(bytes);
    QVERIFY(read);
    QCOMPARE(read->encoding, encoding);
    QCOMPARE(read->shownText(), text);
}

void tst_textDocument::chosenEncodingIsUsed_data()
{
    using textEncoding::Encoding;
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Encoding>("encoding");
    QTest::addColumn<QString>("text");

    const QByteArray twoByte = QByteArray::fromHex("C3B7");
    QTest::newRow("Shift-JIS") << twoByte << Encoding::ShiftJis << QStringLiteral("ﾃｷ");
    QTest::newRow("UTF-8") << twoByte << Encoding::Utf8 << QStringLiteral("÷");
    QTest::newRow("UTF-16 LE") << twoByte << Encoding::Utf16Le << QStringLiteral("\uB7C3");
    QTest::newRow("UTF-16 BE") << twoByte << Encoding::Utf16Be << QStringLiteral("\uC3B7");
    QTest::newRow("EUC-JP") << QByteArray::fromHex("A4A2") << Encoding::EucJp
                            << QStringLiteral("あ");
    QTest::newRow("EUC-JP as Shift-JIS")
        << QByteArray::fromHex("A4A2") << Encoding::ShiftJis << QStringLiteral("､｢");
    QTest::newRow("ISO-2022-JP") << QByteArray("\x1B$B$\"\x1B(B") << Encoding::Iso2022Jp
                                 << QStringLiteral("あ");
    QTest::newRow("ISO-2022-JP as Shift-JIS") << QByteArray("\x1B$B$\"\x1B(B") << Encoding::ShiftJis
                                              << QStringLiteral("\u001B$B$\"\u001B(B");
}

void tst_textDocument::chosenEncodingIsUsed()
{
    QFETCH(QByteArray, bytes);
    QFETCH(textEncoding::Encoding, encoding);
    QFETCH(QString, text);
    const TestFolder folder;
    const QString path = folder.file(QStringLiteral("a.txt"), bytes);
    const textDocument::LoadedDocument loaded = textDocument::LoadDocument(path, encoding);
    QCOMPARE(loaded.file.encoding, encoding);
    QCOMPARE(loaded.editorText, text);
    const std::optional<textDocument::DocumentFile> read = textDocument::ReadBytes(bytes, encoding);
    QVERIFY(read);
    QCOMPARE(read->shownText(), text);
}

void tst_textDocument::chosenUtf16WritesNoMark()
{
    using textEncoding::Encoding;
    const TestFolder folder;
    const QString path = folder.file(QStringLiteral("a.txt"), QByteArray::fromHex("C3B7"));
    const textDocument::LoadedDocument wide = textDocument::LoadDocument(path, Encoding::Utf16Le);
    // A file without a byte-order mark gets none when it is saved.
    QList<EditorLine> typed = wide.file.editorLines();
    typed.append(EditorLine{QStringLiteral("A")});
    QCOMPARE(bytesToSave(typed, wide.file), QByteArray::fromHex("C3B7 0D000A00 4100"));
    // UTF-8 chosen for a file with the mark keeps the mark.
    const QString marked = folder.file(QStringLiteral("b.txt"), QByteArray::fromHex("EFBBBF41"));
    const textDocument::LoadedDocument loaded = textDocument::LoadDocument(marked, Encoding::Utf8);
    QCOMPARE(loaded.file.encoding, Encoding::Utf8Bom);
    QCOMPARE(loaded.editorText, QStringLiteral("A"));
}

void tst_textDocument::changedLinesListWhatTheEncodingLacks_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("texts"); // every line's text, each still its loaded line
    QTest::addColumn<QStringList>("lost");  // "U+XXXX@line"
    QTest::addColumn<QByteArray>("saved");

    // Line 2 holds a byte that did not decode and stays as it is: only the
    // changed lines 1 and 3 count.
    QTest::newRow("Shift-JIS") << QByteArray::fromHex("61 0D0A FF 0D0A 63")
                               << QStringList{QStringLiteral("a𠮷〜"), QStringLiteral("\uFFFD"),
                                              QStringLiteral("c\uFFFDé")}
                               << QStringList{QStringLiteral("U+20BB7@1"),
                                              QStringLiteral("U+301C@1"),
                                              QStringLiteral("U+FFFD@3"),
                                              QStringLiteral("U+00E9@3")}
                               << QByteArray::fromHex("613F3F 0D0A FF 0D0A 633F3F");
    // Characters the code page holds, duplicates included, lose nothing.
    QTest::newRow("Shift-JIS, all held") << QByteArray("a") << QStringList{QStringLiteral("纊≒ｱ\t")}
                                         << QStringList() << QByteArray::fromHex("FA5C81E0B109");
    // The codec writes U+F86F as 87 82, which reads back as "№".
    QTest::newRow("Shift-JIS, a look-alike")
        << QByteArray("a") << QStringList{QStringLiteral("\uF86F№")}
        << QStringList{QStringLiteral("U+F86F@1")} << QByteArray::fromHex("3F8782");
    QTest::newRow("UTF-8, bytes that did not decode")
        << QByteArray::fromHex("EFBBBF E38182 0A 61FF62")
        << QStringList{QStringLiteral("あ"), QStringLiteral("a\uFFFDbc")}
        << QStringList{QStringLiteral("U+FFFD@2")}
        << QByteArray::fromHex("EFBBBF E38182 0A 61EFBFBD6263");
    QTest::newRow("UTF-8, lone surrogate")
        << QByteArray::fromHex("EFBBBF 61") << QStringList{QStringLiteral("b") + QChar(0xD800)}
        << QStringList{QStringLiteral("U+D800@1")} << QByteArray::fromHex("EFBBBF 62EFBFBD");
    QTest::newRow("UTF-16, lone surrogate kept")
        << QByteArray::fromHex("FFFE 6100") << QStringList{QStringLiteral("b") + QChar(0xD800)}
        << QStringList() << QByteArray::fromHex("FFFE 620000D8");
}

void tst_textDocument::changedLinesListWhatTheEncodingLacks()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, lost);
    QFETCH(QByteArray, saved);
    const textDocument::LoadedDocument loaded = loadFileOf(bytes);
    QList<EditorLine> lines = loaded.file.editorLines();
    QCOMPARE(lines.size(), texts.size());
    for (qsizetype i = 0; i < lines.size(); ++i)
        lines[i].text = texts[i];
    const textDocument::SaveBytes planned = textDocument::BytesToSave(lines, loaded.file);
    QCOMPARE(lostOf(planned), lost);
    QCOMPARE(planned.bytes, saved);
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
    QList<EditorLine> lines = loaded.file.editorLines();
    QVERIFY(!textDocument::BytesToSave(lines, loaded.file, failing).failed);
    lines[0].text = QStringLiteral("abcd");
    const textDocument::SaveBytes saved = textDocument::BytesToSave(lines, loaded.file, failing);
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
    // Saved unchanged, a cut document keeps what was shown, from the file's
    // bytes: the shown text ends with the line end of the 5461st line.
    const QByteArray shownBytes = percent ? bytes.left(5461 * 4) : bytes;
    QCOMPARE(bytesToSave(loaded.file.editorLines(), loaded.file), shownBytes);
}

void tst_textDocument::cutDocumentKeepsTheBytesItShows_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("saved"); // saved unchanged
    QTest::addColumn<QStringList>("lost");
    const QByteArray twins = QByteArray::fromHex("ED40").repeated(16383);

    // Neither re-encoded (ED40 would become FA5C, 8790 81E0) nor with its
    // line ends changed.
    QTest::newRow("twins in the line the cut ends in")
        << twins + QByteArray::fromHex("ED40ED40") << twins << QStringList();
    QTest::newRow("twins and line ends before the cut")
        << QByteArray::fromHex("8790 0A ED40 0D 41 0D0A") + twins
        << QByteArray::fromHex("8790 0A ED40 0D 41 0D0A") + twins.left(2 * 16376) << QStringList();
    QTest::newRow("bytes that form no character")
        << QByteArray::fromHex("FF").repeated(20000) << QByteArray::fromHex("FF").repeated(16383)
        << QStringList();
    // The cut falls between CR and LF: the editor shows an empty last
    // line after the line, which keeps its whole line end.
    QTest::newRow("cut inside CR LF")
        << QByteArray(16382, 'x') + QByteArray("\r\ny")
        << QByteArray(16382, 'x') + QByteArray("\r\n") << QStringList();
    QTest::newRow("UTF-8, cut after a whole character")
        << QByteArray::fromHex("E38182").repeated(16384)
        << QByteArray::fromHex("E38182").repeated(16383) << QStringList();
    // The limit falls inside a surrogate pair: the cut leaves the whole
    // pair out, never half of it, so the text keeps its bytes and nothing
    // is asked about.
    QTest::newRow("UTF-8, limit inside a surrogate pair")
        << QByteArray(16382, 'a') + QByteArray::fromHex("F0A0AEB7 62") << QByteArray(16382, 'a')
        << QStringList();
    QTest::newRow("UTF-16 LE, limit inside a surrogate pair")
        << QByteArray::fromHex("FFFE") + QByteArray::fromHex("6100").repeated(16382) +
               QByteArray::fromHex("42D8B7DF 6200")
        << QByteArray::fromHex("FFFE") + QByteArray::fromHex("6100").repeated(16382)
        << QStringList();
    // The last character shown is the U+FFFD of a lead byte whose next
    // byte does not fit it (82 20): the lead byte alone is what it shows.
    QTest::newRow("Shift-JIS, limit after a lead byte that did not decode")
        << QByteArray(16382, 'a') + QByteArray::fromHex("8220 62")
        << QByteArray(16382, 'a') + QByteArray::fromHex("82") << QStringList();
    const QByteArray eucJp = QByteArray::fromHex("C6FCCBDCB8ECA4C7A4B9"); // 日本語です
    QTest::newRow("EUC-JP, cut after a whole character")
        << eucJp.repeated(3300) << eucJp.repeated(3300).first(2 * 16383) << QStringList();
    // The line the cut ends in keeps the bytes of what is shown: it ends
    // in kanji, as it did at that point.
    QTest::newRow("ISO-2022-JP, cut in a run of kanji")
        << QByteArray("\x1B$B") + QByteArray("4A").repeated(16400) + QByteArray("\x1B(B")
        << QByteArray("\x1B$B") + QByteArray("4A").repeated(16383) << QStringList();
}

void tst_textDocument::cutDocumentKeepsTheBytesItShows()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, saved);
    QFETCH(QStringList, lost);
    const textDocument::LoadedDocument loaded = loadFileOf(bytes);
    QVERIFY(loaded.shownPercent.has_value());
    const textDocument::SaveBytes planned =
        textDocument::BytesToSave(shownInAnEditor(loaded.file), loaded.file);
    QCOMPARE(planned.bytes, saved);
    QCOMPARE(lostOf(planned), lost);
}

void tst_textDocument::characterSplitBetweenReadPiecesIsJoined_data()
{
    using textEncoding::Encoding;
    QTest::addColumn<Encoding>("encoding");
    QTest::addColumn<QByteArray>("character"); // bytes that read as one character
    QTest::addColumn<int>("before");           // of its bytes in the first piece

    QTest::newRow("Shift-JIS") << Encoding::ShiftJis << QByteArray::fromHex("82A0") << 1;
    QTest::newRow("UTF-8, 1 + 2") << Encoding::Utf8 << QByteArray::fromHex("E38182") << 1;
    QTest::newRow("UTF-8, 2 + 1") << Encoding::Utf8 << QByteArray::fromHex("E38182") << 2;
    QTest::newRow("EUC-JP") << Encoding::EucJp << QByteArray::fromHex("A4A2") << 1;
    QTest::newRow("EUC-JP katakana") << Encoding::EucJp << QByteArray::fromHex("8EB6") << 1;
    QTest::newRow("EUC-JP JIS X 0212, 1 + 2")
        << Encoding::EucJp << QByteArray::fromHex("8FB0A1") << 1;
    QTest::newRow("EUC-JP JIS X 0212, 2 + 1")
        << Encoding::EucJp << QByteArray::fromHex("8FB0A1") << 2;
    const QByteArray kanji("\x1B$B4A\x1B(B");
    QTest::newRow("ISO-2022-JP, in ESC $ B") << Encoding::Iso2022Jp << kanji << 1;
    QTest::newRow("ISO-2022-JP, in ESC $ B, later") << Encoding::Iso2022Jp << kanji << 2;
    QTest::newRow("ISO-2022-JP, in the code") << Encoding::Iso2022Jp << kanji << 4;
    QTest::newRow("ISO-2022-JP, in ESC ( B") << Encoding::Iso2022Jp << kanji << 6;
}

void tst_textDocument::characterSplitBetweenReadPiecesIsJoined()
{
    QFETCH(textEncoding::Encoding, encoding);
    QFETCH(QByteArray, character);
    QFETCH(int, before);
    // The character across the boundary of the first 64 KiB read piece, in
    // a text of 117025 characters: N = 3276700 / 234050 = 14 exactly. Were
    // it decoded as two or more, the 117026 characters would give 13.
    QByteArray bytes(65536 - before, 'a');
    bytes += character;
    bytes += QByteArray(117025 - bytes.size() + character.size() - 1, 'b');

    const TestFolder folder;
    const textDocument::LoadedDocument loaded =
        textDocument::LoadDocument(folder.file(QStringLiteral("a.txt"), bytes), encoding);
    QCOMPARE(loaded.shownPercent, std::optional<int>(14));
    QCOMPARE(loaded.editorText, QString(textDocument::MaxShownCharacters, u'a'));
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
    QCOMPARE(bytesToSave(textDocument::LinesOf(QStringLiteral("a\nb")), loaded.file),
             QByteArray("a\r\nb"));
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
