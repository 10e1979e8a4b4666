// The file's own bytes for the characters of loaded lines: which bytes of
// a line stand for which code point, in every encoding the codec reads;
// the bytes behind an editor line that is still a loaded line; and the
// tooltip's line about them.
#include "document/fileBytes.h"
#include "support/codePoints.h"

#include <QTest>

using fileBytes::Found;
using fileBytes::LineWalker;
using fileBytes::Span;
using textEncoding::Encoding;

// Registers Encoding with Qt's meta-type system, so QTest::addColumn<Encoding> and QFETCH can
// carry it through the data-driven rows.
Q_DECLARE_METATYPE(Encoding)

namespace {

// Spans as "unit+units:byte+bytes", blank-separated; "none" for no spans.
QString spansText(const std::optional<QList<Span>>& spans)
{
    // An absent result prints "none", while a present but empty list joins to an empty string. The
    // tables can therefore tell a failed match apart from a matched empty line.
    if (!spans)
        return QStringLiteral("none");
    QStringList parts;
    // Each span prints as unit+units:byte+bytes. For example, "1+2:3+4" reads as two UTF-16 units
    // starting at unit 1, backed by four bytes starting at byte 3.
    for (const Span& span : *spans)
        parts << QStringLiteral("%1+%2:%3+%4")
                     .arg(span.unit)
                     .arg(span.units)
                     .arg(span.byte)
                     .arg(span.bytes);
    return parts.join(QLatin1Char(' '));
}

// What the file holds, as "hex" or "hex undecoded"; "none" for nothing.
QString foundText(const std::optional<Found>& found)
{
    if (!found)
        return QStringLiteral("none");
    // Bytes print as uppercase hex with no separators, such as "ED40". The undecoded flag adds "
    // undecoded" after a blank, which toolTipLines later strips with section().
    return QString::fromLatin1(found->bytes.toHex().toUpper()) +
           (found->undecoded ? QStringLiteral(" undecoded") : QString());
}

// A codec that reads a run of "?" bytes as one U+FFFD and every other byte
// as itself, so that "??" may stand for one U+FFFD or two.
class RunCodec final : public textEncoding::Codec {
public:
    // Decodes each piece into one text and one default LineState, ignoring the encoding and the
    // incoming state. A piece's text therefore never depends on the pieces before it.
    std::optional<textEncoding::DecodedLines> decodeLines(
        Encoding, const QList<QByteArrayView>& pieces,
        const textEncoding::LineState&) const override
    {
        textEncoding::DecodedLines decoded;
        QStringList& texts = decoded.texts;
        for (const QByteArrayView piece : pieces) {
            QString text;
            for (qsizetype i = 0; i < piece.size(); ++i) {
                if (piece[i] != '?')
                    text += QLatin1Char(piece[i]);
                else if (i == 0 || piece[i - 1] != '?')
                    text += QChar(QChar::ReplacementCharacter);
            }
            texts << text;
            decoded.ends.append(textEncoding::LineState{});
        }
        return decoded;
    }
    // Ignores the encoding and both line states and returns the text as Latin-1.
    std::optional<QByteArray> encodeLine(Encoding, const QString& text,
                                         const textEncoding::LineState&,
                                         const textEncoding::LineState&) const override
    {
        return text.toLatin1();
    }
};

} // namespace

// Each data-driven slot is paired with a _data slot that adds one row per case. QTest runs the
// slot once for each row.
class tst_fileBytes : public QObject {
    Q_OBJECT

private slots:
    void spansOfLines_data();
    void spansOfLines();
    void spansOfIso2022JpLines_data();
    void spansOfIso2022JpLines();
    void replacementTakesWhatTheRestAllows();
    void bytesBehindEditorLines_data();
    void bytesBehindEditorLines();
    void bytesOfOtherVersionsAndCutLines();
    void toolTipLines_data();
    void toolTipLines();
};

