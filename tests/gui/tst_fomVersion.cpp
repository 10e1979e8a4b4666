/*
 * Checks the fomVersion dialog. Built with no arguments, it shows programVersionInfo(); built with
 * an owner and a VersionInfo, it shows the texts passed in. Each slot builds its own dialog and
 * finds controls by object name through findChild, so renaming a control's object name breaks
 * these tests. Layout checks convert design units through twips::Scale for the dialog, so they
 * hold at any logical DPI, with one exact pixel check at 96 DPI. The closing tests run exec() and
 * inject the closing input from a zero-delay timer.
 */
#include "help/fomVersion.h"
#include "platform/appIcon.h"
#include "platform/twipsScale.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

// The version dialog: its controls, their places, its texts, and how it
// closes.
class tst_fomVersion : public QObject {
    Q_OBJECT

private slots:
    void showsTheProgramsVersionInformation();
    void leavesOutRevisionZero_data();
    void leavesOutRevisionZero();
    void isAFixedDialogLaidOutFromItsDesign();
    void iconSitsOnWhite();
    void centresOnItsOwner();
    void closes_data();
    void closes();
    void programIconHasEverySize();
};

namespace {

QLabel* label(const fomVersion& dialog, const char* name)
{
    return dialog.findChild<QLabel*>(QString::fromLatin1(name));
}

QPushButton* exitButton(const fomVersion& dialog)
{
    return dialog.findChild<QPushButton*>(QStringLiteral("cmdExit"));
}

// The fields are the product name, 1 and 4 (shown as "1.4"), the revision under test, then the
// notice; leavesOutRevisionZero_data lists the version text each revision should give.
VersionInfo sampleInfo(int revision)
{
    return {QStringLiteral("Product"), 1, 4, revision, QStringLiteral("Notice")};
}

} // namespace

void tst_fomVersion::showsTheProgramsVersionInformation()
{
    const fomVersion dialog;
    QCOMPARE(dialog.objectName(), QStringLiteral("fomVersion"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("バージョン情報"));
    QVERIFY(dialog.isModal());
    // With no arguments the dialog takes its texts from programVersionInfo(), so the product name
    // and notice are compared with that rather than with literals; only the version line is fixed
    // text.
    QCOMPARE(label(dialog, "lblText(0)")->text(), programVersionInfo().productName);
    QVERIFY(label(dialog, "lblText(0)")->text().startsWith(QStringLiteral("Quorvin for ")));
    QCOMPARE(label(dialog, "lblText(1)")->text(), QStringLiteral(" Version 1.4"));
    QCOMPARE(label(dialog, "lblText(2)")->text(), programVersionInfo().legalNotice);
    QCOMPARE(exitButton(dialog)->text(), QStringLiteral("OK"));
    QVERIFY(exitButton(dialog)->isDefault());
    for (const char* name : {"lblText(0)", "lblText(1)", "lblText(2)"})
        QCOMPARE(label(dialog, name)->alignment(), Qt::AlignCenter);
}

void tst_fomVersion::leavesOutRevisionZero_data()
{
    QTest::addColumn<int>("revision");
    QTest::addColumn<QString>("text");
    // Revision 0 is dropped from the version line, and any other revision is appended as a third
    // number: 1.4 with revision 2 gives 1.4.2. The leading space belongs to the expected text.
    QTest::newRow("revision 0") << 0 << " Version 1.4";
    QTest::newRow("revision 2") << 2 << " Version 1.4.2";
}

void tst_fomVersion::leavesOutRevisionZero()
{
    QFETCH(int, revision);
    QFETCH(QString, text);
    const fomVersion dialog(nullptr, sampleInfo(revision));
    QCOMPARE(label(dialog, "lblText(0)")->text(), QStringLiteral("Product"));
    QCOMPARE(label(dialog, "lblText(1)")->text(), text);
    QCOMPARE(label(dialog, "lblText(2)")->text(), QStringLiteral("Notice"));
}

void tst_fomVersion::isAFixedDialogLaidOutFromItsDesign()
{
    const fomVersion dialog;
    const Qt::WindowFlags flags = dialog.windowFlags();
    QVERIFY(flags.testFlag(Qt::Dialog));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));

    // The design sizes are in twips, and Scale::of converts them at the dialog's DPI; at 96 DPI,
    // 15 twips make a pixel, so 4335 × 1575 becomes the 289 × 105 checked at the end.
    const QSize client = twips::Scale::of(dialog).size(4335, 1575);
    QCOMPARE(dialog.size(), client);
    // Equal minimum, maximum and current sizes are what keep the dialog from being resized.
    QCOMPARE(dialog.minimumSize(), client);
    QCOMPARE(dialog.maximumSize(), client);

    // The three text rows start 240 units apart (120, 360, 600), are 255 high, and sit right of
    // the 540-unit icon square.
    QCOMPARE(label(dialog, "picIcon")->geometry(),
             twips::Scale::of(dialog).rect(120, 120, 540, 540));
    QCOMPARE(label(dialog, "lblText(0)")->geometry(),
             twips::Scale::of(dialog).rect(720, 120, 3495, 255));
    QCOMPARE(label(dialog, "lblText(1)")->geometry(),
             twips::Scale::of(dialog).rect(720, 360, 3495, 255));
    QCOMPARE(label(dialog, "lblText(2)")->geometry(),
             twips::Scale::of(dialog).rect(720, 600, 3495, 255));
    QCOMPARE(exitButton(dialog)->geometry(), twips::Scale::of(dialog).rect(1800, 1080, 975, 375));
    // At 96 pixels per inch the design is 289 × 105 pixels.
    if (dialog.logicalDpiX() == 96 && dialog.logicalDpiY() == 96)
        QCOMPARE(client, QSize(289, 105));
}

