// The character check's categories and targets: every character of the
// check's table through the category function, with its categories and
// what each target makes of it; the JIS sets read from the C library's
// converters; and the table of facts against the codecs it was built from.
#include "inspector/characterCategories.h"
#include "inspector/textCheck.h"
#include "kanji/cp932.h"
#include "kanji/jisCharacterSets.h"
#include "kanji/jisX0213.h"
#include "support/codePoints.h"

#include <QTest>

using namespace characterCategories;

namespace {

// What a target makes of an item, one letter per target in the order of
// AllTargets (cp932, jis, mail, jisx0213, unicode): "-" arrives as it is,
// "C" cannot be encoded, "V" vendor-dependent, "L" look-alike or invisible.
QString verdicts(const textCheck::Item& item)
{
    // Builds one letter per target in AllTargets order, so a letter's position names its target.
    // The switch has no default, so a Problem value without a case would add no letter and shorten
    // the string.
    QString letters;
    for (const Target target : AllTargets) {
        switch (item.problemFor(target)) {
        case Problem::None:
            letters += u'-';
            break;
        case Problem::CannotEncode:
            letters += u'C';
            break;
        case Problem::VendorDependent:
            letters += u'V';
            break;
        case Problem::LookAlike:
            letters += u'L';
            break;
        }
    }
    return letters;
}

// Counts codes whose plane is not zero; the repertoire rows give single-byte codes plane zero, so
// this is the double-byte count.
int doubleByteCodes(const QList<jisCharacterSets::Code>& codes)
{
    return static_cast<int>(std::count_if(codes.begin(), codes.end(),
                                          [](const auto& code) { return code.plane != 0; }));
}

} // namespace

class tst_characterCategories : public QObject {
    Q_OBJECT

private slots:
    void categoriesAndTargets_data();
    void categoriesAndTargets();
    void identifiersAndNames();
    void targetsByIdentifier();
    void variantPairs();
    void jisSetsHoldTheirStandardRepertoires();
    void codePage932TableAgreesWithTheCodec();
    void jisX0213TableAgreesWithTheDetails();
    void everyFlaggedCharacterHasACategory();
};

