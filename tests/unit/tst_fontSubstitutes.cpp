// The settings' classic face names draw with the IPA fonts, the characters
// those lack (𠮷) with IPAmj明朝 and emoji with the colour emoji font instead
// of an empty box; asked for by name or through SubstitutedFont alike.
#include "platform/fontSubstitutes.h"

#include <QFont>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QRawFont>
#include <QTest>
#include <QTextLayout>

class tst_fontSubstitutes : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void everyCharacterGetsARealGlyph_data();
    void everyCharacterGetsARealGlyph();
    void anInstalledFaceIsKept();
};

// Substitutes are installed once before any row, because each row expects even a plain QFont(face,
// 24) to draw with the substitute.
void tst_fontSubstitutes::initTestCase()
{
    fontSubstitutes::InstallFontSubstitutes();
}

// Each row pairs a face with a character and the family expected to draw it: kana go to IPAMincho
// or IPAGothic by the face's style, 𠮷 goes to IPAmjMincho for both faces, and 😀 to the colour
// emoji family.
void tst_fontSubstitutes::everyCharacterGetsARealGlyph_data()
{
    QTest::addColumn<QString>("face");
    QTest::addColumn<QString>("character");
    QTest::addColumn<QString>("drawnWith");
    QTest::newRow("あ in ＭＳ 明朝") << "ＭＳ 明朝"
                                     << "あ"
                                     << "IPAMincho";
    QTest::newRow("𠮷 in ＭＳ 明朝") << "ＭＳ 明朝"
                                     << "𠮷"
                                     << "IPAmjMincho";
    QTest::newRow("あ in ＭＳ ゴシック") << "ＭＳ ゴシック"
                                         << "あ"
                                         << "IPAGothic";
    QTest::newRow("𠮷 in ＭＳ ゴシック") << "ＭＳ ゴシック"
                                         << "𠮷"
                                         << "IPAmjMincho";
    QTest::newRow("😀 in ＭＳ 明朝") << "ＭＳ 明朝"
                                    << "😀"
                                    << "Noto Color Emoji";
    QTest::newRow("😀 in ＭＳ ゴシック") << "ＭＳ ゴシック"
                                        << "😀"
                                        << "Noto Color Emoji";
}

void tst_fontSubstitutes::everyCharacterGetsARealGlyph()
{
    QFETCH(QString, face);
    QFETCH(QString, character);
    QFETCH(QString, drawnWith);

    QFont substituted = fontSubstitutes::SubstitutedFont(face);
    // SubstitutedFont receives only the face, so the size is set on the copy to match QFont(face,
    // 24).
    substituted.setPointSize(24);
    // The font asked for by name and the one from SubstitutedFont must draw the same glyph from
    // the same family.
    for (const QFont& font : {QFont(face, 24), substituted}) {
        QTextLayout layout(character, font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        const QList<QGlyphRun> runs = layout.glyphRuns();
        // One run and one glyph are expected even for 𠮷 and 😀, each two UTF-16 code units long, so
        // the whole character must come from a single font.
        QCOMPARE(runs.size(), 1);
        const QGlyphRun& run = runs.constFirst();
        // Qt gives a substitute's family in small letters.
        QCOMPARE(run.rawFont().familyName().toLower(), drawnWith.toLower());
        QCOMPARE(run.glyphIndexes().size(), 1);
        QVERIFY(run.glyphIndexes().constFirst() != 0); // glyph 0 is the empty box
    }
}

// An installed family is left as the only family, and so is a name with no substitute; no
// fallbacks are added to either.
void tst_fontSubstitutes::anInstalledFaceIsKept()
{
    QCOMPARE(fontSubstitutes::SubstitutedFont(QStringLiteral("IPAGothic")).families(),
             QStringList{QStringLiteral("IPAGothic")});
    QCOMPARE(fontSubstitutes::SubstitutedFont(QStringLiteral("Not Installed")).families(),
             QStringList{QStringLiteral("Not Installed")});
}

QTEST_MAIN(tst_fontSubstitutes)
#include "tst_fontSubstitutes.moc"
