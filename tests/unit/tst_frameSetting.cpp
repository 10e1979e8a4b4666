// Where the main window, the magnifier and the character table open and
// how the settings keep their frames: one rule for the three windows.
#include "settings/SettingsRecord.h"
#include "settings/frameSetting.h"
#include "support/settingsFixtures.h"

#include <QTest>

// Registered so lists of ScreenArea can be data columns; each ScreenArea is built from two
// rectangles, the screen's full geometry and then its available area.
Q_DECLARE_METATYPE(ScreenArea)

namespace {

// The windows whose frames the settings keep, by the name of the data rows.
const frameSetting::Keys& keysOf(const QString& window)
{
    // Any name other than "main" or "magnifier" selects the character table's keys, which is where
    // the rows' "table" lands.
    if (window == QLatin1String("main"))
        return frameSetting::MainWindow;
    if (window == QLatin1String("magnifier"))
        return frameSetting::Magnifier;
    return frameSetting::CharacterList;
}

// The settings with the frame given under the window's keys.
SettingsRecord keeping(const QString& window, const QRect& frame)
{
    // Keys holds pointers to SettingsRecord's 16-bit members, so one helper writes the four frame
    // values of whichever window is named; every frame in the rows fits in 16 bits.
    SettingsRecord settings = defaultSettings();
    const frameSetting::Keys& keys = keysOf(window);
    settings.*keys.left = static_cast<std::int16_t>(frame.x());
    settings.*keys.top = static_cast<std::int16_t>(frame.y());
    settings.*keys.width = static_cast<std::int16_t>(frame.width());
    settings.*keys.height = static_cast<std::int16_t>(frame.height());
    return settings;
}

} // namespace

class tst_frameSetting : public QObject {
    Q_OBJECT

private slots:
    void opening_data();
    void opening();
    void openingState_data();
    void openingState();
    void keep_data();
    void keep();
    void centredOn_data();
    void centredOn();
};

