// The fixes of the character check on a line: what each makes of the
// characters flagged for the target, how many it changes, the question
// that names the changes, and the Windows forms for saving.
#include "inspector/characterFixes.h"
#include "support/codePoints.h"

#include <QTest>

using namespace characterFixes;

namespace {

// The line with the edits applied, from the last to the first.
QString applied(QString line, const QList<Edit>& edits)
{
    // Applies the edits from last to first so that a replacement of a different length never moves
    // the position of an edit still to come. This works only because editsFor returns the edits in
    // ascending position order, which editsLieInOrder checks. For "aｶﾞbｱ", the edit at 4 is
    // applied first. Then the edit at 1 shrinks two characters to one.
    for (auto it = edits.crbegin(); it != edits.crend(); ++it)
        line.replace(it->position, it->length, it->replacement);
    return line;
}

// Sums each edit's items, the number of flagged characters it changes, so one composed edit can
// count two. An empty list gives 0.
int itemsOf(const QList<Edit>& edits)
{
    int items = 0;
    for (const Edit& edit : edits)
        items += edit.items;
    return items;
}

} // namespace

class tst_characterFixes : public QObject {
    Q_OBJECT

private slots:
    void fixes_data();
    void fixes();
    void categoriesWithoutAFix();
    void editsLieInOrder();
    void question();
    void questionNamesTheFirstChanges();
    void windowsForms();
};

void tst_characterFixes::fixes_data()
{
    QTest::addColumn<Category>("category");
    QTest::addColumn<Target>("target");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("fixed");
    QTest::addColumn<int>("items");

    // The count is 12: ｶﾞ, ｷﾞ, ｳﾞ and ﾜﾞ are two items each (8). ﾊﾟ is two more (10). ｱ and ｲ are
    // one each (12).
    QTest::newRow("half-width katakana, sound marks composed")
        << Category::HalfwidthKatakana << Target::Mail << u"ｶﾞｷﾞｳﾞﾜﾞ ﾊﾟ ｱｲ"_qs
        << u"ガギヴヷ パ アイ"_qs << 12;
    // ｱ has no voiced form, so its mark does not compose with it and becomes a full-width mark of
    // its own. This gives seven one-character items: ｱ, ﾞ, ﾟ, ｰ, ｡, ｢ and ｣.
    QTest::newRow("a sound mark that composes with nothing")
        << Category::HalfwidthKatakana << Target::Mail << u"ｱﾞ ﾟ ｰ｡｢｣"_qs << u"ア゛ ゜ ー。「」"_qs
        << 7;
    // For the Windows target, half-width katakana need no change, so there are no edits and 0
    // items.
    QTest::newRow("half-width katakana are at home in Windows")
        << Category::HalfwidthKatakana << Target::Cp932 << u"ｶﾞ"_qs << u"ｶﾞ"_qs << 0;
    QTest::newRow("JIS forms to Windows forms")
        << Category::Cp932JisVariant << Target::Cp932 << u"〜−‖¢£¬—"_qs << u"～－∥￠￡￢―"_qs << 7;
    // Only six items change, because ― is kept as the JIS target's own form.
    QTest::newRow("Windows forms to JIS forms; ― is JIS X 0208's own")
        << Category::Cp932JisVariant << Target::Jis << u"～－∥￠￡￢―"_qs << u"〜−‖¢£¬―"_qs << 6;
    QTest::newRow("mail takes the JIS forms too")
        << Category::Cp932JisVariant << Target::Mail << u"a～b"_qs << u"a〜b"_qs << 1;
    // ～ stays as it is. ― becomes — and ￠ becomes ¢, for 2 items.
    QTest::newRow("JIS X 0213 takes ～ but not ― or ￠")
        << Category::Cp932JisVariant << Target::JisX0213 << u"―￠～"_qs << u"—¢～"_qs << 2;
    QTest::newRow("Unicode takes both forms")
        << Category::Cp932JisVariant << Target::Unicode << u"〜～"_qs << u"〜～"_qs << 0;
    // U+200B, U+00AD, U+202E and U+0007 are removed, for 4 items. The tab is kept.
    QTest::newRow("invisible characters removed")
        << Category::Invisible << Target::Cp932 << textOf(U"a\u200Bb\u00ADc\u202Ed\u0007e\tf")
        << u"abcde\tf"_qs << 4;
    // The three radicals with an NFKC mapping become ideographs. U+2E80 has no such mapping and is
    // left as it is.
    QTest::newRow("radicals to the ideographs NFKC gives")
        << Category::Radical << Target::Unicode << textOf(U"\u2F00\u2F06\u2E9F\u2E80")
        << textOf(U"一二母\u2E80") << 3;
    // NFC leaves U+FA11 unchanged, so only the first two characters count.
    QTest::newRow("compatibility ideographs to NFC")
        << Category::CompatibilityIdeograph << Target::Cp932 << textOf(U"\uFA10\uF900\uFA11")
        << textOf(U"塚豈\uFA11") << 2;
    // か with U+3099 and e with U+0301 compose under NFC. a with U+0332 has no precomposed form and
    // stays, so there are 2 items.
    QTest::newRow("combining sequences to NFC")
        << Category::Combining << Target::Jis << textOf(U"か\u3099e\u0301a\u0332")
        << textOf(U"がéa\u0332") << 2;
}

