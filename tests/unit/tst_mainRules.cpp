// The small rules of the main window: zoom steps, the keys the text box
// hands to the window, fitting a window to its frame, and the caption
// pieces. Where a window opens is tst_frameSetting's.
#include "inspector/statusCaptions.h"
#include "rules/keyCommands.h"
#include "rules/zoomSizes.h"
#include "system/FrameFit.h"

#include <QTest>

// Qt data-driven test: QTest runs each slot once for every row its _data partner adds, and QFETCH
// reads that row's columns by name, so the names and types in a _data slot must match its QFETCH
// lines exactly.
class tst_mainRules : public QObject {
    Q_OBJECT

private slots:
    void zoomSteps_data();
    void zoomSteps();
    void keyCommands_data();
    void keyCommands();
    void frameFit_data();
    void frameFit();
    void captionPieces();
    void placeholdersPadThePixelFigures_data();
    void placeholdersPadThePixelFigures();
};

void tst_mainRules::zoomSteps_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("up"); // 0: refused
    QTest::addColumn<int>("down");

    // Each row gives a size and the table sizes one step up and down from it. A size between
    // entries snaps to its neighbours, so 30 steps up to 48 and down to 24. Sizes outside the
    // table step back into it: 500 goes down to 480 and 10 goes up to 14.
    QTest::newRow("14") << 14 << 24 << 0;
    QTest::newRow("24") << 24 << 48 << 14;
    QTest::newRow("30, between entries") << 30 << 48 << 24;
    QTest::newRow("120") << 120 << 132 << 108;
    QTest::newRow("480") << 480 << 0 << 360;
    QTest::newRow("500, beyond the table") << 500 << 0 << 480;
    QTest::newRow("10, below the table") << 10 << 14 << 0;
}

void tst_mainRules::zoomSteps()
{
    QFETCH(int, size);
    QFETCH(int, up);
    QFETCH(int, down);
    // A refused step comes back as an empty optional and is mapped to 0, which only works because
    // no table size is 0.
    const auto asInt = [](std::optional<std::int16_t> value) { return value ? int(*value) : 0; };
    QCOMPARE(asInt(zoomSizes::Up(static_cast<std::int16_t>(size))), up);
    QCOMPARE(asInt(zoomSizes::Down(static_cast<std::int16_t>(size))), down);
}

void tst_mainRules::keyCommands_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("escapeCloses");
    QTest::addColumn<bool>("presetsOn");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("preset");

    // The kinds are stored as plain ints in the table, and the result is cast the same way before
    // it is compared.
    const int none = int(KeyCommand::Kind::None);
    const int close = int(KeyCommand::Kind::CloseWindow);
    const int preset = int(KeyCommand::Kind::ApplyPreset);
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;

    // Escape closes the window only when the escape switch is on and no modifier is held, so
    // Shift+Escape is ignored even with the switch on.
    QTest::newRow("Escape, switch on")
        << int(Qt::Key_Escape) << Qt::KeyboardModifiers() << true << false << close << -1;
    QTest::newRow("Escape, switch off")
        << int(Qt::Key_Escape) << Qt::KeyboardModifiers() << false << false << none << -1;
    QTest::newRow("Shift+Escape") << int(Qt::Key_Escape) << Qt::KeyboardModifiers(Qt::ShiftModifier)
                                  << true << false << none << -1;
    // Control plus digit n selects preset n minus one, so Ctrl+3 gives index 2. The keypad flag is
    // ignored. Shift or Alt, a missing Control, the presets switch off, or a digit past 5 all give
    // None with index -1.
    QTest::newRow("Ctrl+1") << int(Qt::Key_1) << ctrl << false << true << preset << 0;
    QTest::newRow("Ctrl+3") << int(Qt::Key_3) << ctrl << false << true << preset << 2;
    QTest::newRow("Ctrl+5") << int(Qt::Key_5) << ctrl << false << true << preset << 4;
    QTest::newRow("Ctrl+keypad 3")
        << int(Qt::Key_3) << (ctrl | Qt::KeypadModifier) << false << true << preset << 2;
    QTest::newRow("Ctrl+3, presets off") << int(Qt::Key_3) << ctrl << false << false << none << -1;
    QTest::newRow("Ctrl+Shift+3") << int(Qt::Key_3) << (ctrl | Qt::ShiftModifier) << false << true
                                  << none << -1;
    QTest::newRow("Ctrl+Alt+3") << int(Qt::Key_3) << (ctrl | Qt::AltModifier) << false << true
                                << none << -1;
    QTest::newRow("3 alone") << int(Qt::Key_3) << Qt::KeyboardModifiers() << false << true << none
                             << -1;
    QTest::newRow("Ctrl+6") << int(Qt::Key_6) << ctrl << false << true << none << -1;
}