// Each row pairs a line's bytes with the text expected from them and the spans expected from the
// walker. In the rows marked "none", the text is one the bytes cannot produce.
void tst_fileBytes::spansOfLines_data()
{
    QTest::addColumn<Encoding>("encoding");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("spans");

    const QString replacement(QChar::ReplacementCharacter);
    QTest::newRow("Shift-JIS kana and ASCII")
        << Encoding::ShiftJis << QByteArray::fromHex("82A041") << QStringLiteral("あA")
        << QStringLiteral("0+1:0+2 1+1:2+1");
    QTest::newRow("Shift-JIS NEC-selected twin and IBM code of 纊")
        << Encoding::ShiftJis << QByteArray::fromHex("ED40FA5C") << QStringLiteral("纊纊")
        << QStringLiteral("0+1:0+2 1+1:2+2");
    QTest::newRow("Shift-JIS half-width katakana")
        << Encoding::ShiftJis << QByteArray::fromHex("B6DE") << QStringLiteral("ｶﾞ")
        << QStringLiteral("0+1:0+1 1+1:1+1");
    // 0x20 does not follow the lead byte 0x82 as its partner, so the lead alone becomes a one-byte
    // U+FFFD. The blank and "A" then keep spans of their own at bytes 1 and 2.
    QTest::newRow("Shift-JIS lead byte before a blank: the blank is its own")
        << Encoding::ShiftJis << QByteArray::fromHex("822041") << replacement + QStringLiteral(" A")
        << QStringLiteral("0+1:0+1 1+1:1+1 2+1:2+1");
    QTest::newRow("Shift-JIS unassigned pair: one U+FFFD for both bytes")
        << Encoding::ShiftJis << QByteArray::fromHex("854041") << replacement + QStringLiteral("A")
        << QStringLiteral("0+1:0+2 1+1:2+1");
    // The first @ is the trail of the unassigned pair and is absorbed into the two-byte U+FFFD.
    // The two @ that follow then map to bytes 2 and 3.
    QTest::newRow("Shift-JIS unassigned pair whose trail byte is @, then @")
        << Encoding::ShiftJis << QByteArray::fromHex("85404040")
        << replacement + QStringLiteral("@@") << QStringLiteral("0+1:0+2 1+1:2+1 2+1:3+1");
    QTest::newRow("Shift-JIS lead byte at the line's end")
        << Encoding::ShiftJis << QByteArray::fromHex("4182") << QStringLiteral("A") + replacement
        << QStringLiteral("0+1:0+1 1+1:1+1");
    // Spans count UTF-16 units. The supplementary character fills units 1 and 2, hence "1+2", and
    // its four bytes start at byte 3, after the three bytes of あ.
    QTest::newRow("UTF-8 BMP and a surrogate pair")
        << Encoding::Utf8 << QByteArray::fromHex("E38182F0A0AEB7") << textOf(U"あ\U00020BB7")
        << QStringLiteral("0+1:0+3 1+2:3+4");
    QTest::newRow("UTF-8 kanji with a variation selector")
        << Encoding::Utf8 << QByteArray::fromHex("E8919BF3A08480") << textOf(U"葛\U000E0100")
        << QStringLiteral("0+1:0+3 1+2:3+4");
    QTest::newRow("UTF-8 U+FFFD written in the file")
        << Encoding::Utf8 << QByteArray::fromHex("EFBFBD41") << replacement + QStringLiteral("A")
        << QStringLiteral("0+1:0+3 1+1:3+1");
    // The two bytes of the cut-off sequence each become their own U+FFFD. Every span is therefore
    // one unit and one byte.
    QTest::newRow("UTF-8 sequence cut off before ASCII: a U+FFFD per byte")
        << Encoding::Utf8 << QByteArray::fromHex("E38141")
        << replacement + replacement + QStringLiteral("A")
        << QStringLiteral("0+1:0+1 1+1:1+1 2+1:2+1");
    // The test expects U+FEFF inside a line to be an ordinary three-byte character that takes its
    // own span, not a marker that is skipped.
    QTest::newRow("UTF-8 U+FEFF inside a line")
        << Encoding::Utf8 << QByteArray::fromHex("61EFBBBF62") << textOf(U"a\uFEFFb")
        << QStringLiteral("0+1:0+1 1+1:1+3 2+1:4+1");
    QTest::newRow("UTF-16 LE") << Encoding::Utf16Le << QByteArray::fromHex("410042D8B7DF")
                               << textOf(U"A\U00020BB7") << QStringLiteral("0+1:0+2 1+2:2+4");
    QTest::newRow("UTF-16 BE") << Encoding::Utf16Be << QByteArray::fromHex("30423042")
                               << QStringLiteral("ああ") << QStringLiteral("0+1:0+2 1+1:2+2");
    QTest::newRow("EUC-JP kana, half-width katakana, a vendor kanji read but not written")
        << Encoding::EucJp << QByteArray::fromHex("A4A28EB6FCE2") << QStringLiteral("あｶ髙")
        << QStringLiteral("0+1:0+2 1+1:2+2 2+1:4+2");
    // An empty line yields an empty span list rather than none, so it prints as an empty string.
    QTest::newRow("empty line") << Encoding::ShiftJis << QByteArray() << QString() << QString();
    // The walker returns no spans when the bytes decode to other text, to too little text, or
    // leave bytes unused.
    QTest::newRow("bytes of another text") << Encoding::ShiftJis << QByteArray::fromHex("82A0")
                                           << QStringLiteral("い") << QStringLiteral("none");
    QTest::newRow("text longer than the bytes") << Encoding::ShiftJis << QByteArray::fromHex("41")
                                                << QStringLiteral("AB") << QStringLiteral("none");
    QTest::newRow("bytes left over") << Encoding::ShiftJis << QByteArray::fromHex("4142")
                                     << QStringLiteral("A") << QStringLiteral("none");
}

