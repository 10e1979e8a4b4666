// A whole file's text read in pieces for the command line: its encoding
// as the editor tells it (or as given), the byte-order mark left out, the
// same text whatever the size of the pieces, binary files told apart, and
// U+FFFD marked where it stands for bytes that did not decode.
#include "document/textSource.h"
#include "support/TestFolder.h"
#include "support/codePoints.h"

#include <QTest>

using textEncoding::Encoding;
using textSource::Problem;
using textSource::Reader;

// Tests the reader of a file's text: each case writes bytes into a temporary folder, opens a
// Reader with an optional given encoding and a piece size in bytes, checks what opening reports
// (problem, encoding, byte-order mark), then drains it. readAll joins the decoded pieces and keeps
// one undecodable flag per piece it receives. Reading the same file with several piece sizes
// checks that the text does not depend on where the pieces are cut. std::optional<Encoding> is
// registered as a metatype here so that it can serve as a QTest data column.
Q_DECLARE_METATYPE(std::optional<Encoding>)

namespace {

// What one full read gives: the problem readText returned, all decoded text in order, and one flag
// for each call of the callback.
struct Read {
    Problem problem = Problem::None;
    QString text;
    QList<bool> undecodable; // of each piece
};

// The callback's middle bool is ignored here. Each call appends its text and its undecodable flag,
// so the list holds one entry per piece handed over.
Read readAll(Reader& reader)
{
    Read read;
    read.problem = reader.readText([&](QStringView text, bool, bool undecodable) {
        read.text += text;
        read.undecodable << undecodable;
    });
    return read;
}

} // namespace

class tst_textSource : public QObject {
    Q_OBJECT

private slots:
    void readsAFileWhole_data();
    void readsAFileWhole();
    void binaryFiles_data();
    void binaryFiles();
    void replacementCharacters_data();
    void replacementCharacters();
    void pathsThatHoldNoFile();
};

void tst_textSource::readsAFileWhole_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<std::optional<Encoding>>("given");
    QTest::addColumn<Encoding>("encoding");
    QTest::addColumn<bool>("mark");
    QTest::addColumn<QString>("text");

    // An empty optional means no encoding is given, so the reader must find the encoding itself.
    const std::optional<Encoding> detected;
    QTest::newRow("Shift-JIS") << QByteArray::fromHex("82A087400D0A8160") << detected
                               << Encoding::ShiftJis << false << u"あ①\r\n～"_qs;
    QTest::newRow("UTF-8 with a mark, and U+FEFF inside")
        << QByteArray::fromHex("EFBBBFE697A5EFBBBF0A") << detected << Encoding::Utf8Bom << true
        << textOf(U"日\uFEFF\n");
    QTest::newRow("UTF-16 LE with a mark")
        << QByteArray::fromHex("FFFEE5652C670D000A00") << detected << Encoding::Utf16Le << true
        << u"日本\r\n"_qs;
    QTest::newRow("UTF-16 BE without a mark, told by its line ends")
        << QByteArray::fromHex("65E5000A672C000A") << detected << Encoding::Utf16Be << false
        << u"日\n本\n"_qs;
    QTest::newRow("EUC-JP given") << QByteArray::fromHex("C6FCCBDC")
                                  << std::optional(Encoding::EucJp) << Encoding::EucJp << false
                                  << u"日本"_qs;
    QTest::newRow("UTF-8 given, the mark left out")
        << QByteArray::fromHex("EFBBBF61") << std::optional(Encoding::Utf8) << Encoding::Utf8Bom
        << true << u"a"_qs;
    QTest::newRow("ISO-2022-JP given, its set carried between pieces")
        << QByteArray::fromHex("1B2442467C4B5C1B2842410A") << std::optional(Encoding::Iso2022Jp)
        << Encoding::Iso2022Jp << false << u"日本A\n"_qs;
    // An empty file is expected to report Shift-JIS, no mark and no text.
    QTest::newRow("empty") << QByteArray() << detected << Encoding::ShiftJis << false << QString();
}

void tst_textSource::readsAFileWhole()
{
    QFETCH(QByteArray, bytes);
    QFETCH(std::optional<Encoding>, given);
    QFETCH(Encoding, encoding);
    QFETCH(bool, mark);
    QFETCH(QString, text);

    TestFolder folder;
    const QString path = folder.file(QStringLiteral("a.txt"), bytes);
    // Sizes of 1, 2 and 3 bytes cut multi-byte characters, and the ISO-2022-JP escape, across
    // pieces; 1 << 20 reads each file in one piece. Every size must give the same encoding, mark
    // and text.
    for (const qsizetype pieceBytes : {1, 2, 3, 7, 1 << 20}) {
        Reader reader = Reader::open(path, given, pieceBytes);
        // Opening already reports the problem, encoding and mark, before any text is read.
        QCOMPARE(reader.problem(), Problem::None);
        QCOMPARE(reader.encoding(), encoding);
        QCOMPARE(reader.hasMark(), mark);
        const Read read = readAll(reader);
        QCOMPARE(read.problem, Problem::None);
        QCOMPARE(read.text, text);
    }
}