void tst_mainRules::keyCommands()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, escapeCloses);
    QFETCH(bool, presetsOn);
    QFETCH(int, kind);
    QFETCH(int, preset);

    // presetIndex is -1 whenever the kind is not ApplyPreset, as every row with kind None expects.
    const KeyCommand command = ClassifyKey(key, modifiers, escapeCloses, presetsOn);
    QCOMPARE(int(command.kind), kind);
    QCOMPARE(command.presetIndex, preset);
}

// The decorations a window reports one after the other, and the client
// size that each answers (an empty size: nothing to do). "settle" stands for
// the window settling after that report.
void tst_mainRules::frameFit_data()
{
    QTest::addColumn<QList<QMargins>>("reported");
    QTest::addColumn<QList<QSize>>("answers");
    QTest::addColumn<int>("settleAfter"); // -1: never
    QTest::addColumn<bool>("framed");

    // QMargins takes left, top, right, bottom. On the 600 by 300 aim, openbox answers 600-1-1 by
    // 300-24-1, that is 598 by 275, and titleOnly answers 600 by 275.
    const QMargins none;
    const QMargins openbox(1, 24, 1, 1);
    const QMargins titleOnly(0, 25, 0, 0);
    const QSize whole(600, 300);
    // A repeat of margins already answered gives an empty answer, so a window reporting the same
    // frame twice is not resized again.
    QTest::newRow("frame known at once") << QList<QMargins>{none, openbox, openbox}
                                         << QList<QSize>{whole, {598, 275}, {}} << -1 << true;
    // Only the first empty report answers the whole size; later empty reports answer nothing until
    // a real frame arrives.
    QTest::newRow("frame late, after several reports without one")
        << QList<QMargins>{none, none, none, openbox} << QList<QSize>{whole, {}, {}, {598, 275}}
        << -1 << true;
    QTest::newRow("a title bar alone is a frame")
        << QList<QMargins>{none, titleOnly} << QList<QSize>{whole, {600, 275}} << -1 << true;
    // Each new frame is taken off the aimed outer rectangle, not off the previous answer, so the
    // second step gives 598 by 275 and not 598 by 250.
    QTest::newRow("frame in steps: the last one counts")
        << QList<QMargins>{none, titleOnly, openbox} << QList<QSize>{whole, {600, 275}, {598, 275}}
        << -1 << true;
    // Once settle follows the first report, the later title-bar change gets no answer and pending
    // turns false.
    QTest::newRow("settled: a later frame change is left to the user")
        << QList<QMargins>{openbox, titleOnly} << QList<QSize>{{598, 275}, {}} << 0 << true;
    // With no non-empty margins, framed stays false even though the whole size was answered.
    QTest::newRow("no window manager: the client is the outer frame")
        << QList<QMargins>{none, none} << QList<QSize>{whole, {}} << -1 << false;
}

