// Start-up and shutdown of the main window: the settings file applied to
// the window, and the window's state written back when it closes.
#include "editor/KanjiTextBox.h"
#include "main/fomMain.h"
#include "settings/SettingsRecord.h"
#include "settings/settingsFile.h"
#include "support/mainWindowHelpers.h"
#include "support/settingsFixtures.h"
#include "view/fomView.h"

#include <QAction>
#include <QLabel>
#include <QTest>

namespace {

// A program folder whose settings file holds the record given.
struct SavedSettings {
    // Members are built before the constructor body runs, so the record is written into the fresh
    // temporary folder. That folder is removed with the object.
    explicit SavedSettings(const SettingsRecord& record)
    {
        settingsFile::SaveSettings(record, folder.path());
    }
    QTemporaryDir folder;
};

// The fake platform's folder is what the main window reads its settings from, so the window starts
// with the record saved there; `settings` is filled by the start.
std::unique_ptr<fomMain> startIn(FakePlatform& platform, SettingsRecord& settings,
                                 const QTemporaryDir& folder)
{
    platform.folder = folder.path();
    return startMainWindow(platform, settings);
}

// The action is looked up by its object name.
bool checked(const fomMain& window, const char* name)
{
    return window.findChild<QAction*>(QLatin1String(name))->isChecked();
}

// Reads back what the window wrote when it closed.
SettingsRecord savedIn(const QTemporaryDir& folder)
{
    SettingsRecord record;
    settingsFile::LoadSettings(record, folder.path());
    return record;
}

} // namespace

class tst_startup : public QObject {
    Q_OBJECT

private slots:
    void flagsBecomeCheckMarks_data();
    void flagsBecomeCheckMarks();
    void savedGeometryAndState_data();
    void savedGeometryAndState();
    void firstStartIsCentredAtTheDesignedSize();
    void iconIsHandedOverOnceTheWindowShows();
    void savedPlaceOnASecondScreen_data();
    void savedPlaceOnASecondScreen();
    void closingWritesTheCheckMarksAndGeometry();
    void magnifierOpenAtCloseStaysOn();
    void magnifierClosedByTheUserIsSavedOff();
};

void tst_startup::flagsBecomeCheckMarks_data()
{
    QTest::addColumn<bool>("ime");
    QTest::addColumn<bool>("esc");
    QTest::addColumn<bool>("wrap");
    QTest::addColumn<bool>("codes");
    QTest::addColumn<bool>("fonts");
    QTest::addColumn<bool>("big");

    // Each row sets the six flags; the window must show each one as a check mark and as the
    // matching visible parts.
    QTest::newRow("defaults") << true << false << true << true << false << false;
    QTest::newRow("all on") << true << true << true << true << true << true;
    QTest::newRow("all off") << false << false << false << false << false << false;
    QTest::newRow("no wrap, fonts only") << false << true << false << false << true << false;
}

void tst_startup::flagsBecomeCheckMarks()
{
    QFETCH(bool, ime);
    QFETCH(bool, esc);
    QFETCH(bool, wrap);
    QFETCH(bool, codes);
    QFETCH(bool, fonts);
    QFETCH(bool, big);

    SettingsRecord record = defaultSettings();
    record.ImeFlg = ime;
    record.EscFlg = esc;
    record.AutoReturn = wrap;
    record.ViewCodeFlg = codes;
    record.ViewFontFlg = fonts;
    record.ViewBigFlg = big;
    SavedSettings saved(record);
    FakePlatform platform;
    SettingsRecord settings;
    const auto window = startIn(platform, settings, saved.folder);

    QCOMPARE(checked(*window, "mnuEditIme"), ime);
    QCOMPARE(checked(*window, "mnuEditEsc"), esc);
    QCOMPARE(checked(*window, "mnuEditAutoReturn"), wrap);
    QCOMPARE(checked(*window, "mnuViewCode"), codes);
    QCOMPARE(checked(*window, "mnuViewFont"), fonts);
    QCOMPARE(checked(*window, "mnuViewBig"), big);

    // Word wrap selects text box 0 and no wrap selects box 1. The other box, txtKanji(1) or
    // txtKanji(0), stays hidden.
    QCOMPARE(window->textIndex(), wrap ? 0 : 1);
    auto* hidden =
        window->findChild<KanjiTextBox*>(QStringLiteral("txtKanji(%1)").arg(wrap ? 1 : 0));
    QVERIFY(hidden->isHidden());
    QVERIFY(!window->visibleTextBox()->isHidden());
    // The IME flag maps to IME mode 1 when on and 0 when off.
    QCOMPARE(window->visibleTextBox()->imeMode(), ime ? 1 : 0);
    QCOMPARE(window->findChild<QLabel*>(QStringLiteral("lblStatus(3)"))->isHidden(), !codes);
    QCOMPARE(window->findChild<QLabel*>(QStringLiteral("lblStatus(7)"))->isHidden(), !fonts);
    // Status label 0 is hidden only when both the code and the font displays are off.
    QCOMPARE(window->findChild<QLabel*>(QStringLiteral("lblStatus(0)"))->isHidden(),
             !codes && !fonts);
    QCOMPARE(window->magnifier().isVisible(), big);
    QCOMPARE(shownTitle(window.get()), QStringLiteral("Quorvin"));
    // Closing writes the settings back into the temporary folder, which is then discarded.
    window->close();
}

