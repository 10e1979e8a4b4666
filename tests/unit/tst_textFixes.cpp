// The text of a conversion: the fixes asked for, then the line ends, and
// the way back from each place of the result to the place it came from.
#include "command/textFixes.h"
#include "support/codePoints.h"

#include <QTest>

using characterCategories::Category;
using characterCategories::Target;
using commandOptions::LineEnds;
using textEncoding::Encoding;

class tst_textFixes : public QObject {
    Q_OBJECT

private slots:
    void fixedText_data();
    void fixedText();
    void variantsTakeTheFormTheEncodingWrites();
};

void tst_textFixes::fixedText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<Category>>("fixes");
    QTest::addColumn<LineEnds>("lineEnds");
    QTest::addColumn<QString>("fixed");
    QTest::addColumn<QList<qsizetype>>("sources"); // of each code unit of `fixed`

    QTest::newRow("nothing asked") << u"aｶﾞ\r\n"_qs << QList<Category>{} << LineEnds::Keep
                                   << u"aｶﾞ\r\n"_qs << QList<qsizetype>{0, 1, 2, 3, 4};
    // Fixed even for an encoding that could write them: the fix was asked for.
    QTest::newRow("half-width kana and its sound mark")
        << u"aｶﾞbｱ"_qs << QList<Category>{Category::HalfwidthKatakana} << LineEnds::Keep
        << u"aガbア"_qs << QList<qsizetype>{0, 1, 3, 4};
    QTest::newRow("invisible removed")
        << textOf(U"a\u200Bb") << QList<Category>{Category::Invisible} << LineEnds::Keep << u"ab"_qs
        << QList<qsizetype>{0, 2};
    QTest::newRow("to LF") << u"a\r\nb\rc\n"_qs << QList<Category>{} << LineEnds::Lf
                           << u"a\nb\nc\n"_qs << QList<qsizetype>{0, 1, 3, 4, 5, 6};
    QTest::newRow("to CR LF") << u"a\nb\r\nc\r"_qs << QList<Category>{} << LineEnds::CrLf
                              << u"a\r\nb\r\nc\r\n"_qs
                              << QList<qsizetype>{0, 1, 1, 2, 3, 4, 5, 6, 6};
    QTest::newRow("both rounds") << textOf(U"ｶﾞ\u200B\nｷ")
                                 << QList<Category>{Category::HalfwidthKatakana,
                                                    Category::Invisible}
                                 << LineEnds::CrLf << u"ガ\r\nキ"_qs
                                 << QList<qsizetype>{0, 3, 3, 4};
}

void tst_textFixes::fixedText()
{
    QFETCH(QString, text);
    QFETCH(QList<Category>, fixes);
    QFETCH(LineEnds, lineEnds);
    QFETCH(QString, fixed);
    QFETCH(QList<qsizetype>, sources);

    const textFixes::FixedText result(text, fixes, Encoding::Utf8, lineEnds);
    QCOMPARE(result.text(), fixed);
    QList<qsizetype> found;
    for (qsizetype i = 0; i < fixed.size(); ++i)
        found << result.sourcePosition(i);
    QCOMPARE(found, sources);
}

// 〜 (JIS) and ～ (code page 932) are one code: the codecs of code page 932
// and its siblings write ～, so that is the form a fix gives them; UTF-8
// writes both, and both stay.
void tst_textFixes::variantsTakeTheFormTheEncodingWrites()
{
    const QList<Category> variant{Category::Cp932JisVariant};
    for (const Encoding to : {Encoding::ShiftJis, Encoding::EucJp, Encoding::Iso2022Jp}) {
        QCOMPARE(textFixes::fixTarget(Category::Cp932JisVariant, to), Target::Cp932);
        QCOMPARE(textFixes::FixedText(u"〜−～"_qs, variant, to, LineEnds::Keep).text(),
                 u"～－～"_qs);
    }
    QCOMPARE(textFixes::FixedText(u"〜～"_qs, variant, Encoding::Utf8, LineEnds::Keep).text(),
             u"〜～"_qs);
    QCOMPARE(textFixes::fixTarget(Category::HalfwidthKatakana, Encoding::Utf8), Target::Mail);
}

QTEST_APPLESS_MAIN(tst_textFixes)
#include "tst_textFixes.moc"
