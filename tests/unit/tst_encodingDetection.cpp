#include "document/encodingDetection.h"
#include "document/textDocument.h"
#include "support/TestFolder.h"
#include "support/corpusFiles.h"

#include <QMap>
#include <QTest>

using encodingDetection::Detector;
using textEncoding::Encoding;

namespace {

// The encoding found for the bytes given to the detector in pieces of the
// size given.
Encoding detectInPieces(QByteArrayView bytes, qsizetype pieceSize)
{
    Detector detector;
    for (qsizetype i = 0; i < bytes.size(); i += pieceSize)
        detector.add(bytes.sliced(i, std::min(pieceSize, bytes.size() - i)));
    return detector.finish();
}

QString describe(const QList<encodingDetection::Guess>& guesses)
{
    QStringList parts;
    for (const encodingDetection::Guess& guess :
         guesses.first(std::min(qsizetype(3), guesses.size())))
        parts.append(guess.name + QStringLiteral(" (") + QString::number(guess.confidence) + u')');
    return parts.isEmpty() ? QStringLiteral("nothing") : parts.join(QStringLiteral(", "));
}

// The text in UTF-16 without a mark, `times` times.
QByteArray utf16(const QString& text, int times, bool bigEndian)
{
    QByteArray bytes;
    for (int i = 0; i < times; ++i) {
        for (const QChar c : text) {
            const char high = char(c.unicode() >> 8);
            const char low = char(c.unicode() & 0xFF);
            bytes.append(bigEndian ? high : low).append(bigEndian ? low : high);
        }
    }
    return bytes;
}

// The text of the bytes (which may begin with the encoding's byte-order
// mark) as a document in the encoding reads them.
QString decoded(const QByteArray& bytes, Encoding encoding)
{
    const QByteArray mark = textEncoding::ByteOrderMark(encoding);
    textEncoding::StreamDecoder decoder(encoding, textEncoding::StreamDecoder::KeepAll);
    decoder.decode(bytes.startsWith(mark) ? bytes.sliced(mark.size()) : bytes, true);
    return decoder.text();
}

struct LoneSurrogateFile {
    const char* name;
    QByteArray bytes;
    Encoding encoding;
    QString shown; // the editor's text
};

// Files in UTF-16 without a mark that hold lone surrogates (given in
// hexadecimal in the file's byte order), the encoding they open in and the
// text the editor shows, where a lone surrogate stays itself until a save
// asks about it.
QList<LoneSurrogateFile> loneSurrogateFiles()
{
    const auto hex = [](const char* digits) { return QByteArray::fromHex(digits); };
    const QString lines = QStringLiteral("日本語の文章です。\r\n");
    const QString shown = QStringLiteral("日本語の文章です。\n");
    const QString latin = QStringLiteral("Quorvin opens this file");
    const QChar high(0xD83D);
    const QChar low(0xDE00);
    return {
        {"UTF-16 LE without a mark, a cut emoji before a line end",
         utf16(lines, 3, false) + hex("3DD8") + utf16(lines, 1, false), Encoding::Utf16Le,
         shown.repeated(3) + high + shown},
        {"UTF-16 BE without a mark, a cut emoji at the end of the file",
         utf16(lines, 3, true) + hex("D83D"), Encoding::Utf16Be, shown.repeated(3) + high},
        {"UTF-16 LE without a mark, a low surrogate alone",
         utf16(lines, 2, false) + hex("00DE") + utf16(lines, 2, false), Encoding::Utf16Le,
         shown.repeated(2) + low + shown.repeated(2)},
        {"UTF-16 BE without a mark, a high surrogate before a high one and its low one",
         utf16(lines, 2, true) + hex("D83DD83DDE00") + utf16(lines, 2, true), Encoding::Utf16Be,
         shown.repeated(2) + high + high + low + shown.repeated(2)},
        {"UTF-16 LE without a mark, Latin text without line ends and a cut emoji",
         utf16(latin, 1, false) + hex("3DD8"), Encoding::Utf16Le, latin + high},
        {"UTF-16 LE without a mark, two lone surrogates on one line",
         utf16(QStringLiteral("日本語の文章"), 1, false) + hex("3DD83DD8"), Encoding::ShiftJis,
         QString()},
    };
}

QByteArray repeated(const QByteArray& line, qsizetype bytes)
{
    QByteArray out;
    while (out.size() < bytes)
        out += line;
    return out;
}

} // namespace

