// Which lines of an edited text are kept from the text before: the
// byte-preserving save writes the old bytes of exactly those lines.
#include "document/lineDiff.h"

#include <QTest>

namespace {

// The lines of a text written one character per line: "abc" is a, b, c.
QStringList linesOf(const char* letters)
{
    QStringList lines;
    for (const char* c = letters; *c; ++c)
        lines.append(QString(QLatin1Char(*c)));
    return lines;
}

} // namespace

class tst_lineDiff : public QObject {
    Q_OBJECT

private slots:
    void matchesALongestCommonSubsequence_data();
    void matchesALongestCommonSubsequence();
    void tooManyEditsStillKeepTheCommonStartAndEnd();
};

void tst_lineDiff::matchesALongestCommonSubsequence_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QList<qsizetype>>("match");

    QTest::newRow("same") << "abc"
                          << "abc" << QList<qsizetype>{0, 1, 2};
    QTest::newRow("one changed") << "abc"
                                 << "axc" << QList<qsizetype>{0, -1, 2};
    QTest::newRow("inserted") << "abc"
                              << "abxc" << QList<qsizetype>{0, 1, -1, 2};
    QTest::newRow("removed") << "abcd"
                             << "acd" << QList<qsizetype>{0, 2, 3};
    QTest::newRow("all new") << "abc"
                             << "xyz" << QList<qsizetype>{-1, -1, -1};
    QTest::newRow("from nothing") << ""
                                  << "ab" << QList<qsizetype>{-1, -1};
    QTest::newRow("to nothing") << "ab"
                                << "" << QList<qsizetype>{};
    QTest::newRow("two edits apart") << "abcdefg"
                                     << "aXcdeYg" << QList<qsizetype>{0, -1, 2, 3, 4, -1, 6};
    QTest::newRow("moved line") << "abcd"
                                << "bcad" << QList<qsizetype>{1, 2, -1, 3};
    QTest::newRow("repeated lines") << "aaba"
                                    << "abaa" << QList<qsizetype>{0, 2, 3, -1};
}

void tst_lineDiff::matchesALongestCommonSubsequence()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(QList<qsizetype>, match);
    const QList<qsizetype> found =
        lineDiff::MatchLines(linesOf(qPrintable(before)), linesOf(qPrintable(after)));
    // Equal lines, in order, as many as the longest common subsequence has
    // (which of several equally long ones is taken may differ).
    QCOMPARE(found.size(), match.size());
    qsizetype last = -1;
    for (qsizetype i = 0; i < found.size(); ++i) {
        if (found[i] < 0)
            continue;
        QCOMPARE(before.at(found[i]), after.at(i));
        QVERIFY(found[i] > last);
        last = found[i];
    }
    QCOMPARE(found.count(-1), match.count(-1));
}

void tst_lineDiff::tooManyEditsStillKeepTheCommonStartAndEnd()
{
    QStringList before{QStringLiteral("head")};
    QStringList after{QStringLiteral("head")};
    for (int i = 0; i < 50; ++i) {
        before.append(QStringLiteral("old %1").arg(i));
        after.append(QStringLiteral("new %1").arg(i));
        before.append(QStringLiteral("same %1").arg(i));
        after.append(QStringLiteral("same %1").arg(i));
    }
    before.append(QStringLiteral("tail"));
    after.append(QStringLiteral("tail"));

    const QList<qsizetype> full = lineDiff::MatchLines(before, after);
    QCOMPARE(full.count(-1), 50);
    const QList<qsizetype> limited = lineDiff::MatchLines(before, after, 10);
    QCOMPARE(limited.constFirst(), 0);
    QCOMPARE(limited.constLast(), before.size() - 1);
    // The last "same" line is part of the common end.
    QCOMPARE(limited.count(-1), after.size() - 3);
}

QTEST_MAIN(tst_lineDiff)
#include "tst_lineDiff.moc"