void tst_fomVersion::iconSitsOnWhite()
{
    fomVersion dialog;
    QLabel* picIcon = label(dialog, "picIcon");
    QVERIFY(!picIcon->pixmap().isNull());
    QVERIFY(picIcon->autoFillBackground());
    QCOMPARE(picIcon->palette().color(QPalette::Window), QColor(Qt::white));

    // The picture fills the box inside its frame; the frame's inner corner
    // shows the white background (the icon's own corners are transparent).
    const int inner = picIcon->width() - 2 * picIcon->frameWidth();
    // The pixmap's device-independent size equals the inner square, so it fills the frame's inside
    // exactly without being scaled.
    QCOMPARE(picIcon->pixmap().deviceIndependentSize().toSize(), QSize(inner, inner));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QImage shown = picIcon->grab().toImage();
    const int corner = picIcon->frameWidth();
    // grab() yields device pixels, so the logical corner offset is multiplied by the image's
    // device pixel ratio; at ratio 2 a 1-pixel frame puts the sampled pixel at (2, 2).
    QCOMPARE(shown.pixelColor(corner * shown.devicePixelRatio(), corner * shown.devicePixelRatio()),
             QColor(Qt::white));
}

void tst_fomVersion::centresOnItsOwner()
{
    QWidget owner;
    owner.setGeometry(100, 80, 800, 500);
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));

    fomVersion dialog(&owner);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Frame geometries are compared so decorations count on both windows; a Manhattan distance of
    // up to 2 allows for rounding when odd sizes are halved.
    const QPoint offset = dialog.frameGeometry().center() - owner.frameGeometry().center();
    QVERIFY2(offset.manhattanLength() <= 2,
             qPrintable(QStringLiteral("off by %1,%2").arg(offset.x()).arg(offset.y())));
}

void tst_fomVersion::closes_data()
{
    QTest::addColumn<int>("how");
    QTest::newRow("OK clicked") << 0;
    QTest::newRow("Enter") << 1;
    QTest::newRow("Esc") << 2;
    QTest::newRow("close box") << 3;
}

void tst_fomVersion::closes()
{
    QFETCH(int, how);
    fomVersion dialog;
    QSignalSpy finished(&dialog, &QDialog::finished);
    // The timer fires only once exec() has shown the dialog and entered its event loop; input sent
    // before exec() would reach a hidden dialog and exec() would not return.
    QTimer::singleShot(0, &dialog, [&dialog, how] {
        switch (how) {
        case 0:
            QTest::mouseClick(exitButton(dialog), Qt::LeftButton);
            break;
        case 1:
            // Return activates the default OK button.
            QTest::keyClick(&dialog, Qt::Key_Return);
            break;
        case 2:
            // Escape is QDialog's reject key.
            QTest::keyClick(&dialog, Qt::Key_Escape);
            break;
        default:
            dialog.close();
            break;
        }
    });
    dialog.exec();
    // finished must fire exactly once, whichever of the four ways closed the dialog.
    QCOMPARE(finished.count(), 1);
    QVERIFY(!dialog.isVisible());
}

void tst_fomVersion::programIconHasEverySize()
{
    const QIcon icon = appIcon();
    QVERIFY(!icon.isNull());
    // Each listed square size must be among the icon's own sizes; the size that fails becomes the
    // failure message.
    for (const int size : {16, 24, 32, 48, 64, 128, 256})
        QVERIFY2(icon.availableSizes().contains(QSize(size, size)),
                 qPrintable(QString::number(size)));
    const QImage large = icon.pixmap(256).toImage();
    // Transparent corners around an opaque tile.
    QCOMPARE(large.pixelColor(0, 0).alpha(), 0);
    // A point inside the 256-pixel image, below its centre, must be fully opaque.
    QCOMPARE(large.pixelColor(128, 128 + 90).alpha(), 255);
}

QTEST_MAIN(tst_fomVersion)
#include "tst_fomVersion.moc"