class tst_encodingDetection : public QObject {
    Q_OBJECT

private slots:
    void corpusFileOpensAs_data();
    void corpusFileOpensAs();
    void snippetsOpenAs_data();
    void snippetsOpenAs();
    void bytesOpenAs_data();
    void bytesOpenAs();
    void loneSurrogatesOpenAsUtf16_data();
    void loneSurrogatesOpenAsUtf16();
    void answerAtNoEvidenceDoesNotCount_data();
    void answerAtNoEvidenceDoesNotCount();
    void sampleHoldsTheLinesThatTellEncodingsApart();
    void sampleStopsAtItsSize();
    void charsetNames_data();
    void charsetNames();
};

void tst_encodingDetection::corpusFileOpensAs_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<Encoding>("encoding");

    const auto row = [](const char* file, Encoding encoding) {
        QTest::newRow(file) << QString::fromLatin1(file) << encoding;
    };
    row("prose.sjis.txt", Encoding::ShiftJis);
    row("prose.eucjp.txt", Encoding::EucJp);
    row("prose.iso2022jp.txt", Encoding::Iso2022Jp);
    row("prose.utf8.txt", Encoding::Utf8);
    row("prose.utf8bom.txt", Encoding::Utf8Bom);
    row("prose.utf16le.txt", Encoding::Utf16Le);
    row("prose.utf16lebom.txt", Encoding::Utf16Le);
    row("prose.utf16be.txt", Encoding::Utf16Be);
    row("prose.utf16bebom.txt", Encoding::Utf16Be);
    // Two-byte sequences only: a few half-width katakana look like them.
    row("latin.utf8.txt", Encoding::Utf8);
    row("word-latin.utf8.txt", Encoding::Utf8);
    // The program has no Latin-1 encoding: the bytes are neither UTF-8 nor
    // Japanese, and open as Shift-JIS, which keeps them.
    row("latin.latin1.txt", Encoding::ShiftJis);
    row("word-latin.latin1.txt", Encoding::ShiftJis);
    row("kana.sjis.txt", Encoding::ShiftJis);
    row("word.sjis.txt", Encoding::ShiftJis);
    row("word.eucjp.txt", Encoding::EucJp);
    row("word.iso2022jp.txt", Encoding::Iso2022Jp);
    row("word.utf8.txt", Encoding::Utf8);
    // One Japanese word after 100 KiB of ASCII.
    row("ascii-tail.sjis.txt", Encoding::ShiftJis);
    row("ascii-tail.eucjp.txt", Encoding::EucJp);
    row("ascii-tail.utf8.txt", Encoding::Utf8);
    // UTF-8 for its first 70 KiB, then a line of Shift-JIS.
    row("utf8-invalid-tail.txt", Encoding::ShiftJis);
}

void tst_encodingDetection::corpusFileOpensAs()
{
    QFETCH(QString, file);
    QFETCH(Encoding, encoding);
    const QByteArray bytes = corpusFiles::read(file);
    QVERIFY2(!bytes.isEmpty(), qPrintable(file));

    Detector detector;
    detector.add(bytes);
    const Encoding found = detector.finish();
    qInfo("%s: %s; the charset detector says %s", qPrintable(file),
          qPrintable(textEncoding::EncodingName(found)),
          qPrintable(describe(encodingDetection::guesses(detector.sample()))));
    QCOMPARE(found, encoding);
    QCOMPARE(encodingDetection::detect(bytes), encoding);
    // The answer does not depend on how the file is read.
    for (const qsizetype pieceSize : {qsizetype(1), qsizetype(3), qsizetype(4096)})
        QCOMPARE(detectInPieces(bytes, pieceSize), encoding);

    // The editor opens it so, and its Japanese prose reads as written.
    const textDocument::LoadedDocument loaded = textDocument::LoadDocument(corpusFiles::path(file));
    QCOMPARE(loaded.status, modStdLib::ReadStatus::Read);
    QCOMPARE(loaded.file.encoding, encoding);
    if (file.startsWith(QLatin1String("prose.")))
        QCOMPARE(loaded.editorText, corpusFiles::prose(encoding == Encoding::Iso2022Jp));
}