void tst_startup::savedGeometryAndState_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<Qt::WindowStates>("windowState");
    QTest::newRow("normal") << 0 << Qt::WindowStates(Qt::WindowNoState);
    QTest::newRow("minimised") << 1 << Qt::WindowStates(Qt::WindowMinimized);
    QTest::newRow("maximised") << 2 << Qt::WindowStates(Qt::WindowMaximized);
    // A saved state of 7 is none of normal, minimised or maximised, and the window opens normal.
    QTest::newRow("state 7 opens normal") << 7 << Qt::WindowStates(Qt::WindowNoState);
}

void tst_startup::savedGeometryAndState()
{
    QFETCH(int, state);
    QFETCH(Qt::WindowStates, windowState);

    SettingsRecord record = defaultSettings();
    record.Left = 40;
    record.Top = 30;
    record.Width = 600;
    record.Height = 300;
    record.State = static_cast<std::int16_t>(state);
    SavedSettings saved(record);
    FakePlatform platform;
    SettingsRecord settings;
    const auto window = startIn(platform, settings, saved.folder);

    // The saved Left and Top give the position. The normal geometry keeps the saved 600×300 even
    // when the window opens minimised or maximised.
    QCOMPARE(window->windowState(), windowState);
    QCOMPARE(window->pos(), QPoint(40, 30));
    QCOMPARE(window->normalGeometry().size(), QSize(600, 300));
}

void tst_startup::firstStartIsCentredAtTheDesignedSize()
{
    SettingsRecord record = defaultSettings();
    record.Width = 600;
    // A negative height cannot be used, so the start falls back to the designed size, centred on
    // the screen.
    record.Height = -5; // a height the window cannot take
    SavedSettings saved(record);
    FakePlatform platform;
    SettingsRecord settings;
    const auto window = startIn(platform, settings, saved.folder);

    const QPointF ppi = platform.pixelsPerInch();
    // The designed size is 8370 × 2835 twips at 1440 per inch. At 96 pixels per inch that is 558 ×
    // 189.
    const QSize designed(qRound(8370 * ppi.x() / 1440), qRound(2835 * ppi.y() / 1440));
    const QRect screen = platform.screenGeometry();
    QCOMPARE(window->size(), designed);
    // Centred with integer halves: on a 1920 × 1080 screen at the origin, 558 × 189 opens at (681,
    // 445).
    QCOMPARE(window->pos(), QPoint(screen.x() + (screen.width() - designed.width()) / 2,
                                   screen.y() + (screen.height() - designed.height()) / 2));
    QCOMPARE(window->windowState(), Qt::WindowStates(Qt::WindowNoState));
}

// Decoding the icon's pictures would delay the first window: the window
// gets its icon, every size of it, right after it is shown.
void tst_startup::iconIsHandedOverOnceTheWindowShows()
{
    MainWindowFixture f;
    // Before showing, the icon has no pictures at all.
    QVERIFY(f.window->windowIcon().availableSizes().isEmpty());
    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    // The icon arrives in a later event after the show, so the check polls until it appears.
    QTRY_VERIFY(!f.window->windowIcon().availableSizes().isEmpty());
    const QList<QSize> sizes = f.window->windowIcon().availableSizes();
    for (const int side : {16, 24, 32, 48, 64, 128, 256})
        QVERIFY2(sizes.contains(QSize(side, side)), qPrintable(QString::number(side)));
}