void tst_characterFixes::fixes()
{
    QFETCH(Category, category);
    QFETCH(Target, target);
    QFETCH(QString, line);
    QFETCH(QString, fixed);
    QFETCH(int, items);

    QVERIFY(hasFix(category));
    // Every data row is first checked to belong to a category that has a fix. Then the edits are
    // applied, and their item total is compared with the row's.
    const QList<Edit> edits = editsFor(line, category, target);
    QCOMPARE(applied(line, edits), fixed);
    QCOMPARE(itemsOf(edits), items);
    // A fixed line has nothing more to fix.
    QCOMPARE(editsFor(fixed, category, target), QList<Edit>());
}

// Each category here reports no fix. editsFor returns no edits for it, even on a line with a
// selector sequence, a circled digit, 髙, a private-use character, 〜 and a supplementary ideograph.
void tst_characterFixes::categoriesWithoutAFix()
{
    for (const Category category :
         {Category::VariationSequence, Category::NecSpecial, Category::IbmExtension,
          Category::UserDefined, Category::JisX0213Only, Category::NotInJis}) {
        QVERIFY(!hasFix(category));
        QCOMPARE(editsFor(textOf(U"葛\U000E0100①髙\uE000〜𠮷"), category, Target::Mail),
                 QList<Edit>());
    }
}

void tst_characterFixes::editsLieInOrder()
{
    // Edit fields run as position, length, replacement and items. "a" is at 0 and ｶﾞ takes 1–2, so
    // ガ covers two characters and two items. ｱ at 4 is one of each.
    const QList<Edit> edits = editsFor(u"aｶﾞbｱ"_qs, Category::HalfwidthKatakana, Target::Mail);
    const QList<Edit> expected = {{1, 2, u"ガ"_qs, 2}, {4, 1, u"ア"_qs, 1}};
    QCOMPARE(edits, expected);
}

void tst_characterFixes::question()
{
    // One Summary collects the edits of several lines. The 3 items of "ｶﾞｱ" plus the 2 of "ｶﾞ"
    // give 5.
    Summary summary;
    const QString first = u"ｶﾞｱ"_qs;
    const QString second = u"ｶﾞ"_qs;
    addToSummary(summary, first, editsFor(first, Category::HalfwidthKatakana, Target::Mail));
    addToSummary(summary, second, editsFor(second, Category::HalfwidthKatakana, Target::Mail));
    QCOMPARE(summary.items, 5);
    // The ｶﾞ → ガ change occurs on both lines, so it is listed once with "（2 か所）". A change seen
    // once carries no count.
    QCOMPARE(questionText(Category::HalfwidthKatakana, Target::Mail, summary),
             u"半角カタカナを直します（送り先「メール（ISO-2022-JP）」）。\n"
             u"5 文字が次のように変わります。\n"
             u"\n"
             u"ｶﾞ → ガ（2 か所）\n"
             u"ｱ → ア\n"
             u"\n"
             u"直しますか？（Ctrl+Z で元に戻せます）"_qs);

    // A removed invisible character is shown by its code as <U+200B>, with （削除） in place of a
    // replacement. Its two occurrences count as 2 characters.
    Summary removed;
    const QString line = textOf(U"a\u200Bb\u200B");
    addToSummary(removed, line, editsFor(line, Category::Invisible, Target::Unicode));
    QCOMPARE(questionText(Category::Invisible, Target::Unicode, removed),
             u"見えない文字を直します（送り先「Unicode（UTF-8）」）。\n"
             u"2 文字が次のように変わります。\n"
             u"\n"
             u"<U+200B> → （削除）（2 か所）\n"
             u"\n"
             u"直しますか？（Ctrl+Z で元に戻せます）"_qs);
}

void tst_characterFixes::questionNamesTheFirstChanges()
{
    Summary summary;
    // The ten katakana give ten distinct changes. The question lists only the first eight, ｱ
    // through ｸ, and then "…ほか 2 通り" for the rest, so ｹ never appears.
    const QString line = u"ｱｲｳｴｵｶｷｸｹｺ"_qs;
    addToSummary(summary, line, editsFor(line, Category::HalfwidthKatakana, Target::Mail));
    const QString question = questionText(Category::HalfwidthKatakana, Target::Mail, summary);
    QVERIFY(question.contains(u"\nｸ → ク\n…ほか 2 通り\n"_qs));
    QVERIFY(!question.contains(u"ｹ"_qs));
    QVERIFY(question.startsWith(
        u"半角カタカナを直します（送り先「メール（ISO-2022-JP）」）。\n10 文字が"_qs));
}

void tst_characterFixes::windowsForms()
{
    // Each of the seven JIS forms maps to its Windows form, one for one.
    QCOMPARE(toWindowsForms(u"〜−‖¢£¬—"_qs), u"～－∥￠￡￢―"_qs);
    // Text already in Windows forms, and characters with no JIS counterpart to map, come back
    // unchanged.
    const QString untouched = textOf(U"～－∥￠￡￢―あ𠮷①\uFEFF");
    QCOMPARE(toWindowsForms(untouched), untouched);
    // Mapped characters are replaced in place among other text, which keeps its order.
    QCOMPARE(toWindowsForms(u"価格¢100—〜"_qs), u"価格￠100―～"_qs);
}

// The tests need no application object, so the app-less main is enough.
QTEST_APPLESS_MAIN(tst_characterFixes)
#include "tst_characterFixes.moc"