void tst_mainRules::frameFit()
{
    QFETCH(QList<QMargins>, reported);
    QFETCH(QList<QSize>, answers);
    QFETCH(int, settleAfter);
    QFETCH(bool, framed);

    FrameFit fit;
    // Before aim there is no outer rectangle to fit, so refit answers nothing.
    QVERIFY(!fit.refit(QMargins())); // nothing aimed at yet
    fit.aim(QRect(10, 20, 600, 300));
    for (qsizetype i = 0; i < reported.size(); ++i) {
        const std::optional<QSize> answer = fit.refit(reported[i]);
        QCOMPARE(answer.value_or(QSize()), answers[i]);
        if (i == settleAfter)
            fit.settle();
    }
    // pending stays true until settle is called, which only the settled row does.
    QCOMPARE(fit.pending(), settleAfter < 0);
    QCOMPARE(fit.framed(), framed);
    // The outer rectangle stays exactly what aim set, whatever margins were reported.
    QCOMPARE(fit.outer(), QRect(10, 20, 600, 300));
}

void tst_mainRules::captionPieces()
{
    // HexBytes writes 0x once, then two upper-case digits per byte, keeping a leading zero, so
    // 0x09 0x0F gives 0x090F.
    QCOMPARE(statusCaptions::HexBytes({0x41}), QStringLiteral("0x41"));
    QCOMPARE(statusCaptions::HexBytes({0x82, 0xA0}), QStringLiteral("0x82A0"));
    QCOMPARE(statusCaptions::HexBytes({0x09, 0x0F}), QStringLiteral("0x090F"));
    // A whole point size drops the fraction, and any other keeps only the digits it needs: 12.0
    // gives 12, 14.25 gives 14.25.
    QCOMPARE(statusCaptions::PointSizeText(12.0), QStringLiteral("12"));
    QCOMPARE(statusCaptions::PointSizeText(10.5), QStringLiteral("10.5"));
    QCOMPARE(statusCaptions::PointSizeText(14.25), QStringLiteral("14.25"));
    // PixelField right-aligns in the given width with blanks, and a longer number keeps only its
    // last digits, so 100 in width 2 gives 00.
    QCOMPARE(statusCaptions::PixelField(9, 2), QStringLiteral(" 9"));
    QCOMPARE(statusCaptions::PixelField(100, 2), QStringLiteral("00"));
    QCOMPARE(statusCaptions::PixelField(160, 3), QStringLiteral("160"));
    // UnicodeDigits gives at least four upper-case hex digits of the code point. A character held
    // as two UTF-16 units therefore still gives one five-digit value.
    QCOMPARE(statusCaptions::UnicodeDigits(QStringLiteral("A")), QStringLiteral("0041"));
    QCOMPARE(statusCaptions::UnicodeDigits(QString::fromUcs4(U"\U00020BB7")),
             QStringLiteral("20BB7"));
}

void tst_mainRules::placeholdersPadThePixelFigures_data()
{
    QTest::addColumn<int>("digits");
    QTest::addColumn<QString>("caption");
    // The blanks before each full-width dash grow by one for every digit above two: 3 digits give
    // one blank, 4 give two, and 1 or 2 give none.
    QTest::newRow("3") << 3 << QStringLiteral(" Pixels: －x － ");
    QTest::newRow("2") << 2 << QStringLiteral(" Pixels:－x－ ");
    QTest::newRow("1") << 1 << QStringLiteral(" Pixels:－x－ ");
    QTest::newRow("4") << 4 << QStringLiteral(" Pixels:  －x  － ");
}

void tst_mainRules::placeholdersPadThePixelFigures()
{
    QFETCH(int, digits);
    QFETCH(QString, caption);
    // Placeholders returns an indexable list of captions. Of the entries checked, only entry 7
    // changes with the digit count; entries 6 and 0 stay fixed.
    QCOMPARE(statusCaptions::Placeholders(digits)[7], caption);
    QCOMPARE(statusCaptions::Placeholders(digits)[6], QStringLiteral(" Font Name:－ "));
    QCOMPARE(statusCaptions::Placeholders(digits)[0], QStringLiteral("  "));
}

QTEST_APPLESS_MAIN(tst_mainRules)
#include "tst_mainRules.moc"