void tst_encodingDetection::snippetsOpenAs_data()
{
    QTest::addColumn<QString>("corpusName");
    QTest::addColumn<Encoding>("encoding");

    const auto row = [](const char* name, Encoding encoding) {
        QTest::newRow(name) << QString::fromLatin1(name) << encoding;
    };
    row("sjis", Encoding::ShiftJis);
    row("eucjp", Encoding::EucJp);
    row("iso2022jp", Encoding::Iso2022Jp);
    row("utf8", Encoding::Utf8);
    row("utf8bom", Encoding::Utf8Bom);
    row("utf16le", Encoding::Utf16Le);
    row("utf16lebom", Encoding::Utf16Le);
    row("utf16be", Encoding::Utf16Be);
    row("utf16bebom", Encoding::Utf16Be);
}

// Snippets of real Japanese text (manual pages, dictionaries, CSV), from six
// characters to paragraphs: in every size group the program recognises at
// least as many as the best of the other detectors measured on them, and
// what it recognises reads as written.
void tst_encodingDetection::snippetsOpenAs()
{
    QFETCH(QString, corpusName);
    QFETCH(Encoding, encoding);
    const QList<corpusFiles::Snippet> snippets = corpusFiles::snippets(corpusName);
    QVERIFY(!snippets.isEmpty());

    struct Figures {
        int right = 0;
        int total = 0;
        QStringList missed;
    };
    QMap<QString, Figures> groups;
    for (const corpusFiles::Snippet& snippet : snippets) {
        Figures& figures = groups[snippet.group];
        ++figures.total;
        const Encoding found = encodingDetection::detect(snippet.bytes);
        if (found != encoding) {
            figures.missed.append(snippet.source + QStringLiteral(": ") + snippet.text +
                                  QStringLiteral(" as ") + textEncoding::EncodingName(found));
            continue;
        }
        ++figures.right;
        QCOMPARE(decoded(snippet.bytes, found), snippet.text);
    }
    // Read by compare_detectors.py for the README's table.
    for (auto group = groups.cbegin(); group != groups.cend(); ++group)
        qInfo("snippets\t%s\t%s\t%d\t%d", qPrintable(group.key()), qPrintable(corpusName),
              group->right, group->total);
    for (auto group = groups.cbegin(); group != groups.cend(); ++group) {
        const int best = corpusFiles::bestOtherDetector(group.key(), corpusName);
        QVERIFY2(best >= 0,
                 qPrintable(QStringLiteral("no figures of other detectors for ") + group.key()));
        QVERIFY2(group->right >= best,
                 qPrintable(QStringLiteral("%1: %2 of %3 right, another detector %4; missed:\n%5")
                                .arg(group.key())
                                .arg(group->right)
                                .arg(group->total)
                                .arg(best)
                                .arg(group->missed.join(u'\n'))));
    }
}