// A kept frame with a width or height of 0 or less gives way to the designed one; otherwise the
// frame goes to the screen it overlaps most, or to the first listed screen when it overlaps none,
// then is shrunk to that screen's available area and moved inside it.
void tst_frameSetting::opening_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QList<ScreenArea>>("screens");
    QTest::addColumn<QRect>("kept"); // a width or height of 0 or less: none
    QTest::addColumn<QRect>("designed");
    QTest::addColumn<QRect>("expected");

    // A 1000 × 768 screen whose lowest 28 pixels are a panel; the main
    // window designed 558 × 189 and centred on it.
    const QList<ScreenArea> one{{QRect(0, 0, 1000, 768), QRect(0, 0, 1000, 740)}};
    // (1000 − 558) / 2 = 221 and (768 − 189) / 2 = 289 with the half pixel dropped, centred on the
    // full screen and not on the 740-pixel available area.
    const QRect centred(221, 289, 558, 189);
    const QRect none(-1, -1, -1, -1);
    QTest::newRow("main, none kept: designed") << "main" << one << none << centred << centred;
    QTest::newRow("main, kept") << "main" << one << QRect(10, 20, 600, 300) << centred
                                << QRect(10, 20, 600, 300);
    QTest::newRow("main, negative height: designed")
        << "main" << one << QRect(10, 20, 600, -5) << centred << centred;
    // Traced: x −3000 rises to the area's left edge, 0, and y 5000 drops to 740 − 300 = 440; the
    // width and height stay.
    QTest::newRow("main, off the screen: moved onto it")
        << "main" << one << QRect(-3000, 5000, 600, 300) << centred << QRect(0, 440, 600, 300);
    QTest::newRow("main, partly off the right edge: moved in")
        << "main" << one << QRect(700, 20, 600, 300) << centred << QRect(400, 20, 600, 300);
    // A size of 32767 × 32767 is cut to the 1000 × 740 available area, after which the position
    // can only be 0, 0.
    QTest::newRow("main, 32767 × 32767: the available area")
        << "main" << one << QRect(10, 20, 32767, 32767) << centred << QRect(0, 0, 1000, 740);
    QTest::newRow("main, taller than the area, wide enough")
        << "main" << one << QRect(50, -30, 600, 900) << centred << QRect(50, 0, 600, 740);

    // A second screen right of the primary one, and one left of it.
    const QList<ScreenArea> two{one.constFirst(),
                                {QRect(1000, 0, 1280, 1024), QRect(1000, 0, 1280, 1024)}};
    QTest::newRow("main, on the second screen: stays there")
        << "main" << two << QRect(1500, 100, 600, 300) << centred << QRect(1500, 100, 600, 300);
    // This frame covers 100 pixels of the primary screen and 500 of the second, so it goes to the
    // second and x moves from 900 to that screen's left edge, 1000; the next row reverses the
    // shares (400 against 200), so x moves to 1000 − 600 = 400.
    QTest::newRow("main, mostly on the second screen: moved onto it")
        << "main" << two << QRect(900, 100, 600, 300) << centred << QRect(1000, 100, 600, 300);
    QTest::newRow("main, mostly on the primary screen: moved onto it")
        << "main" << two << QRect(600, 100, 600, 300) << centred << QRect(400, 100, 600, 300);
    // The second screen has no panel, so y is capped at 1024 − 300 = 724.
    QTest::newRow("main, over the second screen's bottom edge: moved up")
        << "main" << two << QRect(1500, 900, 600, 300) << centred << QRect(1500, 724, 600, 300);
    // A frame on no screen falls back to the primary one: x 5000 becomes 1000 − 600 = 400, and y
    // 100 stays.
    QTest::newRow("main, on no screen: onto the primary one")
        << "main" << two << QRect(5000, 100, 600, 300) << centred << QRect(400, 100, 600, 300);
    const QList<ScreenArea> left{one.constFirst(),
                                 {QRect(-1280, 0, 1280, 1024), QRect(-1280, 0, 1280, 1024)}};
    QTest::newRow("main, on a screen left of the primary one: stays there")
        << "main" << left << QRect(-1000, 50, 600, 300) << centred << QRect(-1000, 50, 600, 300);

    // The table: a 1280 × 1024 screen whose bottom 40 pixels hold a panel;
    // designed 760 × 400 over the main window at (100, 100), 600 × 400.
    const QList<ScreenArea> wide{{QRect(0, 0, 1280, 1024), QRect(0, 0, 1280, 984)}};
    const QRect overMain(20, 100, 760, 400);
    QTest::newRow("table, kept") << "table" << wide << QRect(30, 20, 640, 360) << overMain
                                 << QRect(30, 20, 640, 360);
    QTest::newRow("table, never kept: over the main window")
        << "table" << wide << none << overMain << overMain;
    QTest::newRow("table, no width: over the main window")
        << "table" << wide << QRect(30, 20, 0, 360) << overMain << overMain;
    // Inside the 1280 × 984 area: x becomes 1280 − 640 = 640 and y becomes 984 − 360 = 624.
    QTest::newRow("table, off the screen's right and bottom")
        << "table" << wide << QRect(1200, 900, 640, 360) << overMain << QRect(640, 624, 640, 360);
    QTest::newRow("table, larger than the screen")
        << "table" << wide << QRect(-50, -50, 3000, 2000) << overMain << QRect(0, 0, 1280, 984);
    // 32767, the largest 16-bit left, is clamped like any other position, to 1280 − 640 = 640.
    QTest::newRow("table, ListLeft=32767: brought onto the screen")
        << "table" << wide << QRect(32767, 20, 640, 360) << overMain << QRect(640, 20, 640, 360);
    const QList<ScreenArea> second{wide.constFirst(),
                                   {QRect(1280, 0, 1920, 1080), QRect(1280, 0, 1920, 1040)}};
    QTest::newRow("table, left on the second screen: opens there")
        << "table" << second << QRect(2000, 300, 640, 360) << overMain
        << QRect(2000, 300, 640, 360);
    // With nothing kept, the designed frame is used as given, on whichever screen it lies.
    QTest::newRow("table, over the main window on the second screen: there")
        << "table" << second << none << QRect(1500, 200, 760, 400) << QRect(1500, 200, 760, 400);
}

void tst_frameSetting::opening()
{
    QFETCH(QString, window);
    QFETCH(QList<ScreenArea>, screens);
    QFETCH(QRect, kept);
    QFETCH(QRect, designed);
    QFETCH(QRect, expected);
    QCOMPARE(frameSetting::opening(keeping(window, kept), keysOf(window), screens, designed),
             expected);
}

