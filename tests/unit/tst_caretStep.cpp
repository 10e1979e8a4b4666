// The caret steps one code point at a time: every code point of a grapheme
// cluster can stand before it, and a surrogate pair stays one step.
#include "inspector/caretStep.h"

#include <QTest>

using caretStep::Direction;

class tst_caretStep : public QObject {
    Q_OBJECT

private slots:
    void step_data();
    void step();
};

void tst_caretStep::step_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("forward");
    QTest::addColumn<int>("expected"); // -1: the step leaves the line

    // Two code units: the half-width ka and a separate half-width voiced mark, so column 1 lies
    // between them.
    const QString halfWidthGa = QStringLiteral("ｶﾞ");
    const QString kaWithMark = QStringLiteral("か\u3099");
    // The selector lies beyond U+FFFF, so the string is three units: 葛 at 0 and the selector's
    // surrogate pair at 1 and 2.
    const QString kanjiWithSelector = QStringLiteral("葛") + QString::fromUcs4(U"\U000E0100");
    const QString thumbsUpMedium = QString::fromUcs4(U"\U0001F44D\U0001F3FD");
    // Each person is a surrogate pair and each joiner one unit, so the string is eight units long
    // with the joiners at columns 2 and 5.
    const QString family = QString::fromUcs4(U"\U0001F468\u200D\U0001F469\u200D\U0001F467");

    QTest::newRow("ｶﾞ: Left from the end stops after ｶ") << halfWidthGa << 2 << false << 1;
    QTest::newRow("ｶﾞ: Right from the start stops after ｶ") << halfWidthGa << 0 << true << 1;
    QTest::newRow("か+U+3099: Left from the end stops after か") << kaWithMark << 2 << false << 1;
    QTest::newRow("葛+VS17: Left steps over the selector's pair")
        << kanjiWithSelector << 3 << false << 1;
    QTest::newRow("葛+VS17: Right from after 葛 steps over the pair")
        << kanjiWithSelector << 1 << true << 3;
    QTest::newRow("👍🏽: Left from the end stops after 👍")
        << thumbsUpMedium << 4 << false << 2;
    QTest::newRow("👍🏽: Right from the start steps over 👍")
        << thumbsUpMedium << 0 << true << 2;
    QTest::newRow("ZWJ sequence: Left from the end stops before the last person")
        << family << 8 << false << 6;
    QTest::newRow("ZWJ sequence: Left stops after the joiner") << family << 6 << false << 5;
    QTest::newRow("ZWJ sequence: Right stops before the joiner") << family << 0 << true << 2;
    QTest::newRow("plain text") << QStringLiteral("漢字") << 1 << true << 2;
    // A surrogate pair at either end of the line is one step.
    const QString yoshiX = QString::fromUcs4(U"\U00020BB7x");
    // The pair sits at columns 0 and 1 in yoshiX and at 1 and 2 in xYoshi.
    const QString xYoshi = QString::fromUcs4(U"x\U00020BB7");
    QTest::newRow("𠮷x: Left from after 𠮷 to the start") << yoshiX << 2 << false << 0;
    QTest::newRow("𠮷x: Right from the start over 𠮷") << yoshiX << 0 << true << 2;
    QTest::newRow("x𠮷: Left from the end over 𠮷") << xYoshi << 3 << false << 1;
    QTest::newRow("x𠮷: Right from after x to the end") << xYoshi << 1 << true << 3;
    // With no partner, a lone surrogate moves the caret by one unit like any other.
    QTest::newRow("a lone high surrogate is one step")
        << QString(QChar(0xD83D)) + QStringLiteral("a") << 0 << true << 1;
    QTest::newRow("a lone low surrogate is one step")
        << QStringLiteral("a") + QString(QChar(0xDC4D)) << 2 << false << 1;
    QTest::newRow("start of the line: Left leaves it") << halfWidthGa << 0 << false << -1;
    QTest::newRow("end of the line: Right leaves it") << halfWidthGa << 2 << true << -1;
    QTest::newRow("empty line") << QString() << 0 << true << -1;
    // Column 5 is past the two-unit line, and the row expects no step rather than a clamp to the
    // end.
    QTest::newRow("a column beyond the line") << halfWidthGa << 5 << false << -1;
}

void tst_caretStep::step()
{
    QFETCH(QString, line);
    QFETCH(int, column);
    QFETCH(bool, forward);
    QFETCH(int, expected);

    // Step returns the new column, or nothing when the step would leave the line.
    const std::optional<int> result =
        caretStep::Step(line, column, forward ? Direction::Forward : Direction::Back);
    // value_or(-1) maps the empty result onto the table's -1.
    QCOMPARE(result.value_or(-1), expected);
}

// Only QString is used, so the test runs without any application object.
QTEST_APPLESS_MAIN(tst_caretStep)
#include "tst_caretStep.moc"
