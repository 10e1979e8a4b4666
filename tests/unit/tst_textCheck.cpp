// The check of a line: which items are flagged for a target and where they
// lie, the item at a position, where a text read in pieces may be cut,
// counting, and the words the tooltip and the question use.
#include "inspector/textCheck.h"
#include "support/codePoints.h"

#include <QTest>

using namespace textCheck;
using characterCategories::targetBit;

namespace {

// Position, length and base length of each item, and its categories.
QString layout(const QList<Item>& items)
{
    // Each item becomes position+length/baseLength and its category identifiers, and items are
    // joined by "; "; an item without categories ends in a space, as in "0+1/1 ".
    QStringList parts;
    for (const Item& item : items)
        parts << QStringLiteral("%1+%2/%3 %4")
                     .arg(item.position)
                     .arg(item.length)
                     .arg(item.baseLength)
                     .arg(categoryIdentifiers(item.categories));
    return parts.join(QStringLiteral("; "));
}

} // namespace

class tst_textCheck : public QObject {
    Q_OBJECT

private slots:
    void flaggedItemsOfALine_data();
    void flaggedItemsOfALine();
    void itemAtAPosition_data();
    void itemAtAPosition();
    void safeCut_data();
    void safeCut();
    void counts();
    void describeForTarget_data();
    void describeForTarget();
    void shownText();
};

void tst_textCheck::flaggedItemsOfALine_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<Target>("target");
    QTest::addColumn<QString>("items");

    // Positions count UTF-16 units: 葛 at 4 with its selector's surrogate pair makes 4+3 with a
    // base length of 1, 𠮷 is the pair at 7, か and its mark are 9+2, x at 11 is not flagged, and
    // the zero-width space is at 12.
    const QString mixed = textOf(U"あ①ｶﾞ葛\U000E0100𠮷か\u3099x\u200B");
    QTest::newRow("mail") << mixed << Target::Mail
                          << "1+1/1 nec-special; 2+1/1 halfwidth-katakana; "
                             "3+1/1 halfwidth-katakana; 4+3/1 variation-sequence; "
                             "7+2/2 not-in-jis; 9+2/1 combining; 12+1/1 not-in-jis,invisible";
    // For Windows ① and the halfwidth katakana are no longer flagged; the other items stay as for
    // mail.
    QTest::newRow("Windows") << mixed << Target::Cp932
                             << "4+3/1 variation-sequence; 7+2/2 not-in-jis; 9+2/1 combining; "
                                "12+1/1 not-in-jis,invisible";
    // For Unicode 𠮷 drops out, while the zero-width space keeps not-in-jis beside invisible.
    QTest::newRow("Unicode") << mixed << Target::Unicode
                             << "4+3/1 variation-sequence; 9+2/1 combining; "
                                "12+1/1 not-in-jis,invisible";
    // The selector after か and its mark joins their item: 0+3 with a base of 1.
    QTest::newRow("a selector after a mark belongs to the base")
        << textOf(U"か\u3099\uFE00") << Target::Cp932 << "0+3/1 variation-sequence";
    // U+0332 stands alone at 1, and neither a nor b is flagged.
    QTest::newRow("marks that do not compose are items of their own")
        << textOf(U"a\u0332b") << Target::Cp932 << "1+1/1 not-in-jis";
    // JIS X 0213 has the combining acute accent as a code of its own.
    QTest::newRow("a mark at the start of a line")
        << textOf(U"\u0301a") << Target::Cp932 << "0+1/1 jisx0213-only";
    // With no base before it the selector is an item by itself.
    QTest::newRow("a selector at the start of a line")
        << textOf(U"\uFE0Fa") << Target::Cp932 << "0+1/1 not-in-jis";
    // The emoji is a surrogate pair, so its base length is 2 and the item with the selector is 3
    // units long.
    QTest::newRow("emoji with its presentation selector")
        << textOf(U"\U0001F600\uFE0F") << Target::Unicode << "0+3/2 not-in-jis,variation-sequence";
    // A JIS X 0213 pair is one code only with its own mark: a further mark
    // is an item of its own, which JIS X 0213 may hold (the grave accent
    // U+0300) or not (the semi-voiced mark U+309A alone).
    QTest::newRow("a pair and a mark JIS X 0213 holds, for JIS X 0213")
        << textOf(U"か\u309A\u0300") << Target::JisX0213 << "";
    QTest::newRow("a pair and a mark JIS X 0213 holds, for Windows")
        << textOf(U"か\u309A\u0300") << Target::Cp932 << "0+2/1 jisx0213-only; 2+1/1 jisx0213-only";
    QTest::newRow("a pair and its mark again, for JIS X 0213")
        << textOf(U"か\u309A\u309A") << Target::JisX0213 << "2+1/1 not-in-jis";
    QTest::newRow("a pair and its mark again, for Windows")
        << textOf(U"か\u309A\u309A") << Target::Cp932 << "0+2/1 jisx0213-only; 2+1/1 not-in-jis";
    QTest::newRow("a pair alone") << textOf(U"ㇷ\u309Ax") << Target::Cp932 << "0+2/1 jisx0213-only";
    // Here the pair and the further mark stay one item, flagged combining, instead of splitting as
    // in the rows above.
    QTest::newRow("a pair whose marks NFC would reorder")
        << textOf(U"か\u309A\u0334") << Target::JisX0213 << "0+3/1 combining";
    QTest::newRow("nothing flagged") << u"漢字とかな、ASCII。"_qs << Target::Jis << "";
    QTest::newRow("empty line") << QString() << Target::Cp932 << "";
}