// States 0, 1 and 2 are kept; any other value opens normal, and so does a maximised state whose
// kept frame has no usable size.
void tst_frameSetting::openingState_data()
{
    QTest::addColumn<QRect>("kept");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("expected");

    const QRect frame(10, 20, 600, 300);
    QTest::newRow("normal") << frame << 0 << 0;
    QTest::newRow("minimised") << frame << 1 << 1;
    QTest::newRow("maximised") << frame << 2 << 2;
    QTest::newRow("state 7: normal") << frame << 7 << 0;
    QTest::newRow("maximised without a frame: normal") << QRect(10, 20, 600, -5) << 2 << 0;
}

void tst_frameSetting::openingState()
{
    QFETCH(QRect, kept);
    QFETCH(int, state);
    QFETCH(int, expected);
    SettingsRecord settings = keeping(QStringLiteral("main"), kept);
    settings.State = static_cast<std::int16_t>(state);
    QCOMPARE(int(frameSetting::openingState(settings)), expected);
}

// Keeping clamps each value to the 16-bit range: −40000 becomes −32768, and 40000 or 70000 become
// 32767; values already inside, negative ones included, are stored unchanged.
void tst_frameSetting::keep_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QList<int>>("expected"); // left, top, width, height as kept

    QTest::newRow("main") << "main" << QRect(1584, 0, 336, 361) << QList<int>{1584, 0, 336, 361};
    QTest::newRow("main, beyond 16 bits")
        << "main" << QRect(-40000, 12, 70000, 300) << QList<int>{-32768, 12, 32767, 300};
    QTest::newRow("magnifier, off the screen to the left")
        << "magnifier" << QRect(-200, -30, 336, 336) << QList<int>{-200, -30, 336, 336};
    QTest::newRow("magnifier, beyond 16 bits")
        << "magnifier" << QRect(40000, -40000, 70000, 336) << QList<int>{32767, -32768, 32767, 336};
    QTest::newRow("table, beyond 16 bits")
        << "table" << QRect(-40000, 12, 640, 40000) << QList<int>{-32768, 12, 640, 32767};
}

void tst_frameSetting::keep()
{
    QFETCH(QString, window);
    QFETCH(QRect, frame);
    QFETCH(QList<int>, expected);

    SettingsRecord settings = defaultSettings();
    const SettingsRecord before = settings;
    const frameSetting::Keys& keys = keysOf(window);
    frameSetting::keep(frame, keys, settings);
    const QList<int> kept{settings.*keys.left, settings.*keys.top, settings.*keys.width,
                          settings.*keys.height};
    QCOMPARE(kept, expected);

    // Nothing but the window's own four keys changed.
    settings.*keys.left = before.*keys.left;
    settings.*keys.top = before.*keys.top;
    settings.*keys.width = before.*keys.width;
    settings.*keys.height = before.*keys.height;
    // Because the four keys were put back first, any other field that changed makes the
    // whole-record comparison fail.
    QVERIFY(settings == before);
}

// centredOn adds half the spare width and height to the area's corner; a size larger than the area
// gives a negative share, as in 100 + (600 − 760) / 2 = 20.
void tst_frameSetting::centredOn_data()
{
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("expected");

    QTest::newRow("on a 1000 × 768 screen")
        << QRect(0, 0, 1000, 768) << QSize(558, 189) << QRect(221, 289, 558, 189);
    QTest::newRow("on a screen at x = 1000")
        << QRect(1000, 0, 1000, 768) << QSize(558, 189) << QRect(1221, 289, 558, 189);
    QTest::newRow("wider than the main window it is over")
        << QRect(100, 100, 600, 400) << QSize(760, 400) << QRect(20, 100, 760, 400);
}

void tst_frameSetting::centredOn()
{
    QFETCH(QRect, area);
    QFETCH(QSize, size);
    QFETCH(QRect, expected);
    QCOMPARE(frameSetting::centredOn(area, size), expected);
}

// QTEST_APPLESS_MAIN creates no application: the screens come in as data, so no real screen is
// queried.
QTEST_APPLESS_MAIN(tst_frameSetting)
#include "tst_frameSetting.moc"