void tst_encodingDetection::bytesOpenAs_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Encoding>("encoding");

    QTest::newRow("empty") << QByteArray() << Encoding::ShiftJis;
    QTest::newRow("ASCII") << QByteArray("plain text\r\n") << Encoding::ShiftJis;
    QTest::newRow("UTF-8 mark alone") << QByteArray::fromHex("EFBBBF") << Encoding::Utf8Bom;
    QTest::newRow("UTF-8 mark before bytes that are not UTF-8")
        << QByteArray::fromHex("EFBBBF82A0") << Encoding::Utf8Bom;
    QTest::newRow("UTF-16 LE mark") << QByteArray::fromHex("FFFE4100") << Encoding::Utf16Le;
    QTest::newRow("UTF-16 BE mark") << QByteArray::fromHex("FEFF0041") << Encoding::Utf16Be;
    QTest::newRow("one UTF-8 kana") << QByteArray::fromHex("E38182") << Encoding::Utf8;
    QTest::newRow("UTF-8 cut at the end of the file")
        << QByteArray::fromHex("E38182E381") << Encoding::ShiftJis;
    QTest::newRow("UTF-8 surrogate form") << QByteArray::fromHex("EDA080") << Encoding::ShiftJis;
    QTest::newRow("UTF-8 then one bad byte at the end")
        << repeated(QByteArray::fromHex("E697A5E69CACE8AA9E0A"), 80 * 1024) + '\xFF'
        << Encoding::ShiftJis;
    QTest::newRow("UTF-16 LE without a mark, Latin text")
        << repeated(QByteArray("H\0e\0l\0l\0o\0,\0 \0w\0o\0r\0l\0d\0\r\0\n\0", 28), 2000)
        << Encoding::Utf16Le;
    QTest::newRow("UTF-16 BE without a mark, Latin text")
        << repeated(QByteArray("\0H\0e\0l\0l\0o\0,\0 \0w\0o\0r\0l\0d\0\r\0\n", 28), 2000)
        << Encoding::Utf16Be;
    QTest::newRow("UTF-16 LE without a mark, Japanese from the start")
        << utf16(QStringLiteral("日本語の文章です。\r\n"), 300, false) << Encoding::Utf16Le;
    QTest::newRow("UTF-16 BE without a mark, Japanese from the start")
        << utf16(QStringLiteral("日本語の文章です。\r\n"), 300, true) << Encoding::Utf16Be;
    // U+3000 and U+4E00 put zero bytes in the other half of their units.
    QTest::newRow("UTF-16 LE without a mark, full-width spaces and 一")
        << utf16(QStringLiteral("　　　　一\n"), 50, false) << Encoding::Utf16Le;
    QTest::newRow("UTF-16 LE without a mark, one line end")
        << utf16(QStringLiteral("日本\r\n"), 1, false) << Encoding::Utf16Le;
    QTest::newRow("UTF-16 LE without a mark, one Latin line without a line end")
        << utf16(QStringLiteral("Quorvin opens this file"), 1, false) << Encoding::Utf16Le;
    QTest::newRow("UTF-16 BE without a mark, one Latin line without a line end")
        << utf16(QStringLiteral("Quorvin opens this file"), 1, true) << Encoding::Utf16Be;
    // A character cut in two (an emoji at the end of a field cut short)
    // leaves a lone surrogate: the line ends still say UTF-16, as does the
    // charset detector for Latin text. Two on one line are too many.
    for (const LoneSurrogateFile& file : loneSurrogateFiles())
        QTest::newRow(file.name) << file.bytes << file.encoding;
    // Six characters: the charset detector knows nothing, the readings
    // decide.
    const QString phrase = QStringLiteral("日本語です。");
    QTest::newRow("日本語です。 in EUC-JP")
        << QByteArray::fromHex("C6FCCBDCB8ECA4C7A4B9A1A3") << Encoding::EucJp;
    QTest::newRow("日本語です。 in Shift-JIS")
        << QByteArray::fromHex("93FA967B8CEA82C582B78142") << Encoding::ShiftJis;
    QTest::newRow("日本語です。 in UTF-16 LE without a mark or a line end")
        << utf16(phrase, 1, false) << Encoding::Utf16Le;
    QTest::newRow("日本語です。 in UTF-16 BE without a mark or a line end")
        << utf16(phrase, 1, true) << Encoding::Utf16Be;
    // Without line ends to say UTF-16, an odd byte count says it is not.
    QTest::newRow("日本語です。 in UTF-16 LE and a byte more")
        << utf16(phrase, 1, false) + 'A' << Encoding::ShiftJis;
    QTest::newRow("ﾃﾞｰﾀﾍﾞｰｽ in Shift-JIS")
        << QByteArray::fromHex("C3DEB0C0CDDEB0BD") << Encoding::ShiftJis;
    // Bytes no reading makes Japanese of (café in Latin-1): Shift-JIS keeps them.
    QTest::newRow("Latin-1 bytes of two UTF-16 units")
        << QByteArray::fromHex("636166E9") << Encoding::ShiftJis;
    // Seven-bit bytes with a control code read as UTF-8 as they read as
    // ASCII; UTF-16 without a mark reads them as Japanese.
    QTest::newRow("hiragana and a kanji in UTF-16 BE, all seven-bit bytes")
        << utf16(QStringLiteral("に失敗した。"), 1, true) << Encoding::Utf16Be;
    // 装 is C5 88 in little-endian, a two-byte UTF-8 sequence; the charset
    // detector says UTF-8 of the whole, zero bytes and all.
    QTest::newRow("UTF-16 LE without a mark whose bytes are UTF-8")
        << utf16(QStringLiteral("装置 [きおくそうち] /(n)"), 1, false) << Encoding::Utf16Le;
    // 上 is 0A 4E in little-endian: its 0A byte is no line end, and the
    // text judged must not lose the bytes before it.
    QTest::newRow("UTF-16 LE without a mark with an 0A byte in a character")
        << utf16(QStringLiteral("の上なかっ,33,33,7304,形容詞,自立,*,*,形容詞・アウオ段"), 1, false)
        << Encoding::Utf16Le;
    QTest::newRow("ASCII with an escape") << QByteArray("abc\x1B[0m\r\n") << Encoding::ShiftJis;
    QTest::newRow("UTF-16 LE without a mark, one Latin line and a byte more")
        << utf16(QStringLiteral("Quorvin opens this file"), 1, false) + 'A' << Encoding::Utf16Le;
    QTest::newRow("Shift-JIS with a stray zero byte before a line end")
        << QByteArray::fromHex("82A0 00 0D0A 82A2") << Encoding::ShiftJis;
    QTest::newRow("ISO-2022-JP escapes with a byte beyond seven bits")
        << repeated(QByteArray("\x1B$B4A;z\x1B(B\r\n"), 400) + QByteArray::fromHex("82A0")
        << Encoding::ShiftJis;
}