void tst_textCheck::flaggedItemsOfALine()
{
    QFETCH(QString, line);
    QFETCH(Target, target);
    QFETCH(QString, items);

    QCOMPARE(layout(flaggedItems(line, target)), items);
}

void tst_textCheck::itemAtAPosition_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("item"); // empty: none

    // Units: a at 0, 葛 at 1, its selector at 2–3, 𠮷 at 4–5, か at 6 and its mark at 7; the line is
    // 8 long.
    const QString line = textOf(U"a葛\U000E0100𠮷か\u3099");
    // A plain character is still an item, with no categories.
    QTest::newRow("plain character") << line << 0 << "0+1/1 ";
    QTest::newRow("the base of a sequence") << line << 1 << "1+3/1 variation-sequence";
    QTest::newRow("the selector's high surrogate") << line << 2 << "1+3/1 variation-sequence";
    QTest::newRow("the selector's low surrogate") << line << 3 << "1+3/1 variation-sequence";
    QTest::newRow("the low surrogate of 𠮷") << line << 5 << "4+2/2 not-in-jis";
    QTest::newRow("the mark of か") << line << 7 << "6+2/1 combining";
    QTest::newRow("the mark of a JIS X 0213 pair")
        << textOf(U"か\u309A\u0300") << 1 << "0+2/1 jisx0213-only";
    QTest::newRow("a mark after a JIS X 0213 pair")
        << textOf(U"か\u309A\u0300") << 2 << "2+1/1 jisx0213-only";
    // Position 8 equals the line's length, so there is no item.
    QTest::newRow("past the end") << line << 8 << "";
    QTest::newRow("before the start") << line << -1 << "";
}

void tst_textCheck::itemAtAPosition()
{
    QFETCH(QString, line);
    QFETCH(int, position);
    QFETCH(QString, item);

    const std::optional<Item> found = itemAt(line, position);
    // An empty string stands for no item; a found item is formatted as a list of one.
    QCOMPARE(found ? layout({*found}) : QString(), item);
}

void tst_textCheck::safeCut_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cut");

    // The result is how many units may be handed on now; the last base is held back, since a mark
    // or selector in the next piece would belong to it: "abc" cuts at 2.
    QTest::newRow("plain") << u"abc"_qs << 2;
    QTest::newRow("a mark may still follow the last base") << textOf(U"ab\u3099") << 1;
    // 𠮷 is the last base, so the cut falls before its pair and keeps it whole.
    QTest::newRow("a surrogate pair is kept whole") << textOf(U"a\U00020BB7") << 1;
    // The selector can still grow, so its base a is held back and nothing can be cut.
    QTest::newRow("a selector beyond the BMP") << textOf(U"a\U000E0100") << 0;
    QTest::newRow("only marks") << textOf(U"\u3099\u3099") << 0;
    QTest::newRow("empty") << QString() << 0;
    // The high surrogate starts a character whose low half is still to come, so the cut lies
    // before it, at 2.
    QTest::newRow("a high surrogate at the end") << u"ab"_qs + QChar(0xD842) << 2;
}

