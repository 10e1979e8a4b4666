// A text arriving in pieces cut into segments: never inside what belongs
// together, whatever the pieces, with the whole text handed on in order;
// a character with more marks than the limit cut after them; lines and
// columns counted across the segments.
#include "rules/textSegments.h"
#include "support/codePoints.h"

#include <QTest>

using textSegments::Cutter;
using textSegments::Position;

namespace {

struct Cut {
    QString text;          // all segments joined
    QList<qsizetype> ends; // where each segment ends in the text
    QStringList runs;      // the segments marked as mark runs
    QStringList others;
};

Cut cutInPieces(const QString& text, qsizetype pieceUnits)
{
    Cut cut;
    Cutter cutter;
    for (qsizetype at = 0; at < text.size() || at == 0; at += pieceUnits) {
        const QStringView piece =
            QStringView(text).sliced(at).first(std::min(pieceUnits, text.size() - at));
        const bool last = at + pieceUnits >= text.size();
        cutter.feed(piece, last, [&](const textSegments::Segment& segment) {
            cut.text += segment.text;
            cut.ends << cut.text.size();
            (segment.markRun ? cut.runs : cut.others) << segment.text.toString();
        });
        if (last)
            break;
    }
    return cut;
}

} // namespace

class tst_textSegments : public QObject {
    Q_OBJECT

private slots:
    void keepsTogetherWhatBelongsTogether_data();
    void keepsTogetherWhatBelongsTogether();
    void cutsALongRunOfMarks_data();
    void cutsALongRunOfMarks();
    void positionAfterAText_data();
    void positionAfterAText();
    void linePartsWithTheirPositions();
};

void tst_textSegments::keepsTogetherWhatBelongsTogether_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<qsizetype>>("inside"); // places no segment may end at

    QTest::newRow("CR LF") << u"ab\r\ncd"_qs << QList<qsizetype>{3};
    // A mark after the line end belongs to no character before it.
    QTest::newRow("CR LF and a mark") << textOf(U"a\r\n\u0301\u0301b") << QList<qsizetype>{2};
    QTest::newRow("surrogate pair") << textOf(U"a\U00020BB7b") << QList<qsizetype>{2};
    QTest::newRow("mark after its character")
        << textOf(U"xか\u3099\u3099y") << QList<qsizetype>{2, 3};
    QTest::newRow("selector beyond the BMP") << textOf(U"葛\U000E0100城") << QList<qsizetype>{1, 2};
    QTest::newRow("sound mark after a half-width kana") << u"ｶﾞｲﾄﾞ"_qs << QList<qsizetype>{1, 4};
    QTest::newRow("mark beyond the BMP after a pair")
        << textOf(U"\U00020BB7\U0001D165z") << QList<qsizetype>{1, 2, 3};
}

void tst_textSegments::keepsTogetherWhatBelongsTogether()
{
    QFETCH(QString, text);
    QFETCH(QList<qsizetype>, inside);

    for (qsizetype pieceUnits = 1; pieceUnits <= text.size(); ++pieceUnits) {
        const Cut cut = cutInPieces(text, pieceUnits);
        QCOMPARE(cut.text, text);
        QVERIFY(cut.runs.isEmpty());
        for (const qsizetype end : cut.ends) {
            if (inside.contains(end))
                qWarning("pieces of %lld units: a segment ends at %lld",
                         static_cast<long long>(pieceUnits), static_cast<long long>(end));
            QVERIFY(!inside.contains(end));
        }
    }
}

void tst_textSegments::cutsALongRunOfMarks_data()
{
    QTest::addColumn<QString>("mark");
    QTest::newRow("combining acute accent") << textOf(U"\u0301");
    QTest::newRow("a mark beyond the BMP") << textOf(U"\U0001D165");
    QTest::newRow("variation selector") << textOf(U"\uFE0F");
}

// x and 1 000 marks: the item is cut after ItemLimit code units (not inside
// a pair), the other marks come as runs, and the text goes on after them
// as usual, whatever the pieces.
void tst_textSegments::cutsALongRunOfMarks()
{
    QFETCH(QString, mark);

    const QString text = u"ax"_qs + mark.repeated(1000) + u"y\n"_qs;
    const qsizetype kept = (Cutter::ItemLimit - 1) / mark.size(); // marks cut with x
    for (const qsizetype pieceUnits : {7, 100, 5000}) {
        const Cut cut = cutInPieces(text, pieceUnits);
        QCOMPARE(cut.text, text);
        QCOMPARE(cut.runs.join(QString()), mark.repeated(1000 - kept));
        QVERIFY(cut.others.join(QString()).startsWith(u"ax"_qs + mark.repeated(kept) + u"y"_qs));
        for (const QString& segment : cut.others)
            QVERIFY(segment.size() <= std::max(pieceUnits, Cutter::ItemLimit) + 2);
    }
}

void tst_textSegments::positionAfterAText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Position>("after");

    QTest::newRow("one line") << u"abc"_qs << Position{1, 4};
    QTest::newRow("CR LF is one line end") << u"a\r\nb"_qs << Position{2, 2};
    QTest::newRow("CR alone") << u"\r"_qs << Position{2, 1};
    QTest::newRow("LF then CR are two") << u"a\n\rb"_qs << Position{3, 2};
    QTest::newRow("a pair is one column") << textOf(U"\U00020BB7x") << Position{1, 3};
}

void tst_textSegments::positionAfterAText()
{
    QFETCH(QString, text);
    QFETCH(Position, after);

    QCOMPARE(textSegments::advance(Position{}, text), after);
    // From the middle of a line, the column goes on.
    const Position later = textSegments::advance(Position{5, 7}, text);
    QCOMPARE(later.line, after.line + 4);
    QCOMPARE(later.column, after.line == 1 ? after.column + 6 : after.column);
}

void tst_textSegments::linePartsWithTheirPositions()
{
    struct Part {
        QString text;
        qsizetype offset;
        Position start;
        bool operator==(const Part&) const = default;
    };
    QList<Part> parts;
    Position at{3, 2};
    textSegments::forEachLinePart(u"ab\r\ncd\re\n"_qs, at,
                                  [&](QStringView part, qsizetype offset, Position start) {
                                      parts.append({part.toString(), offset, start});
                                  });
    const QList<Part> expected = {
        {u"ab"_qs, 0, {3, 2}}, {u"cd"_qs, 4, {4, 1}}, {u"e"_qs, 7, {5, 1}}, {QString(), 9, {6, 1}}};
    QVERIFY(parts == expected);
    QCOMPARE(at, (Position{6, 1}));
}

QTEST_APPLESS_MAIN(tst_textSegments)
#include "tst_textSegments.moc"