void tst_encodingDetection::bytesOpenAs()
{
    QFETCH(QByteArray, bytes);
    QFETCH(Encoding, encoding);
    QCOMPARE(encodingDetection::detect(bytes), encoding);
    QCOMPARE(detectInPieces(bytes, 2), encoding);
}

void tst_encodingDetection::loneSurrogatesOpenAsUtf16_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Encoding>("encoding");
    QTest::addColumn<QString>("shown");
    for (const LoneSurrogateFile& file : loneSurrogateFiles()) {
        if (file.encoding != Encoding::ShiftJis)
            QTest::newRow(file.name) << file.bytes << file.encoding << file.shown;
    }
}

// The editor opens them in UTF-16, lone surrogates and all.
void tst_encodingDetection::loneSurrogatesOpenAsUtf16()
{
    QFETCH(QByteArray, bytes);
    QFETCH(Encoding, encoding);
    QFETCH(QString, shown);
    const TestFolder folder;
    const textDocument::LoadedDocument loaded =
        textDocument::LoadDocument(folder.file(QStringLiteral("cut.txt"), bytes));
    QCOMPARE(loaded.status, modStdLib::ReadStatus::Read);
    QCOMPARE(loaded.file.encoding, encoding);
    QCOMPARE(loaded.editorText, shown);
}

void tst_encodingDetection::answerAtNoEvidenceDoesNotCount_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Encoding>("encoding");
    QTest::addColumn<Encoding>("detectorSays");

    // ﾃﾞｰﾀ in Shift-JIS: a sound mark where one belongs, a long vowel after a
    // kana; as EUC-JP, two kanji that few texts hold.
    const QByteArray data = QByteArray::fromHex("C3DEB0C0");
    QTest::newRow("ﾃﾞｰﾀ in Shift-JIS") << data << Encoding::ShiftJis << Encoding::EucJp;
    QTest::newRow("ﾃﾞｰﾀ in Shift-JIS, a line") << data + '\n'
                                               << Encoding::ShiftJis << Encoding::EucJp;
    // 日本 in EUC-JP; as Shift-JIS, a half-width kana around a code that
    // holds nothing.
    const QByteArray nihon = QByteArray::fromHex("C6FCCBDC");
    QTest::newRow("日本 in EUC-JP") << nihon << Encoding::EucJp << Encoding::ShiftJis;
    QTest::newRow("日本 in EUC-JP, a line") << nihon + '\n'
                                            << Encoding::EucJp << Encoding::ShiftJis;
}