void tst_characterCategories::categoriesAndTargets_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("length"); // UTF-16 code units of the item
    // Comma-separated category identifiers in the form categoryIdentifiers gives, empty when the
    // item has none.
    QTest::addColumn<QString>("categories");
    QTest::addColumn<QString>("verdicts");

    // The characters the check is about.
    QTest::newRow("① NEC special") << u"①"_qs << 1 << "nec-special"
                                   << "-VV--";
    QTest::newRow("㈱ NEC special") << u"㈱"_qs << 1 << "nec-special"
                                    << "-VV--";
    // Present in row 2 as well, so it gets no category and every target takes it.
    QTest::newRow("≒ also in row 2") << u"≒"_qs << 1 << ""
                                     << "-----";
    // The two extension kanji differ only in the jisx0213 letter: the next one has a JIS X 0213
    // code, this one does not.
    QTest::newRow("髙 IBM, not in JIS X 0213") << u"髙"_qs << 1 << "ibm-extension"
                                               << "-VVV-";
    QTest::newRow("﨑 IBM, in JIS X 0213") << u"﨑"_qs << 1 << "ibm-extension"
                                           << "-VV--";
    QTest::newRow("ｶ") << u"ｶ"_qs << 1 << "halfwidth-katakana"
                       << "--V--";
    QTest::newRow("ﾞ") << u"ﾞ"_qs << 1 << "halfwidth-katakana"
                       << "--V--";
    QTest::newRow("U+E000 user-defined") << textOf(U"\uE000") << 1 << "user-defined"
                                         << "-VVV-";
    // The JIS form is refused only by code page 932, while its partner on the next row is taken
    // there and is vendor-dependent for jis and mail.
    QTest::newRow("〜 JIS form") << u"〜"_qs << 1 << "cp932-jis-variant,jisx0213-only"
                                 << "C----";
    QTest::newRow("～ code page 932 form") << u"～"_qs << 1 << "cp932-jis-variant"
                                           << "-VV--";
    QTest::newRow("− JIS form") << u"−"_qs << 1 << "cp932-jis-variant,jisx0213-only"
                                << "C----";
    QTest::newRow("＝") << u"＝"_qs << 1 << ""
                        << "-----";
    // Beyond the BMP the item is two UTF-16 units long, and only the unicode target takes it.
    QTest::newRow("𠮷") << textOf(U"\U00020BB7") << 2 << "not-in-jis"
                        << "CCCC-";
    QTest::newRow("😀") << textOf(U"\U0001F600") << 2 << "not-in-jis"
                       << "CCCC-";
    QTest::newRow("⼀ radical") << u"⼀"_qs << 1 << "not-in-jis,radical"
                                << "CCCCL";
    // A mix within one item: look-alike for cp932, jisx0213 and unicode, vendor-dependent for jis
    // and mail.
    QTest::newRow("塚 U+FA10 compatibility ideograph")
        << textOf(U"\uFA10") << 1 << "ibm-extension,compatibility-ideograph"
        << "LVVLL";
    // Base and mark form one item whose length covers both, and every target marks it as a
    // look-alike.
    QTest::newRow("か + U+3099") << textOf(U"か\u3099") << 2 << "combining"
                                 << "LLLLL";
    // Three units: 葛 and the selector's surrogate pair.
    QTest::newRow("葛 + VS17") << textOf(U"葛\U000E0100") << 3 << "variation-sequence"
                               << "LLLLL";
    QTest::newRow("U+200B") << textOf(U"\u200B") << 1 << "not-in-jis,invisible"
                            << "CCCCL";
    QTest::newRow("U+FEFF") << textOf(U"\uFEFF") << 1 << "not-in-jis,invisible"
                            << "CCCCL";
    QTest::newRow("A") << u"A"_qs << 1 << ""
                       << "-----";
    QTest::newRow("あ") << u"あ"_qs << 1 << ""
                        << "-----";

    // Neighbours that show where the rules end.
    QTest::newRow("— JIS X 0213's 1-1-29") << u"—"_qs << 1 << "cp932-jis-variant,jisx0213-only"
                                           << "CCC--";
    // At 1-1-29 the JIS X 0213 form is refused by cp932, jis and mail, and this code page 932 form
    // is vendor-dependent only for jisx0213.
    QTest::newRow("― code page 932's 1-1-29") << u"―"_qs << 1 << "cp932-jis-variant"
                                              << "---V-";
    QTest::newRow("￢ code page 932 form") << u"￢"_qs << 1 << "cp932-jis-variant"
                                           << "-VVV-";
    QTest::newRow("¬ JIS form") << u"¬"_qs << 1 << "cp932-jis-variant,jisx0213-only"
                                << "C----";
    // Held only as a single-byte Roman code, so mail takes it while cp932, jis and jisx0213 cannot
    // encode it.
    QTest::newRow("¥ only in JIS X 0201 Roman") << u"¥"_qs << 1 << "not-in-jis"
                                                << "CC-C-";
    QTest::newRow("∮ only in row 13") << u"∮"_qs << 1 << "nec-special"
                                      << "-VV--";
    // Row 13 like ∮, but without a JIS X 0213 code, so jisx0213 also reports it as
    // vendor-dependent.
    QTest::newRow("∑ row 13, not in JIS X 0213") << u"∑"_qs << 1 << "nec-special"
                                                 << "-VVV-";
    QTest::newRow("√ also in row 2") << u"√"_qs << 1 << ""
                                     << "-----";
    QTest::newRow("∵ also in row 2") << u"∵"_qs << 1 << ""
                                     << "-----";
    QTest::newRow("Ⅰ row 13") << u"Ⅰ"_qs << 1 << "nec-special"
                              << "-VV--";
    QTest::newRow("ⅰ IBM FA40") << u"ⅰ"_qs << 1 << "ibm-extension"
                                << "-VV--";
    // The user-defined area ends here; the next rows, just beyond it, are still user-defined but
    // only unicode takes them.
    QTest::newRow("U+E757 last user-defined of the code page")
        << textOf(U"\uE757") << 1 << "user-defined"
        << "-VVV-";
    QTest::newRow("U+F000 user-defined beyond the code page")
        << textOf(U"\uF000") << 1 << "user-defined,not-in-jis"
        << "CCCC-";
    // The codec writes it as 87 82, which reads back as №.
    QTest::newRow("U+F86F private use the code page writes as another")
        << textOf(U"\uF86F") << 1 << "user-defined,not-in-jis"
        << "CCCC-";
    QTest::newRow("U+F0000 plane 15 private use")
        << textOf(U"\U000F0000") << 2 << "user-defined,not-in-jis"
        << "CCCC-";
    // One JIS X 0213 code covers base and mark, so the item spans both units and only jisx0213 and
    // unicode take it.
    QTest::newRow("か + U+309A, one JIS X 0213 code") << textOf(U"か\u309A") << 2 << "jisx0213-only"
                                                      << "CCC--";
    QTest::newRow("e + U+0301 composes") << textOf(U"e\u0301") << 2 << "combining"
                                         << "LLLLL";
    // Without composition the mark stays out of the item, which is the a alone with no category.
    QTest::newRow("a + U+0332 does not compose: a alone") << textOf(U"a\u0332") << 1 << ""
                                                          << "-----";
    QTest::newRow("ｶﾞ: ｶ alone") << u"ｶﾞ"_qs << 1 << "halfwidth-katakana"
                                 << "--V--";
    QTest::newRow("TAB") << u"\t"_qs << 1 << ""
                         << "-----";
    // Invisible, yet mail reports it as vendor-dependent rather than look-alike.
    QTest::newRow("ESC, which ISO-2022-JP cannot hold") << textOf(U"\u001B") << 1 << "invisible"
                                                        << "LLVLL";
    QTest::newRow("U+2028") << textOf(U"\u2028") << 1 << "not-in-jis,invisible"
                            << "CCCCL";
    // Even unicode refuses it, and it gets the not-in-jis category.
    QTest::newRow("lone surrogate") << QString(QChar(0xD800)) << 1 << "not-in-jis"
                                    << "CCCCC";
}

