// The magnifier's designed frame: a square in the top-right corner of the
// screen, sized in twips. How the settings keep its frame is
// tst_frameSetting's.
#include "view/viewGeometry.h"

#include <QTest>

class tst_viewGeometry : public QObject {
    Q_OBJECT

private slots:
    void designedFrame_data();
    void designedFrame();
};

void tst_viewGeometry::designedFrame_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<int>("surfaceFrame");
    QTest::addColumn<QPointF>("pixelsPerInch");
    QTest::addColumn<QRect>("expected");

    // 2 pixels a border at 96 dpi: 4 × 60 + 4800 = 5040 twips = 336 pixels.
    QTest::newRow("96 dpi") << QRect(0, 0, 1920, 1080) << 4 << QPointF(96, 96)
                            << QRect(1920 - 336, 0, 336, 336);
    // 4 pixels at 120 dpi are 48 twips: 4992 twips = 416 pixels.
    QTest::newRow("120 dpi") << QRect(0, 0, 1280, 1024) << 4 << QPointF(120, 120)
                             << QRect(1280 - 416, 0, 416, 416);
    // The frame is measured across, so with the horizontal resolution:
    // 4 pixels at 144 dpi are 40 twips, 4960 twips = 496 pixels across and
    // 330.67 → 331 pixels down at 96 dpi.
    QTest::newRow("unequal resolutions")
        << QRect(0, 0, 2000, 1000) << 4 << QPointF(144, 96) << QRect(2000 - 496, 0, 496, 331);
    // A screen that does not start at the origin: its own top-right corner.
    QTest::newRow("offset screen") << QRect(1920, 100, 1280, 1024) << 4 << QPointF(96, 96)
                                   << QRect(1920 + 1280 - 336, 100, 336, 336);
    // Without a surface border the side is 4800 twips = 320 pixels.
    QTest::newRow("no border") << QRect(0, 0, 800, 600) << 0 << QPointF(96, 96)
                               << QRect(800 - 320, 0, 320, 320);
}

void tst_viewGeometry::designedFrame()
{
    QFETCH(QRect, screen);
    QFETCH(int, surfaceFrame);
    QFETCH(QPointF, pixelsPerInch);
    QFETCH(QRect, expected);

    QCOMPARE(viewGeometry::designedFrame(screen, surfaceFrame, pixelsPerInch), expected);
}

QTEST_APPLESS_MAIN(tst_viewGeometry)
#include "tst_viewGeometry.moc"