// The walker uses the row's encoding with no codec or start state given, and the expected spans
// are compared as text.
void tst_fileBytes::spansOfLines()
{
    QFETCH(Encoding, encoding);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QFETCH(QString, spans);
    LineWalker walker(encoding);
    QCOMPARE(spansText(walker.spans(bytes, text)), spans);
}

// ISO-2022-JP: a character's bytes are its code in the set in force; the
// escape sequences that choose the set belong to no character.
void tst_fileBytes::spansOfIso2022JpLines_data()
{
    QTest::addColumn<QByteArray>("start"); // the escape the line starts after; empty: none
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("spans");

    const QByteArray ascii;
    // The three-byte kanji escape comes first, so あ starts at byte 3. The return-to-ASCII escape
    // fills bytes 5 to 7, which puts A at byte 8.
    QTest::newRow("one kanji between its escapes")
        << ascii << QByteArray::fromHex("1B2442 2422 1B2842 41") << QStringLiteral("あA")
        << QStringLiteral("0+1:3+2 1+1:8+1");
    QTest::newRow("two kanji after one escape")
        << ascii << QByteArray::fromHex("1B2442 3441 3B7A 1B2842") << QStringLiteral("漢字")
        << QStringLiteral("0+1:3+2 1+1:5+2");
    QTest::newRow("yen and overline of JIS X 0201 Roman")
        << ascii << QByteArray::fromHex("1B284A 5C7E41 1B2842") << QStringLiteral("¥‾A")
        << QStringLiteral("0+1:3+1 1+1:4+1 2+1:5+1");
    // The start state is already JIS X 0201 Roman, so the first 5C is ¥ at byte 0. After the ASCII
    // escape at bytes 2 to 4, the same 5C is a backslash at byte 5.
    QTest::newRow("a line that starts in JIS X 0201 Roman")
        << QByteArray("\x1B(J") << QByteArray::fromHex("5C64 1B2842 5C") << QStringLiteral("¥d\\")
        << QStringLiteral("0+1:0+1 1+1:1+1 2+1:5+1");
    // The kanji set is already in force, so 字 begins at byte 0. The ! after the ASCII escape sits
    // at byte 5.
    QTest::newRow("a line that starts in kanji")
        << QByteArray("\x1B$B") << QByteArray::fromHex("3B7A 1B2842 21") << QStringLiteral("字!")
        << QStringLiteral("0+1:0+2 1+1:5+1");
    QTest::newRow("a line that starts in the older JIS X 0208")
        << QByteArray("\x1B$@") << QByteArray::fromHex("3B7A") << QStringLiteral("字")
        << QStringLiteral("0+1:0+2");
    QTest::newRow("half-width katakana")
        << ascii << QByteArray::fromHex("1B2849 3621 1B2842") << QStringLiteral("ｶ｡")
        << QStringLiteral("0+1:3+1 1+1:4+1");
    // The single 34 before the blank cannot form a two-byte code, so it becomes a one-byte U+FFFD
    // at byte 3.
    QTest::newRow("a lone byte of a kanji code")
        << ascii << QByteArray::fromHex("1B2442 34 20 1B2842")
        << QString(QChar(QChar::ReplacementCharacter)) + QStringLiteral(" ")
        << QStringLiteral("0+1:3+1 1+1:4+1");
    // Escapes with nothing between them give an empty text and an empty, not absent, span list.
    QTest::newRow("escapes alone")
        << ascii << QByteArray::fromHex("1B2442 1B2842") << QString() << QString();
    // Without a kanji escape, 3B7A decodes as two ASCII characters, so it cannot match 字.
    QTest::newRow("the same bytes from ASCII")
        << ascii << QByteArray::fromHex("3B7A") << QStringLiteral("字") << QStringLiteral("none");
}