// itemOf reads the first item of the text, which must start at position 0 and span length UTF-16
// units.
void tst_characterCategories::categoriesAndTargets()
{
    QFETCH(QString, text);
    QFETCH(int, length);
    QFETCH(QString, categories);
    QFETCH(QString, verdicts);

    const textCheck::Item item = textCheck::itemOf(text);
    QCOMPARE(item.position, 0);
    QCOMPARE(item.length, length);
    QCOMPARE(textCheck::categoryIdentifiers(item.categories), categories);
    // The leading :: reaches the helper function, which the QFETCH variable of the same name
    // hides.
    QCOMPARE(::verdicts(item), verdicts);
}

// Identifiers and display names must follow AllCategories index by index, and
// categoryFromIdentifier must round-trip each identifier; "Radical" finds nothing, so lookup is
// case-sensitive.
void tst_characterCategories::identifiersAndNames()
{
    const QStringList identifiers = {u"halfwidth-katakana"_qs,
                                     u"nec-special"_qs,
                                     u"ibm-extension"_qs,
                                     u"user-defined"_qs,
                                     u"cp932-jis-variant"_qs,
                                     u"jisx0213-only"_qs,
                                     u"not-in-jis"_qs,
                                     u"invisible"_qs,
                                     u"variation-sequence"_qs,
                                     u"combining"_qs,
                                     u"compatibility-ideograph"_qs,
                                     u"radical"_qs};
    const QStringList names = {u"半角カタカナ"_qs,
                               u"NEC特殊文字"_qs,
                               u"IBM拡張文字"_qs,
                               u"外字（私用領域）"_qs,
                               u"CP932とJISで異なる文字"_qs,
                               u"JIS X 0213 にしかない文字"_qs,
                               u"JIS にない文字"_qs,
                               u"見えない文字"_qs,
                               u"異体字シーケンス"_qs,
                               u"結合文字"_qs,
                               u"互換漢字"_qs,
                               u"部首"_qs};
    // The count is checked first so the loop cannot index past the twelve expected entries.
    QCOMPARE(AllCategories.size(), std::size_t(12));
    for (std::size_t i = 0; i < AllCategories.size(); ++i) {
        QCOMPARE(identifier(AllCategories[i]), identifiers[i]);
        QCOMPARE(name(AllCategories[i]), names[i]);
        QCOMPARE(categoryFromIdentifier(identifiers[i]), std::optional(AllCategories[i]));
    }
    QCOMPARE(categoryFromIdentifier(u"Radical"), std::nullopt);
}

