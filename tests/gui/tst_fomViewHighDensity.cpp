// The magnifier on a screen of device pixel ratio 2: its picture has the
// screen's pixels, and the copy command copies all of them.
#include "settings/SettingsRecord.h"
#include "support/FakePlatform.h"
#include "support/settingsFixtures.h"
#include "view/fomView.h"

#include <QAction>
#include <QApplication>
#include <QTest>

class tst_fomViewHighDensity : public QObject {
    Q_OBJECT

private slots:
    void pictureAndCopyHaveTheScreensPixels();
};

void tst_fomViewHighDensity::pictureAndCopyHaveTheScreensPixels()
{
    SettingsRecord settings = defaultSettings();
    FakePlatform platform;
    QWidget owner;
    auto* view = new fomView(platform, settings, &owner);
    view->FontSet(QStringLiteral("IPAMincho"));
    view->ViewWindow(true);
    view->resize(200, 160);
    view->View(QStringLiteral("あ"));
    QCOMPARE(view->devicePixelRatioF(), 2.0);

    // The picture is drawn on the picText child, and its contents rect gives the size in logical
    // pixels.
    const QWidget* surface = view->findChild<QWidget*>(QStringLiteral("picText"));
    const QSize logical = surface->contentsRect().size();
    QCOMPARE(view->picture().devicePixelRatio(), 2.0);
    // The image is twice the logical size in each direction: a 100×80 contents rect gives a
    // 200×160 picture.
    QCOMPARE(view->picture().size(), logical * 2);

    view->findChild<QAction*>(QStringLiteral("mnuEditCopy"))->trigger();
    QCOMPARE(platform.clipboardImage.size(), logical * 2);
    // The clipboard gets the picture itself, at full device resolution rather than scaled down to
    // logical size.
    QCOMPARE(platform.clipboardImage, view->picture());
}

int main(int argc, char** argv)
{
    // QT_SCALE_FACTOR is read when the QApplication is built, so it has to be set before that;
    // with it the offscreen screens report device pixel ratio 2.
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    tst_fomViewHighDensity test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_fomViewHighDensity.moc"