void tst_fileBytes::spansOfIso2022JpLines()
{
    QFETCH(QByteArray, start);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QFETCH(QString, spans);
    // The optional from fromEscape is dereferenced unchecked. Every non-empty start in the table
    // must therefore be an escape it accepts.
    const textEncoding::LineState state =
        start.isEmpty() ? textEncoding::LineState() : *textEncoding::LineState::fromEscape(start);
    LineWalker walker(Encoding::Iso2022Jp);
    QCOMPARE(spansText(walker.spans(bytes, text, state)), spans);
}

// "??" may be one U+FFFD or two: the walk tries the longer first and comes
// back for the shorter when the rest of the line does not match.
void tst_fileBytes::replacementTakesWhatTheRestAllows()
{
    const RunCodec codec;
    // The walker is given RunCodec, so the run handling of '?' decides how the bytes may decode.
    LineWalker walker(Encoding::ShiftJis, codec);
    const QString replacement(QChar::ReplacementCharacter);
    // With one U+FFFD in the text, both question marks go to unit 0, and "a" takes byte 2.
    QCOMPARE(spansText(walker.spans("??a", replacement + QStringLiteral("a"))),
             QStringLiteral("0+1:0+2 1+1:2+1"));
    // With two U+FFFD, the walk must split the run, giving each '?' its own byte.
    QCOMPARE(spansText(walker.spans("??a", replacement + replacement + QStringLiteral("a"))),
             QStringLiteral("0+1:0+1 1+1:1+1 2+1:2+1"));
    // Two bytes cannot account for three replacements, even at one per byte, so the result is
    // none.
    QCOMPARE(spansText(walker.spans("??", replacement + replacement + replacement)),
             QStringLiteral("none"));
}

