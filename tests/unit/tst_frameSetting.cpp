// Where the character table's window opens: the frame the settings keep,
// held within the screen, or the designed size over the main window.
#include "settings/SettingsRecord.h"
#include "settings/listGeometry.h"
#include "support/settingsFixtures.h"

#include <QTest>

class tst_listGeometry : public QObject {
    Q_OBJECT

private slots:
    void startFrame_data();
    void startFrame();
    void recordHoldsValuesToTheirFields();
};

void tst_listGeometry::startFrame_data()
{
    QTest::addColumn<QRect>("kept"); // ListLeft, ListTop, ListWidth, ListHeight
    QTest::addColumn<QRect>("frame");

    // A 1280 × 1024 screen whose bottom 40 pixels hold a panel; the main
    // window at (100, 100), 600 × 400; the designed size 760 × 400.
    QTest::newRow("kept frame") << QRect(30, 20, 640, 360) << QRect(30, 20, 640, 360);
    QTest::newRow("never kept: centred on the main window")
        << QRect(-1, -1, -1, -1) << QRect(20, 100, 760, 400);
    QTest::newRow("no width") << QRect(30, 20, 0, 360) << QRect(20, 100, 760, 400);
    QTest::newRow("off the screen's right and bottom")
        << QRect(1200, 900, 640, 360) << QRect(640, 624, 640, 360);
    QTest::newRow("larger than the screen")
        << QRect(-50, -50, 3000, 2000) << QRect(0, 0, 1280, 984);
}

void tst_listGeometry::startFrame()
{
    QFETCH(QRect, kept);
    QFETCH(QRect, frame);
    SettingsRecord settings = defaultSettings();
    settings.ListLeft = static_cast<std::int16_t>(kept.x());
    settings.ListTop = static_cast<std::int16_t>(kept.y());
    settings.ListWidth = static_cast<std::int16_t>(kept.width());
    settings.ListHeight = static_cast<std::int16_t>(kept.height());
    QCOMPARE(listGeometry::startFrame(settings, QRect(100, 100, 600, 400), QRect(0, 0, 1280, 984),
                                      QSize(760, 400)),
             frame);
}

void tst_listGeometry::recordHoldsValuesToTheirFields()
{
    SettingsRecord settings = defaultSettings();
    listGeometry::record(QRect(-40000, 12, 640, 40000), settings);
    QCOMPARE(settings.ListLeft, std::int16_t{-32768});
    QCOMPARE(settings.ListTop, std::int16_t{12});
    QCOMPARE(settings.ListWidth, std::int16_t{640});
    QCOMPARE(settings.ListHeight, std::int16_t{32767});
}

QTEST_APPLESS_MAIN(tst_listGeometry)
#include "tst_frameSetting.moc"