// The same round trip for targets, plus the default target; lookup is case-sensitive and the empty
// string finds nothing.
void tst_characterCategories::targetsByIdentifier()
{
    const QList<std::pair<QString, QString>> expected = {
        {u"cp932"_qs, u"Windows（Shift-JIS / CP932）"_qs},
        {u"jis"_qs, u"JIS X 0208（Shift_JIS・EUC-JP）"_qs},
        {u"mail"_qs, u"メール（ISO-2022-JP）"_qs},
        {u"jisx0213"_qs, u"JIS X 0213（Shift_JIS-2004）"_qs},
        {u"unicode"_qs, u"Unicode（UTF-8）"_qs},
    };
    for (std::size_t i = 0; i < AllTargets.size(); ++i) {
        QCOMPARE(targetIdentifier(AllTargets[i]), expected[i].first);
        QCOMPARE(targetName(AllTargets[i]), expected[i].second);
        QCOMPARE(targetFromIdentifier(expected[i].first), std::optional(AllTargets[i]));
    }
    QCOMPARE(DefaultTarget, Target::Cp932);
    QCOMPARE(targetFromIdentifier(u"CP932"), std::nullopt);
    QCOMPARE(targetFromIdentifier(u""), std::nullopt);
}

// The seven codes of JIS X 0208 that code page 932 reads otherwise than a
// JIS mapping: the six of JIS X 0208 and 1-1-29, which JIS X 0213 reads as —.
void tst_characterCategories::variantPairs()
{
    // Each pair holds the JIS form first and the code page 932 form second.
    const QList<std::pair<char32_t, char32_t>> pairs = {
        {0x301C, 0xFF5E}, {0x2016, 0x2225}, {0x2212, 0xFF0D}, {0x00A2, 0xFFE0},
        {0x00A3, 0xFFE1}, {0x00AC, 0xFFE2}, {0x2014, 0x2015},
    };
    int variants = 0;
    // Counts every BMP character carrying the variant category; the seven pairs make 14, so no
    // other character may carry it.
    for (char32_t codePoint = 0; codePoint < 0x10000; ++codePoint)
        variants += factsOf(codePoint).categories().testFlag(Category::Cp932JisVariant) ? 1 : 0;
    QCOMPARE(variants, 14);
    // The partner lookup must work both ways, and only the code page 932 form of each pair is
    // taken by cp932.
    for (const auto& [jis, windows] : pairs) {
        QCOMPARE(variantPartner(jis), std::optional(windows));
        QCOMPARE(variantPartner(windows), std::optional(jis));
        QVERIFY(factsOf(windows).takes(Target::Cp932));
        QVERIFY(!factsOf(jis).takes(Target::Cp932));
    }
    // Characters outside the pairs have no partner.
    QCOMPARE(variantPartner(U'あ'), std::nullopt);
    QCOMPARE(variantPartner(U'~'), std::nullopt);
}

void tst_characterCategories::jisSetsHoldTheirStandardRepertoires()
{
    using jisCharacterSets::Set;
    // JIS X 0208:1997 has 6 879 characters, JIS X 0213:2004 11 233, of which
    // 25 have no code point of their own in Unicode (a base and a mark).
    const QList<jisCharacterSets::Code> eucJp = jisCharacterSets::codes(Set::EucJp);
    // ISO-2022-JP must hold the same double-byte repertoire as EUC-JP.
    const QList<jisCharacterSets::Code> iso2022Jp = jisCharacterSets::codes(Set::Iso2022Jp);
    const QList<jisCharacterSets::Code> jisX0213 = jisCharacterSets::codes(Set::EucJisX0213);
    QCOMPARE(doubleByteCodes(eucJp), 6879);
    QCOMPARE(doubleByteCodes(iso2022Jp), 6879);
    QCOMPARE(doubleByteCodes(jisX0213), 11233);
    // The codes whose text is two code points, a base and a mark.
    QCOMPARE(std::count_if(jisX0213.begin(), jisX0213.end(),
                           [](const auto& code) { return code.text.toUcs4().size() == 2; }),
             25);

    // Codes that tell the strict mapping from code page 932's.
    QVERIFY(eucJp.contains(jisCharacterSets::Code{1, 1, 33, u"〜"_qs}));
    // A Code lists plane, row, cell and text; single-byte codes have plane and row zero and carry
    // the byte as the third number.
    QVERIFY(iso2022Jp.contains(jisCharacterSets::Code{1, 2, 44, u"¬"_qs}));
    QVERIFY(jisX0213.contains(jisCharacterSets::Code{1, 1, 29, u"—"_qs}));
    QVERIFY(jisX0213.contains(jisCharacterSets::Code{1, 4, 87, textOf(U"か\u309A")}));
    QVERIFY(jisX0213.contains(jisCharacterSets::Code{2, 1, 1, u"𠂉"_qs}));
    QVERIFY(eucJp.contains(jisCharacterSets::Code{0, 0, 0xB1, u"ｱ"_qs}));
    QVERIFY(iso2022Jp.contains(jisCharacterSets::Code{0, 0, 0x5C, u"¥"_qs}));
    // No row 13 and no IBM extensions in strict JIS X 0208.
    QVERIFY(std::none_of(eucJp.begin(), eucJp.end(),
                         [](const auto& code) { return code.plane == 1 && code.row == 13; }));
}