void tst_textCheck::safeCut()
{
    QFETCH(QString, text);
    QFETCH(int, cut);

    QCOMPARE(textCheck::safeCut(text), cut);
}

void tst_textCheck::counts()
{
    // Counts starts at zero; countCategories adds one for each category of an item, so the
    // zero-width space counts both as invisible and as not in JIS.
    Counts counts{};
    for (const Item& item : flaggedItems(textOf(U"①①ｶ\u200B"), Target::Mail))
        countCategories(counts, item.categories);
    QCOMPARE(countOf(counts, Category::NecSpecial), 2);
    QCOMPARE(countOf(counts, Category::HalfwidthKatakana), 1);
    QCOMPARE(countOf(counts, Category::Invisible), 1);
    QCOMPARE(countOf(counts, Category::NotInJis), 1);
    QCOMPARE(countOf(counts, Category::Radical), 0);
}

void tst_textCheck::describeForTarget_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("position");
    QTest::addColumn<Target>("target");
    QTest::addColumn<QString>("line");

    // Position 1 points at ①, after x; the line names the categories, the target and a verdict.
    QTest::newRow("① for mail") << u"x①"_qs << 1 << Target::Mail
                                << "NEC特殊文字 ／ 送り先「メール（ISO-2022-JP）」: 機種依存";
    QTest::newRow("① for Windows")
        << u"①"_qs << 0 << Target::Cp932
        << "NEC特殊文字 ／ 送り先「Windows（Shift-JIS / CP932）」: 問題なし";
    QTest::newRow("あ") << u"あ"_qs << 0 << Target::Jis
                        << "なし ／ 送り先「JIS X 0208（Shift_JIS・EUC-JP）」: 問題なし";
    // Position 1 is the low surrogate of 𠮷, which still finds its item.
    QTest::newRow("𠮷") << textOf(U"\U00020BB7") << 1 << Target::JisX0213
                        << "JIS にない文字 ／ 送り先「JIS X 0213（Shift_JIS-2004）」: 変換できない";
    QTest::newRow("⼀ for Unicode")
        << u"⼀"_qs << 0 << Target::Unicode
        << "JIS にない文字、部首 ／ 送り先「Unicode（UTF-8）」: 見分けにくい";
    // Position 2 is the selector's high surrogate, which belongs to the item of 葛.
    QTest::newRow("the selector of 葛")
        << textOf(U"葛\U000E0100") << 2 << Target::Cp932
        << "異体字シーケンス ／ 送り先「Windows（Shift-JIS / CP932）」: "
           "見分けにくい";
    // Position 1 is past the end of "a", so the description is empty.
    QTest::newRow("nothing there") << u"a"_qs << 1 << Target::Cp932 << "";
}

void tst_textCheck::describeForTarget()
{
    QFETCH(QString, text);
    QFETCH(int, position);
    QFETCH(Target, target);
    QFETCH(QString, line);

    QCOMPARE(textCheck::describeForTarget(text, position, target), line);
}

void tst_textCheck::shownText()
{
    // Invisible and control characters are shown as <U+hex>, while a variation sequence is left as
    // it stands.
    QCOMPARE(textCheck::shownText(textOf(U"a\u200Bb")), u"a<U+200B>b"_qs);
    QCOMPARE(textCheck::shownText(textOf(U"葛\U000E0100")), textOf(U"葛\U000E0100"));
    QCOMPARE(textCheck::shownText(textOf(U"\u0007")), u"<U+0007>"_qs);
    QCOMPARE(textCheck::shownText(textOf(U"\uFEFF")), u"<U+FEFF>"_qs);
}

QTEST_APPLESS_MAIN(tst_textCheck)
#include "tst_textCheck.moc"