void tst_fileBytes::bytesBehindEditorLines_data()
{
    QTest::addColumn<Encoding>("encoding");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("line");     // the editor line, as loading left them
    QTest::addColumn<QString>("edit"); // the line's text after an edit; empty: unchanged
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("units");
    QTest::addColumn<QString>("found");

    // The first line holds 纊, あ and 纊 in six bytes. After CRLF, the second line holds an
    // unassigned pair, a lead byte and a blank.
    const QByteArray windows = QByteArray::fromHex("ED4082A0FA5C 0D0A 85408220");
    QTest::newRow("NEC-selected twin")
        << Encoding::ShiftJis << windows << 0 << QString() << 0 << 1 << QStringLiteral("ED40");
    QTest::newRow("an ordinary kana")
        << Encoding::ShiftJis << windows << 0 << QString() << 1 << 1 << QStringLiteral("82A0");
    QTest::newRow("three characters") << Encoding::ShiftJis << windows << 0 << QString() << 0 << 3
                                      << QStringLiteral("ED4082A0FA5C");
    QTest::newRow("unassigned pair, second line") << Encoding::ShiftJis << windows << 1 << QString()
                                                  << 0 << 1 << QStringLiteral("8540 undecoded");
    // Here the lead byte alone is reported, with the undecoded mark.
    QTest::newRow("lead byte before a blank") << Encoding::ShiftJis << windows << 1 << QString()
                                              << 1 << 1 << QStringLiteral("82 undecoded");
    QTest::newRow("the blank after it")
        << Encoding::ShiftJis << windows << 1 << QString() << 2 << 1 << QStringLiteral("20");
    // The edited text no longer matches what was loaded, so no bytes are found for it.
    QTest::newRow("an edited line has none")
        << Encoding::ShiftJis << windows << 0 << QStringLiteral("纊あ纊x") << 0 << 1
        << QStringLiteral("none");
    // Units 2 and 3 are asked for, but the loaded line has only three units, so the range runs
    // past its end.
    QTest::newRow("a range beyond the line")
        << Encoding::ShiftJis << windows << 0 << QString() << 2 << 2 << QStringLiteral("none");
    QTest::newRow("UTF-8 U+FFFD written in the file")
        << Encoding::Utf8 << QByteArray::fromHex("41EFBFBD") << 0 << QString() << 1 << 1
        << QStringLiteral("EFBFBD");
    QTest::newRow("UTF-8 second part of a line the editor breaks at U+2029")
        << Encoding::Utf8 << QByteArray::fromHex("41E280A942E38182") << 1 << QString() << 1 << 1
        << QStringLiteral("E38182");
    // A range that ends inside a surrogate pair yields none; the whole pair, tested next, yields
    // all four bytes.
    QTest::newRow("UTF-8 half of a surrogate pair")
        << Encoding::Utf8 << QByteArray::fromHex("F0A0AEB7") << 0 << QString() << 0 << 1
        << QStringLiteral("none");
    QTest::newRow("UTF-8 surrogate pair") << Encoding::Utf8 << QByteArray::fromHex("F0A0AEB7") << 0
                                          << QString() << 0 << 2 << QStringLiteral("F0A0AEB7");
    // 日本 then "abc" in JIS X 0201 Roman; the next line relies on that set
    // for its ¥.
    const QByteArray mail =
        QByteArray::fromHex("1B2442 467C 4B5C 1B284A 616263 0A 5C646566 1B2842");
    QTest::newRow("ISO-2022-JP kanji")
        << Encoding::Iso2022Jp << mail << 0 << QString() << 1 << 1 << QStringLiteral("4B5C");
    // The second line's 5C is ¥ only because the Roman set from the first line is carried over,
    // and the single byte is found.
    QTest::newRow("ISO-2022-JP yen of a line that relies on the set before it")
        << Encoding::Iso2022Jp << mail << 1 << QString() << 0 << 1 << QStringLiteral("5C");
    QTest::newRow("ISO-2022-JP yen and the letters after it")
        << Encoding::Iso2022Jp << mail << 1 << QString() << 0 << 4 << QStringLiteral("5C646566");
}

// The file is loaded with ReadBytes, the test takes its editor lines, and optionally edits one.
// Lookup and bytesOf are both given the same value, 7.
void tst_fileBytes::bytesBehindEditorLines()
{
    QFETCH(Encoding, encoding);
    QFETCH(QByteArray, file);
    QFETCH(int, line);
    QFETCH(QString, edit);
    QFETCH(int, unit);
    QFETCH(int, units);
    QFETCH(QString, found);

    const std::optional<textDocument::DocumentFile> document =
        textDocument::ReadBytes(file, encoding);
    QVERIFY(document);
    QList<textDocument::EditorLine> lines = document->editorLines();
    // Guards the indexing into lines below.
    QVERIFY(line < lines.size());
    if (!edit.isEmpty())
        lines[line].text = edit;
    fileBytes::Lookup lookup(*document, 7);
    QCOMPARE(foundText(lookup.bytesOf(lines[line], 7, unit, units)), found);
}