// The table's code page 932 membership is the codec's, character by
// character: what it writes and reads back as itself.
void tst_characterCategories::codePage932TableAgreesWithTheCodec()
{
    // A character counts as taken only if encodeCharacter gives bytes and decoding them returns
    // the same character; a round trip to another character counts as not taken.
    int taken = 0;
    for (char32_t codePoint = 0; codePoint < 0x10000; ++codePoint) {
        // Every BMP value, surrogates included, is tried as a lone unit.
        const QString character = QString(QChar(static_cast<char16_t>(codePoint)));
        const std::optional<QByteArray> bytes = cp932::encodeCharacter(character);
        const bool encodes = bytes && cp932::decode(*bytes) == character;
        if (encodes != factsOf(codePoint).takes(Target::Cp932))
            QFAIL(qPrintable(QStringLiteral("U+%1").arg(codePoint, 4, 16, QLatin1Char('0'))));
        taken += encodes ? 1 : 0;
    }
    // Without this, a codec that took nothing would pass against a table that takes nothing.
    QVERIFY(taken > 9000);
}

// JIS X 0213 membership from decoding every code agrees with the details'
// encoder for every two-byte character of the BMP.
void tst_characterCategories::jisX0213TableAgreesWithTheDetails()
{
    for (char32_t codePoint = 0x80; codePoint < 0x10000; ++codePoint) {
        if (codePoint >= 0xD800 && codePoint <= 0xDFFF)
            continue;
        if (codePoint >= 0xFF61 && codePoint <= 0xFF9F)
            continue; // single bytes, which have no 面区点
        // CodeOf gives a value only for characters with a 面区点, so this is the membership the table
        // must match.
        const bool hasCode = jisX0213::CodeOf(codePoint).has_value();
        if (hasCode != factsOf(codePoint).takes(Target::JisX0213))
            QFAIL(qPrintable(QStringLiteral("U+%1").arg(codePoint, 4, 16, QLatin1Char('0'))));
    }
    // The loop stops at the BMP, so one character beyond it on each side is checked by hand.
    QVERIFY(factsOf(0x20B9F).takes(Target::JisX0213));  // 𠮟, plane 1
    QVERIFY(!factsOf(0x20BB7).takes(Target::JisX0213)); // 𠮷
}

// A character a target does not take always says why, by a category.
void tst_characterCategories::everyFlaggedCharacterHasACategory()
{
    // For every BMP character and target, any verdict other than None needs at least one category;
    // problemFor gets the facts' categories and takenBy directly rather than through an item.
    for (char32_t codePoint = 0; codePoint < 0x10000; ++codePoint) {
        const Facts facts = factsOf(codePoint);
        for (const Target target : AllTargets) {
            if (problemFor(facts.categories(), facts.takenBy, target) != Problem::None &&
                !facts.categories())
                QFAIL(qPrintable(QStringLiteral("U+%1 for %2")
                                     .arg(codePoint, 4, 16, QLatin1Char('0'))
                                     .arg(targetIdentifier(target))));
        }
    }
}

QTEST_APPLESS_MAIN(tst_characterCategories)
#include "tst_characterCategories.moc"