// The charset detector gives 10 to a charset that the bytes merely do not
// rule out, and several at once to a few bytes: such an answer knows
// nothing, and the readings decide.
void tst_encodingDetection::answerAtNoEvidenceDoesNotCount()
{
    QFETCH(QByteArray, bytes);
    QFETCH(Encoding, encoding);
    QFETCH(Encoding, detectorSays);
    Detector detector;
    detector.add(bytes);
    const Encoding found = detector.finish();

    // The detector's surest answer of a byte encoding the program reads is
    // another one, at exactly that level.
    const QList<encodingDetection::Guess> guesses = encodingDetection::guesses(detector.sample());
    const auto answer = std::find_if(guesses.cbegin(), guesses.cend(), [](const auto& guess) {
        const std::optional<Encoding> offered = encodingDetection::encodingOfCharset(guess.name);
        return offered && *offered != Encoding::Utf16Le && *offered != Encoding::Utf16Be;
    });
    QVERIFY2(answer != guesses.cend(), qPrintable(describe(guesses)));
    QCOMPARE(encodingDetection::encodingOfCharset(answer->name), detectorSays);
    QCOMPARE(answer->confidence, 10);

    QCOMPARE(found, encoding);
}

void tst_encodingDetection::sampleHoldsTheLinesThatTellEncodingsApart()
{
    Detector detector;
    detector.add("plain line\n\x82\xA0 kana\r\nanother plain line\r\n");
    detector.add("tab\tand form feed\f only\nescape \x1B$B\nlast \xE0");
    detector.finish();
    QCOMPARE(detector.sample(), QByteArray("\x82\xA0 kana\r\nescape \x1B$B\nlast \xE0"));
}

void tst_encodingDetection::sampleStopsAtItsSize()
{
    const QByteArray line = QByteArray::fromHex("8ABF8E9A") + "\r\n";
    const QByteArray bytes = repeated(line, 3 * Detector::SampleBytes);
    Detector detector;
    detector.add(bytes);
    QCOMPARE(detector.finish(), Encoding::ShiftJis);
    QCOMPARE(detector.sample(), bytes.first(Detector::SampleBytes));
}

void tst_encodingDetection::charsetNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<std::optional<Encoding>>("encoding");

    QTest::newRow("Shift_JIS") << QStringLiteral("Shift_JIS") << std::optional(Encoding::ShiftJis);
    QTest::newRow("EUC-JP") << QStringLiteral("EUC-JP") << std::optional(Encoding::EucJp);
    QTest::newRow("ISO-2022-JP") << QStringLiteral("ISO-2022-JP")
                                 << std::optional(Encoding::Iso2022Jp);
    QTest::newRow("UTF-8") << QStringLiteral("UTF-8") << std::optional(Encoding::Utf8);
    QTest::newRow("UTF-16LE") << QStringLiteral("UTF-16LE") << std::optional(Encoding::Utf16Le);
    QTest::newRow("UTF-16BE") << QStringLiteral("UTF-16BE") << std::optional(Encoding::Utf16Be);
    QTest::newRow("ISO-8859-1") << QStringLiteral("ISO-8859-1") << std::optional<Encoding>();
    QTest::newRow("UTF-32LE") << QStringLiteral("UTF-32LE") << std::optional<Encoding>();
    QTest::newRow("GB18030") << QStringLiteral("GB18030") << std::optional<Encoding>();
}

void tst_encodingDetection::charsetNames()
{
    QFETCH(QString, name);
    QFETCH(std::optional<Encoding>, encoding);
    QCOMPARE(encodingDetection::encodingOfCharset(name), encoding);
}

QTEST_GUILESS_MAIN(tst_encodingDetection)
#include "tst_encodingDetection.moc"
