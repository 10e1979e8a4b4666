// The options of --check and --convert: both ways of giving a value, each
// option once, "--" and "-", and a clear error for what makes no sense.
#include "command/commandOptions.h"

#include <QTest>

using characterCategories::Category;
using characterCategories::Target;
using commandOptions::LineEnds;
using textEncoding::Encoding;

// Covers parseCheck and parseConvert. Each returns the options together with an error text, which
// is empty on success.
class tst_commandOptions : public QObject {
    Q_OBJECT

private slots:
    void checkOptions();
    void convertOptions();
    void errors_data();
    void errors();
};

void tst_commandOptions::checkOptions()
{
    // Shows both value forms, "--target mail" and "--encoding=EUC-JP". A lone "-" stays a file
    // name, and after "--" every argument, even "--target=jis", is a file, so the target stays
    // Mail and no duplicate error arises.
    const auto parsed = commandOptions::parseCheck(
        {u"--target"_qs, u"mail"_qs, u"--encoding=EUC-JP"_qs, u"--verbose"_qs, u"a.txt"_qs, u"-"_qs,
         u"--"_qs, u"--target=jis"_qs});
    QCOMPARE(parsed.error, QString());
    QCOMPARE(parsed.options.target, Target::Mail);
    QCOMPARE(parsed.options.encoding, std::optional(Encoding::EucJp));
    QVERIFY(parsed.options.verbose);
    QCOMPARE(parsed.options.files, (QStringList{u"a.txt"_qs, u"-"_qs, u"--target=jis"_qs}));

    // With no options the target is Cp932, there is no encoding and verbose is off.
    const auto plain = commandOptions::parseCheck({u"a.txt"_qs});
    QCOMPARE(plain.options.target, Target::Cp932);
    QCOMPARE(plain.options.encoding, std::nullopt);
    QVERIFY(!plain.options.verbose);
}

void tst_commandOptions::convertOptions()
{
    // "cp932" maps to Encoding::ShiftJis. "--no-bom" sets mark to false, while with neither switch
    // mark stays unset.
    const auto parsed = commandOptions::parseConvert(
        {u"--to=utf-16le"_qs, u"--from"_qs, u"cp932"_qs, u"--fix=invisible,halfwidth-katakana"_qs,
         u"--line-ends=lf"_qs, u"--no-bom"_qs, u"--out"_qs, u"out"_qs, u"src"_qs});
    QCOMPARE(parsed.error, QString());
    const commandOptions::ConvertOptions& options = parsed.options;
    QCOMPARE(options.to, Encoding::Utf16Le);
    QCOMPARE(options.from, std::optional(Encoding::ShiftJis));
    // In the order of the check's categories, whatever the order given.
    QCOMPARE(options.fixes, (QList<Category>{Category::HalfwidthKatakana, Category::Invisible}));
    QCOMPARE(options.lineEnds, LineEnds::Lf);
    QCOMPARE(options.mark, std::optional(false));
    QCOMPARE(options.out, u"out"_qs);
    QCOMPARE(options.files, QStringList{u"src"_qs});

    // Without "--line-ends" the ends are kept.
    const auto plain = commandOptions::parseConvert({u"--to=utf-8"_qs, u"--out=o"_qs, u"f"_qs});
    QCOMPARE(plain.error, QString());
    QCOMPARE(plain.options.lineEnds, LineEnds::Keep);
    QCOMPARE(plain.options.mark, std::nullopt);
    QVERIFY(plain.options.fixes.isEmpty());

    // A category without a fix of its own, named with those that have one.
    const auto noFix = commandOptions::parseConvert(
        {u"--to=utf-8"_qs, u"--fix=variation-sequence"_qs, u"--out=o"_qs, u"f"_qs});
    // The message starts with the category that has no fix and names the categories that have one,
    // such as halfwidth-katakana.
    QVERIFY(noFix.error.startsWith(
        u"\"variation-sequence\" の文字には決まった直し方がありません（"_qs));
    QVERIFY(noFix.error.contains(u"halfwidth-katakana"_qs));
}