void tst_textSource::binaryFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<std::optional<Encoding>>("given");
    QTest::addColumn<Problem>("problem");

    // Bytes with nine zero bytes before plain text: they must count as binary even when Shift-JIS
    // is given. The UTF-16 rows below hold zero bytes too and must not.
    const QByteArray program = QByteArray("\x7F"
                                          "ELF\x02\x01\x01",
                                          7) +
                               QByteArray(9, '\0') + "text";
    QTest::newRow("zero bytes") << program << std::optional<Encoding>() << Problem::Binary;
    QTest::newRow("zero bytes, Shift-JIS given")
        << program << std::optional(Encoding::ShiftJis) << Problem::Binary;
    QTest::newRow("UTF-16 has zero bytes") << QByteArray::fromHex("FFFE41000D000A004200")
                                           << std::optional<Encoding>() << Problem::None;
    QTest::newRow("UTF-16 given") << QByteArray::fromHex("410042000000")
                                  << std::optional(Encoding::Utf16Le) << Problem::None;
}

void tst_textSource::binaryFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(std::optional<Encoding>, given);
    QFETCH(Problem, problem);

    TestFolder folder;
    // Four-byte pieces. The problem is checked both on opening and again from readText.
    Reader reader = Reader::open(folder.file(QStringLiteral("f"), bytes), given, 4);
    QCOMPARE(reader.problem(), problem);
    QCOMPARE(readAll(reader).problem, problem);
}

void tst_textSource::replacementCharacters_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<std::optional<Encoding>>("given");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<bool>>("undecodable");

    const auto utf8 = std::optional(Encoding::Utf8);
    // Pieces of four bytes each.
    QTest::newRow("U+FFFD of the file's own")
        << QByteArray::fromHex("61EFBFBD62636465") << utf8 << u"a\uFFFDbcde"_qs
        << QList<bool>{false, false, false};
    // Eight bytes make two four-byte pieces. The 0xFF is byte 5, so only the second piece is
    // flagged. In the row above, the U+FFFD stored in the file itself flags no piece.
    QTest::newRow("a byte that is no UTF-8, in the second piece")
        << QByteArray::fromHex("6162636465FF6667") << utf8 << u"abcde\uFFFDfg"_qs
        << QList<bool>{false, true, false};
    // The cut-off sequence at the end becomes U+FFFD, and its piece is flagged.
    QTest::newRow("a sequence cut off by the end")
        << QByteArray::fromHex("61E381") << utf8 << u"a\uFFFD"_qs << QList<bool>{true};
    QTest::newRow("UTF-16 with an odd last byte")
        << QByteArray::fromHex("410042") << std::optional(Encoding::Utf16Le) << u"A\uFFFD"_qs
        << QList<bool>{true};
    // Every piece is expected to be flagged here, although the text holds no U+FFFD.
    QTest::newRow("Shift-JIS has no code for U+FFFD")
        << QByteArray::fromHex("41424344") << std::optional(Encoding::ShiftJis) << u"ABCD"_qs
        << QList<bool>{true, true};
}

void tst_textSource::replacementCharacters()
{
    QFETCH(QByteArray, bytes);
    QFETCH(std::optional<Encoding>, given);
    QFETCH(QString, text);
    QFETCH(QList<bool>, undecodable);

    TestFolder folder;
    Reader reader = Reader::open(folder.file(QStringLiteral("f"), bytes), given, 4);
    const Read read = readAll(reader);
    QCOMPARE(read.text, text);
    QCOMPARE(read.undecodable, undecodable);
}

void tst_textSource::pathsThatHoldNoFile()
{
    TestFolder folder;
    // Opening without a piece size, as the tests do here, still reports Missing for a path that
    // does not exist and Folder for a directory.
    const Reader missing = Reader::open(folder.path(QStringLiteral("none")), std::nullopt);
    QCOMPARE(missing.problem(), Problem::Missing);
    const Reader aFolder = Reader::open(folder.root(), std::nullopt);
    QCOMPARE(aFolder.problem(), Problem::Folder);
}

QTEST_APPLESS_MAIN(tst_textSource)
#include "tst_textSource.moc"
