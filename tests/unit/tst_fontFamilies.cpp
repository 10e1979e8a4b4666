// The font dialog's list: a family that several foundries supply is listed
// once, by its name alone.
#include "rules/fontFamilies.h"

#include <QTest>

class tst_fontFamilies : public QObject {
    Q_OBJECT

private slots:
    void familyWithoutFoundry_data();
    void familyWithoutFoundry();
    void foldFoundryTwins_data();
    void foldFoundryTwins();
};

// Rows cover where a tag counts: only a bracketed part that closes the name and follows other text
// is cut, so "Nimbus Sans [URW ]" gives "Nimbus Sans" even with a blank inside the tag, while "Odd
// [x] Sans" and "[weird]" come back whole, as do untagged, full-width and empty names.
void tst_fontFamilies::familyWithoutFoundry_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("name");
    QTest::newRow("tagged") << "C059 [UKWN]"
                            << "C059";
    QTest::newRow("tag ending in a blank") << "Nimbus Sans [URW ]"
                                           << "Nimbus Sans";
    QTest::newRow("name with blanks") << "URW Bookman [urw]"
                                      << "URW Bookman";
    QTest::newRow("Japanese name") << "IPAmj明朝 [IPA ]"
                                   << "IPAmj明朝";
    QTest::newRow("no tag") << "IPAMincho"
                            << "IPAMincho";
    QTest::newRow("full-width name") << "ＭＳ 明朝"
                                     << "ＭＳ 明朝";
    QTest::newRow("brackets inside the name") << "Odd [x] Sans"
                                              << "Odd [x] Sans";
    QTest::newRow("brackets only") << "[weird]"
                                   << "[weird]";
    QTest::newRow("empty") << ""
                           << "";
}

// The stripped name is compared exactly, so a blank left behind after the cut fails the row.
void tst_fontFamilies::familyWithoutFoundry()
{
    QFETCH(QString, family);
    QFETCH(QString, name);
    QCOMPARE(fontFamilies::FamilyWithoutFoundry(family), name);
}

// Folding strips each tag and keeps the first occurrence of each resulting name, in input order;
// the comparison is case-sensitive, so only the letter case of the tags stops mattering.
void tst_fontFamilies::foldFoundryTwins_data()
{
    QTest::addColumn<QStringList>("families");
    QTest::addColumn<QStringList>("folded");
    // Traced: "C059 [UKWN]" and "C059 [urw]" both strip to "C059", which is listed once at the
    // first twin's place, and "IPAMincho" follows it.
    QTest::newRow("twins become one")
        << QStringList{QStringLiteral("C059 [UKWN]"), QStringLiteral("C059 [urw]"),
                       QStringLiteral("IPAMincho")}
        << QStringList{QStringLiteral("C059"), QStringLiteral("IPAMincho")};
    QTest::newRow("triplets, tags of any case")
        << QStringList{QStringLiteral("Nimbus Sans [urw]"), QStringLiteral("Nimbus Sans [URW ]"),
                       QStringLiteral("Nimbus Sans [UKWN]")}
        << QStringList{QStringLiteral("Nimbus Sans")};
    QTest::newRow("a family listed also without a tag")
        << QStringList{QStringLiteral("DejaVu Sans"), QStringLiteral("DejaVu Sans [PfEd]")}
        << QStringList{QStringLiteral("DejaVu Sans")};
    // "Nimbus Sans Narrow" merely starts with "Nimbus Sans", so names are matched whole and not by
    // prefix; the output keeps the order in which each name first appears.
    QTest::newRow("similar names stay apart")
        << QStringList{QStringLiteral("Nimbus Sans [urw]"),
                       QStringLiteral("Nimbus Sans Narrow [urw]"),
                       QStringLiteral("Nimbus Sans Narrow [UKWN]")}
        << QStringList{QStringLiteral("Nimbus Sans"), QStringLiteral("Nimbus Sans Narrow")};
    QTest::newRow("names differing in case stay apart")
        << QStringList{QStringLiteral("Quorvin"), QStringLiteral("quorvin")}
        << QStringList{QStringLiteral("Quorvin"), QStringLiteral("quorvin")};
    // An empty list folds to an empty list.
    QTest::newRow("none") << QStringList{} << QStringList{};
}

void tst_fontFamilies::foldFoundryTwins()
{
    QFETCH(QStringList, families);
    QFETCH(QStringList, folded);
    QCOMPARE(fontFamilies::FoldFoundryTwins(families), folded);
}

QTEST_MAIN(tst_fontFamilies)
#include "tst_fontFamilies.moc"
