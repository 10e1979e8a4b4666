// Paths as the system's bytes: every byte string comes back from its text
// unchanged, UTF-8 names read as themselves, other bytes as lone
// surrogates; names shown to people and quoted for scripts.
#include "support/codePoints.h"
#include "system/systemPath.h"

#include <QRandomGenerator>
#include <QTest>

class tst_systemPath : public QObject {
    Q_OBJECT

private slots:
    void fromBytes_data();
    void fromBytes();
    void everyByteStringComesBack();
    void textThatEscapesNoByte();
    void arguments();
    void displayName_data();
    void displayName();
    void quoted_data();
    void quoted();
};

void tst_systemPath::fromBytes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("escaped");

    QTest::newRow("ASCII") << QByteArray("dir/a.txt") << u"dir/a.txt"_qs << false;
    QTest::newRow("UTF-8 Japanese")
        << QByteArray("\xE6\x97\xA5\xE6\x9C\xAC.txt") << u"日本.txt"_qs << false;
    QTest::newRow("four-byte UTF-8")
        << QByteArray("\xF0\xA0\xAE\xB7") << textOf(U"\U00020BB7") << false;
    // 日本 in Shift-JIS: 93 FA 96 7B; 0x7B is "{".
    QTest::newRow("Shift-JIS name")
        << QByteArray("\x93\xFA\x96\x7B.txt") << textOf(U"\xDC93\xDCFA\xDC96{.txt") << true;
    QTest::newRow("sequence cut off")
        << QByteArray("a\xE3\x81") << textOf(U"a\xDCE3\xDC81") << true;
    QTest::newRow("overlong slash") << QByteArray("\xC0\xAF") << textOf(U"\xDCC0\xDCAF") << true;
    // The UTF-8 form of a surrogate is no UTF-8: each byte stands for itself.
    QTest::newRow("encoded surrogate")
        << QByteArray("\xED\xB2\x80") << textOf(U"\xDCED\xDCB2\xDC80") << true;
    QTest::newRow("beyond U+10FFFF")
        << QByteArray("\xF4\x90\x80\x80") << textOf(U"\xDCF4\xDC90\xDC80\xDC80") << true;
    QTest::newRow("bytes F5 to FF") << QByteArray("\xF5\xFF") << textOf(U"\xDCF5\xDCFF") << true;
    QTest::newRow("UTF-8 after a stray byte")
        << QByteArray("\x80\xE3\x81\x82") << textOf(U"\xDC80あ") << true;
}

void tst_systemPath::fromBytes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, path);
    QFETCH(bool, escaped);

    QCOMPARE(systemPath::fromBytes(bytes), path);
    QCOMPARE(systemPath::hasEscapedBytes(path), escaped);
    QCOMPARE(systemPath::toBytes(path), bytes);
}

// Whatever the bytes, the text gives them back: every single byte, every
// pair, and random strings biased towards the bytes of UTF-8 sequences.
void tst_systemPath::everyByteStringComesBack()
{
    for (int first = 1; first < 256; ++first) {
        for (int second = 1; second < 256; ++second) {
            const QByteArray bytes{static_cast<char>(first), static_cast<char>(second)};
            QCOMPARE(systemPath::toBytes(systemPath::fromBytes(bytes)), bytes);
        }
    }
    QRandomGenerator random(20240531);
    static constexpr char Pool[] =
        "\x80\xBF\xC2\xDF\xE0\xE3\xED\xEF\xF0\xF4\xF5\xFF\x81\xA0\x9F\x8F\x90"
        "a/";
    for (int round = 0; round < 20000; ++round) {
        QByteArray bytes;
        const int length = random.bounded(1, 12);
        for (int k = 0; k < length; ++k)
            bytes += Pool[random.bounded(static_cast<int>(sizeof Pool - 1))];
        const QString path = systemPath::fromBytes(bytes);
        QCOMPARE(systemPath::toBytes(path), bytes);
    }
}

// A text from elsewhere may hold a lone surrogate that stands for no byte:
// it becomes U+FFFD, the rest stays.
void tst_systemPath::textThatEscapesNoByte()
{
    QCOMPARE(systemPath::toBytes(textOf(U"a\xD800"
                                        U"b")),
             QByteArray("a\xEF\xBF\xBD"
                        "b"));
    QCOMPARE(systemPath::toBytes(textOf(U"\U00020BB7\xDC93")), QByteArray("\xF0\xA0\xAE\xB7\x93"));
}

void tst_systemPath::arguments()
{
    const char* const argv[] = {"quorvin", "--check", "\x93\xFA.txt", "a.txt"};
    QCOMPARE(systemPath::arguments(4, argv, 2),
             (QStringList{textOf(U"\xDC93\xDCFA.txt"), u"a.txt"_qs}));
}

void tst_systemPath::displayName_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("shown");

    QTest::newRow("UTF-8") << QByteArray("\xE6\x97\xA5.txt") << u"日.txt"_qs;
    QTest::newRow("Shift-JIS name") << QByteArray("\x93\xFA\x96\x7B.txt") << u"日本.txt"_qs;
    // Each part is read on its own: a UTF-8 folder, a Shift-JIS name.
    QTest::newRow("UTF-8 folder, Shift-JIS name")
        << QByteArray("\xE6\x97\xA5/\x8C\xEA.txt") << u"日/語.txt"_qs;
    // A lead byte without its trail byte is no Shift-JIS either.
    QTest::newRow("neither") << QByteArray("a\x93") << u"a\uFFFD"_qs;
}

void tst_systemPath::displayName()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, shown);

    QCOMPARE(systemPath::displayName(systemPath::fromBytes(bytes)), shown);
}

void tst_systemPath::quoted_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("quoted");

    QTest::newRow("plain") << QByteArray("dir/a b.txt") << u"dir/a b.txt"_qs;
    QTest::newRow("Japanese") << QByteArray("\xE6\x97\xA5.txt") << u"日.txt"_qs;
    QTest::newRow("colon") << QByteArray("a:1:2.txt") << u"a:1:2.txt"_qs;
    QTest::newRow("line feed") << QByteArray("a\nb.txt") << uR"("a\nb.txt")"_qs;
    QTest::newRow("tab and CR") << QByteArray("a\tb\r") << uR"("a\tb\r")"_qs;
    QTest::newRow("escape and DEL") << QByteArray("\x1B[31m\x7F") << uR"("\033[31m\177")"_qs;
    QTest::newRow("C1 control") << QByteArray("a\xC2\x85") << uR"("a\302\205")"_qs;
    QTest::newRow("double quote") << QByteArray("\"x\".txt") << uR"("\"x\".txt")"_qs;
    QTest::newRow("backslash") << QByteArray("a\\b") << uR"("a\\b")"_qs;
    QTest::newRow("Shift-JIS bytes") << QByteArray("\x93\xFA.txt") << uR"("\223\372.txt")"_qs;
    QTest::newRow("UTF-8 kept among escapes") << QByteArray("\xE6\x97\xA5\n") << uR"("日\n")"_qs;
}

void tst_systemPath::quoted()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, quoted);

    QCOMPARE(systemPath::quoted(systemPath::fromBytes(bytes)), quoted);
}

QTEST_APPLESS_MAIN(tst_systemPath)
#include "tst_systemPath.moc"