void tst_fileBytes::bytesOfOtherVersionsAndCutLines()
{
    // Two loaded lines are built by hand. Only the first has true in its fourth field, and the
    // tests below expect the second to yield no bytes.
    textDocument::DocumentFile file;
    file.lines = {{QStringLiteral("纊"), QByteArray::fromHex("ED40"), {}, true, {}, {}},
                  {QStringLiteral("あ"), QByteArray::fromHex("82A0"), {}, false, {}, {}}};
    fileBytes::Lookup lookup(file, 3);
    const textDocument::EditorLine first{QStringLiteral("纊"), 0, 0};
    QCOMPARE(foundText(lookup.bytesOf(first, 3, 0, 1)), QStringLiteral("ED40"));
    // Sources of another version of the document's lines count for nothing.
    QCOMPARE(foundText(lookup.bytesOf(first, 2, 0, 1)), QStringLiteral("none"));
    // A line the editor made has no source.
    QCOMPARE(foundText(lookup.bytesOf({QStringLiteral("纊"), -1, 0}, 3, 0, 1)),
             QStringLiteral("none"));
    // Source 5 lies past the two loaded lines, so there is nothing to find.
    QCOMPARE(foundText(lookup.bytesOf({QStringLiteral("纊"), 5, 0}, 3, 0, 1)),
             QStringLiteral("none"));
    // The line a cut went through keeps no bytes.
    QCOMPARE(foundText(lookup.bytesOf({QStringLiteral("あ"), 1, 0}, 3, 0, 1)),
             QStringLiteral("none"));

    // A whole loaded line, as long as the editor shows it as it was loaded.
    QCOMPARE(lookup.wholeLine(first, 3), &file.lines[0]);
    // A pointer into file.lines comes back only when the version matches and the editor text
    // equals the loaded text. An edit, a mismatched version or the cut line all give nullptr.
    QCOMPARE(lookup.wholeLine(first, 2), nullptr);
    QCOMPARE(lookup.wholeLine({QStringLiteral("纊x"), 0, 0}, 3), nullptr);
    QCOMPARE(lookup.wholeLine({QStringLiteral("あ"), 1, 0}, 3), nullptr);
}

// Each row holds the bytes found in the file and the Shift-JIS bytes given for the shown text. An
// empty expected line means the tooltip adds nothing.
void tst_fileBytes::toolTipLines_data()
{
    QTest::addColumn<QString>("found");    // "hex", "hex undecoded" or "none"
    QTest::addColumn<QString>("shiftJis"); // hex, or "none"
    QTest::addColumn<QString>("line");

    // The file's ED40 differs from the FA5C given for the shown text, so the line lists the file's
    // bytes, spaced.
    QTest::newRow("NEC-selected twin") << QStringLiteral("ED40") << QStringLiteral("FA5C")
                                       << QStringLiteral("ファイル上のバイト: ED 40");
    // When the file's bytes equal the Shift-JIS bytes, the line is empty.
    QTest::newRow("the code shown")
        << QStringLiteral("82A0") << QStringLiteral("82A0") << QString();
    // Undecoded bytes get a heading of their own rather than the file-bytes heading.
    QTest::newRow("unassigned pair") << QStringLiteral("8540 undecoded") << QStringLiteral("none")
                                     << QStringLiteral("読み込めなかったバイト: 85 40");
    // Even with no Shift-JIS bytes, the file's bytes are listed.
    QTest::newRow("UTF-8 of a character code page 932 lacks")
        << QStringLiteral("F0A0AEB7") << QStringLiteral("none")
        << QStringLiteral("ファイル上のバイト: F0 A0 AE B7");
    // Without found bytes there is nothing to show, whatever the Shift-JIS bytes are.
    QTest::newRow("no bytes") << QStringLiteral("none") << QStringLiteral("82A0") << QString();
}

void tst_fileBytes::toolTipLines()
{
    QFETCH(QString, found);
    QFETCH(QString, shiftJis);
    QFETCH(QString, line);
    // "none" maps to nullopt. Otherwise only the first blank-separated word is read as hex, so
    // "8540 undecoded" yields the two bytes 85 40.
    const auto bytesOf = [](const QString& hex) -> std::optional<QByteArray> {
        if (hex == QLatin1String("none"))
            return std::nullopt;
        return QByteArray::fromHex(hex.section(u' ', 0, 0).toLatin1());
    };
    std::optional<Found> given;
    // Found is set only when bytes were given, with the undecoded flag taken from the suffix.
    if (const std::optional<QByteArray> bytes = bytesOf(found))
        given = Found{*bytes, found.endsWith(QLatin1String("undecoded"))};
    QCOMPARE(fileBytes::toolTipLine(given, bytesOf(shiftJis)), line);
}

// QTEST_APPLESS_MAIN runs the tests without creating any application object.
QTEST_APPLESS_MAIN(tst_fileBytes)
#include "tst_fileBytes.moc"