// Each row runs parseCheck or parseConvert according to the convert column and must produce
// exactly the error text given.
void tst_commandOptions::errors_data()
{
    QTest::addColumn<bool>("convert");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("error");

    // Options alone, with no file, are an error.
    QTest::newRow("no file") << false << QStringList{u"--target=mail"_qs}
                             << u"ファイルを指定してください。"_qs;
    QTest::newRow("target twice") << false
                                  << QStringList{u"--target=mail"_qs, u"--target"_qs, u"jis"_qs,
                                                 u"a"_qs}
                                  << u"\"--target\" は一度だけ指定できます。"_qs;
    QTest::newRow("unknown target") << false << QStringList{u"--target=sjis"_qs, u"a"_qs}
                                    << u"送り先 \"sjis\" はありません。"_qs;
    // A short option like "-v" is refused; only a bare "-" is taken as a file.
    QTest::newRow("unknown option")
        << false << QStringList{u"-v"_qs, u"a"_qs} << u"\"-v\" は使えません。"_qs;
    // The two commands have separate option sets: "--to" belongs to convert only.
    QTest::newRow("an option of the other command")
        << false << QStringList{u"--to=utf-8"_qs, u"a"_qs} << u"\"--to=utf-8\" は使えません。"_qs;
    // A value-taking option at the very end, with nothing after it, is an error. "--encoding="
    // with an empty value gives the same message.
    QTest::newRow("value missing at the end") << false << QStringList{u"a"_qs, u"--target"_qs}
                                              << u"\"--target\" の値を指定してください。"_qs;
    QTest::newRow("empty value") << false << QStringList{u"--encoding="_qs, u"a"_qs}
                                 << u"\"--encoding\" の値を指定してください。"_qs;
    QTest::newRow("switch with a value") << false << QStringList{u"--verbose=yes"_qs, u"a"_qs}
                                         << u"\"--verbose\" に値は指定できません。"_qs;
    // The message for an unknown encoding lists the accepted names.
    QTest::newRow("unknown encoding")
        << false << QStringList{u"--encoding=sjis"_qs, u"a"_qs}
        << u"文字コード \"sjis\" はありません（cp932, euc-jp, iso-2022-jp, utf-8, utf-16le, utf-16be）。"_qs;

    QTest::newRow("no --to") << true << QStringList{u"--out=o"_qs, u"a"_qs}
                             << u"\"--to\" で変換先の文字コードを指定してください。"_qs;
    QTest::newRow("no --out") << true << QStringList{u"--to=utf-8"_qs, u"a"_qs}
                              << u"\"--out\" で出力先のフォルダを指定してください。"_qs;
    QTest::newRow("unknown category")
        << true << QStringList{u"--to=utf-8"_qs, u"--fix=kana"_qs, u"--out=o"_qs, u"a"_qs}
        << u"分類 \"kana\" はありません。"_qs;
    QTest::newRow("line ends") << true
                               << QStringList{u"--to=utf-8"_qs, u"--line-ends=cr"_qs, u"--out=o"_qs,
                                              u"a"_qs}
                               << u"\"--line-ends\" は crlf, lf, keep のどれかです。"_qs;
    // "--bom" and "--no-bom" together are refused, and "--bom" is also refused for targets outside
    // the three UTF encodings, such as cp932.
    QTest::newRow("both marks") << true
                                << QStringList{u"--to=utf-8"_qs, u"--bom"_qs, u"--no-bom"_qs,
                                               u"--out=o"_qs, u"a"_qs}
                                << u"\"--bom\" と \"--no-bom\" は同時に指定できません。"_qs;
    QTest::newRow("a mark in Shift-JIS")
        << true << QStringList{u"--to=cp932"_qs, u"--bom"_qs, u"--out=o"_qs, u"a"_qs}
        << u"\"--bom\" は utf-8, utf-16le, utf-16be にだけ使えます。"_qs;
    // Convert refuses standard input "-", which check accepts as a file.
    QTest::newRow("standard input")
        << true << QStringList{u"--to=utf-8"_qs, u"--out=o"_qs, u"-"_qs}
        << u"標準入力 \"-\" は変換できません。ファイルかフォルダを指定してください。"_qs;
}

void tst_commandOptions::errors()
{
    QFETCH(bool, convert);
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);

    // Only the error text is compared; the options in the result are not checked here.
    QCOMPARE(convert ? commandOptions::parseConvert(arguments).error
                     : commandOptions::parseCheck(arguments).error,
             error);
}

QTEST_APPLESS_MAIN(tst_commandOptions)
#include "tst_commandOptions.moc"