// A desktop of two screens side by side: a window saved on the second one
// opens there, one saved where no screen is opens on the primary one.
void tst_startup::savedPlaceOnASecondScreen_data()
{
    QTest::addColumn<QPoint>("saved");
    QTest::addColumn<QPoint>("opened");
    // The screens span x 0–800 and 800–1824. A 600-wide window saved at 1000 lies wholly on the
    // second one and opens unchanged.
    QTest::newRow("on the second screen") << QPoint(1000, 100) << QPoint(1000, 100);
    // Saved at 700, the window covers 100 pixels of the primary and 500 of the second. It moves to
    // the second screen's left edge at 800.
    QTest::newRow("mostly on the second screen") << QPoint(700, 100) << QPoint(800, 100);
    QTest::newRow("on the primary screen") << QPoint(40, 30) << QPoint(40, 30);
    // At 3000 no screen holds the window. It opens on the primary at x 200, which is (800 − 600) /
    // 2, keeping y 100.
    QTest::newRow("on no screen") << QPoint(3000, 100) << QPoint(200, 100);
}

void tst_startup::savedPlaceOnASecondScreen()
{
    QFETCH(QPoint, saved);
    QFETCH(QPoint, opened);

    SettingsRecord record = defaultSettings();
    record.Left = static_cast<std::int16_t>(saved.x());
    record.Top = static_cast<std::int16_t>(saved.y());
    record.Width = 600;
    record.Height = 300;
    SavedSettings savedSettings(record);
    FakePlatform platform;
    // The primary screen is 800×600 at the origin; the second is 1024×768 to its right, from x
    // 800.
    platform.screenAreas = {{QRect(0, 0, 800, 600), QRect(0, 0, 800, 600)},
                            {QRect(800, 0, 1024, 768), QRect(800, 0, 1024, 768)}};
    SettingsRecord settings;
    const auto window = startIn(platform, settings, savedSettings.folder);

    QCOMPARE(window->pos(), opened);
    QCOMPARE(window->normalGeometry().size(), QSize(600, 300));
}

void tst_startup::closingWritesTheCheckMarksAndGeometry()
{
    MainWindowFixture f;
    f.window->move(50, 60);
    f.window->resize(640, 320);
    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    // Each trigger toggles a check mark from its default: Esc on, font display on, word wrap off.
    f.window->findChild<QAction*>(QStringLiteral("mnuEditEsc"))->trigger();
    f.window->findChild<QAction*>(QStringLiteral("mnuViewFont"))->trigger();
    f.window->findChild<QAction*>(QStringLiteral("mnuEditAutoReturn"))->trigger();
    // The frame geometry, title bar and border included, is captured before closing. The saved
    // Left, Top, Width and Height must equal it.
    const QRect outer = f.window->frameGeometry();

    f.window->close();

    const SettingsRecord saved = savedIn(f.folder);
    QCOMPARE(saved.EscFlg, true);
    QCOMPARE(saved.ViewFontFlg, true);
    QCOMPARE(saved.AutoReturn, false);
    // The flags left alone keep their default values.
    QCOMPARE(saved.ImeFlg, true);
    QCOMPARE(saved.ViewCodeFlg, true);
    QCOMPARE(saved.ViewBigFlg, false);
    QCOMPARE(QRect(saved.Left, saved.Top, saved.Width, saved.Height), outer);
    QCOMPARE(saved.State, std::int16_t{0});
    // Every save stamps the settings version.
    QCOMPARE(saved.Version, QStringLiteral("1.4"));
}

void tst_startup::magnifierOpenAtCloseStaysOn()
{
    MainWindowFixture f;
    f.window->show();
    f.window->findChild<QAction*>(QStringLiteral("mnuViewBig"))->trigger();
    fomView& view = f.window->magnifier();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    const QRect outer = view.frameGeometry();

    f.window->close();

    // Closing the main window hides the magnifier with it. Because the magnifier was still open,
    // its flag is saved on, with its frame geometry.
    QVERIFY(!view.isVisible());
    const SettingsRecord saved = savedIn(f.folder);
    QCOMPARE(saved.ViewBigFlg, true);
    QCOMPARE(QRect(saved.BigLeft, saved.BigTop, saved.BigWidth, saved.BigHeight), outer);
}

void tst_startup::magnifierClosedByTheUserIsSavedOff()
{
    MainWindowFixture f;
    f.window->show();
    f.window->findChild<QAction*>(QStringLiteral("mnuViewBig"))->trigger();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window->magnifier()));
    // Closed through the window system, the magnifier counts as switched off. That state is
    // written when the main window later closes.
    closeAsWindowSystem(&f.window->magnifier());

    f.window->close();

    QCOMPARE(savedIn(f.folder).ViewBigFlg, false);
}

QTEST_MAIN(tst_startup)
#include "tst_startup.moc"
