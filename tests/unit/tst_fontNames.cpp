// The names the system gives font families in Japanese, with the IPA fonts
// the program depends on.
#include "platform/fontNames.h"

#include <QTest>

class tst_fontNames : public QObject {
    Q_OBJECT

private slots:
    void japaneseName_data();
    void japaneseName();
    void japaneseNamesOfAList();
};

// JapaneseName matches an English IPA family name in any letter case ("ipamincho" gives "IPA明朝");
// a name that is already Japanese, an unknown family, a face that is not installed and the empty
// name all come back unchanged.
void tst_fontNames::japaneseName_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("japanese");

    QTest::newRow("IPAMincho") << "IPAMincho"
                               << "IPA明朝";
    QTest::newRow("IPAGothic") << "IPAGothic"
                               << "IPAゴシック";
    // The proportional face's Japanese name carries a blank: "IPAPMincho" becomes "IPA P明朝".
    QTest::newRow("IPAPMincho") << "IPAPMincho"
                                << "IPA P明朝";
    QTest::newRow("IPAmjMincho") << "IPAmjMincho"
                                 << "IPAmj明朝";
    QTest::newRow("the Japanese name itself") << "IPA明朝"
                                              << "IPA明朝";
    QTest::newRow("any letter case") << "ipamincho"
                                     << "IPA明朝";
    QTest::newRow("a family without a Japanese name") << "DejaVu Sans"
                                                      << "DejaVu Sans";
    QTest::newRow("a face that is not installed") << "ＭＳ 明朝"
                                                  << "ＭＳ 明朝";
    QTest::newRow("no name") << ""
                             << "";
}

void tst_fontNames::japaneseName()
{
    QFETCH(QString, family);
    QFETCH(QString, japanese);

    QCOMPARE(fontNames::JapaneseName(family), japanese);
}

// JapaneseNames maps element by element, so the list keeps its length and order and names without
// a Japanese form stay in their places.
void tst_fontNames::japaneseNamesOfAList()
{
    const QStringList families{QStringLiteral("DejaVu Sans"), QStringLiteral("IPAGothic"),
                               QStringLiteral("Not Installed"), QStringLiteral("IPAmjMincho")};
    QCOMPARE(fontNames::JapaneseNames(families),
             (QStringList{QStringLiteral("DejaVu Sans"), QStringLiteral("IPAゴシック"),
                          QStringLiteral("Not Installed"), QStringLiteral("IPAmj明朝")}));
    QCOMPARE(fontNames::JapaneseNames({}), QStringList());
}

// QTEST_GUILESS_MAIN creates no GUI application, so these lookups run under a core application
// only.
QTEST_GUILESS_MAIN(tst_fontNames)
#include "tst_fontNames.moc"
