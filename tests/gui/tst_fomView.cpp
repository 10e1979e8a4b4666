/*
 * Exercises fomView, a window that draws one character as large as its surface allows into
 * picture(), shown on the picText child, with a popup menu, an always-on-top switch and a copy
 * command. Each test gets fresh default settings, a FakePlatform that records clipboard writes and
 * messages, and an owner widget. The view writes its frame back into the settings when it closes,
 * so tests read BigLeft, BigTop, BigWidth and BigHeight after closing. Drawing tests measure the
 * ink in the picture with the scanning helpers below rather than comparing stored images, allowing
 * a pixel or two for rasterisation. characterPicture::paint is also called directly on bare images
 * to test the drawing without a window.
 */
#include "editor/KanjiTextBox.h"
#include "main/fomMain.h"
#include "platform/fontSubstitutes.h"
#include "settings/SettingsRecord.h"
#include "support/FakePlatform.h"
#include "support/mainWindowHelpers.h"
#include "support/settingsFixtures.h"
#include "view/characterPicture.h"
#include "view/fomView.h"
#include "view/viewGeometry.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QMenu>
#include <QPainterPath>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <cmath>
#include <memory>

namespace {

// These faces must be installed; initTestCase stops the whole run if they are not.
const QString Mincho = QStringLiteral("IPAMincho");
const QString Gothic = QStringLiteral("IPAGothic");
const QString CharacterA = QStringLiteral("あ");

// The bounding box of the ink: pixels darker than mid-grey.
QRect inkBounds(const QImage& image)
{
    // A null QRect becomes the first pixel's rectangle on |=, so an image with no ink gives an
    // empty rectangle, which callers test with isEmpty.
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        // Each scan line is read as 32-bit QRgb values, so the image must use a 32-bit format such
        // as Format_RGB32; a qGray below 128 counts as ink.
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(line[x]) < 128)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

// Every pixel that is not the background.
QRect coveredBounds(const QImage& image, QRgb background)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Both sides get their alpha byte forced to FF, so only colour counts: 0x00FFFFFF and
            // 0xFFFFFFFF both match a white background.
            if ((line[x] | 0xFF000000u) != (background | 0xFF000000u))
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

// The size of the ink of the text's outlines at the given em height.
QSizeF outlineSize(const QString& text, const QString& family, int em)
{
    QFont font(family);
    font.setPixelSize(em);
    QPainterPath outline;
    // The outline is placed with its baseline at y 0; only the bounding box's size is used, so
    // where the path lies does not matter.
    outline.addText(0.0, 0.0, font, text);
    return outline.boundingRect().size();
}

QString describe(const QRect& ink, const QSize& surface)
{
    return QStringLiteral("ink %1,%2 %3×%4 on %5×%6")
        .arg(ink.x())
        .arg(ink.y())
        .arg(ink.width())
        .arg(ink.height())
        .arg(surface.width())
        .arg(surface.height());
}

// How far the middle of the ink lies from the middle of the surface.
QPointF offCentre(const QRect& ink, const QSize& surface)
{
    // QRect::right() is left + width - 1, so adding 1 gives the true middle: ink over x 10..19 on
    // a 30-wide surface gives (10 + 19 + 1) / 2 - 15 = 0.
    return QPointF((ink.left() + ink.right() + 1) / 2.0 - surface.width() / 2.0,
                   (ink.top() + ink.bottom() + 1) / 2.0 - surface.height() / 2.0);
}

} // namespace

class tst_fomView : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void drawsTheCharacterCentredAtTheShorterSide_data();
    void drawsTheCharacterCentredAtTheShorterSide();
    void inkStaysInsideTheSurface_data();
    void inkStaysInsideTheSurface();
    void glyphSizeFollowsTheShorterSide();
    void pictureAtDevicePixelRatioTwoHasTwiceThePixels();
    void emptyTextClearsThePicture();
    void zeroSizedClientAreaDrawsNothing_data();
    void zeroSizedClientAreaDrawsNothing();
    void fontAppliedWhileClosedShowsAtNextOpening();
    void emptyFontNameKeepsTheSurfaceFont();
    void samePictureIsNotDrawnTwice();

    void copyPutsThePictureOnTheClipboard();
    void copyFailureIsReported();
    void onlyCtrlCCopies_data();
    void onlyCtrlCCopies();
    void ownerShortcutsStayAwayWhileActive_data();
    void ownerShortcutsStayAwayWhileActive();

    void closeRecordsGeometryAndReportsOnlyTheUser_data();
    void closeRecordsGeometryAndReportsOnlyTheUser();
    void shutdownOfAHiddenWindowRecordsItsDefaultPlace();
    void everyCreationUsesTheDefaultGeometry();

    void foreWindowStateFollowsViewFrontFlg();
    void showingAShownWindowDoesNothing();
    void onlyAPlainRightClickOpensTheMenu_data();
    void onlyAPlainRightClickOpensTheMenu();

private:
    void showWithClientSize(const QSize& client);
    QWidget* picText() const;
    QAction* action(const char* name) const;

    // Handed to the view in init; tests set fields before showing it and read what the view writes
    // back into them.
    SettingsRecord m_settings;
    // Handed to the view in init; cleanup releases it only after the owner is gone.
    std::unique_ptr<FakePlatform> m_platform;
    std::unique_ptr<QWidget> m_owner;
    // Created with m_owner as its parent argument and never deleted here; cleanup only drops the
    // pointer after resetting the owner.
    fomView* m_view = nullptr;
};

void tst_fomView::initTestCase()
{
    // A failing QVERIFY2 in initTestCase fails the whole run, not each test separately.
    QVERIFY2(QFontDatabase::families().contains(Mincho), "the IPA fonts must be installed");
    QVERIFY(QFontDatabase::families().contains(Gothic));
    // Installed once for the process, before any view picks a font.
    fontSubstitutes::InstallFontSubstitutes();
}

void tst_fomView::init()
{
    m_settings = defaultSettings();
    m_platform = std::make_unique<FakePlatform>();
    m_owner = std::make_unique<QWidget>();
    // A new view per test, so recorded geometry and the always-on-top state do not carry over
    // between rows.
    m_view = new fomView(*m_platform, m_settings, m_owner.get());
}

void tst_fomView::cleanup()
{
    // The owner goes first, taking the view created with it as parent argument, while the platform
    // handed to that view still exists.
    m_owner.reset();
    m_view = nullptr;
    m_platform.reset();
}

void tst_fomView::showWithClientSize(const QSize& client)
{
    // Every drawing test starts in Mincho, so its pictures are comparable across rows.
    m_view->FontSet(Mincho);
    m_view->ViewWindow(true);
    m_view->resize(client);
    // A failing QCOMPARE here returns only from this helper; the failure is still recorded, but
    // the calling test goes on.
    QCOMPARE(m_view->size(), client);
}

QWidget* tst_fomView::picText() const
{
    return m_view->findChild<QWidget*>(QStringLiteral("picText"));
}

QAction* tst_fomView::action(const char* name) const
{
    return m_view->findChild<QAction*>(QString::fromLatin1(name));
}

// --- drawing -----------------------------------------------------------------

void tst_fomView::drawsTheCharacterCentredAtTheShorterSide_data()
{
    QTest::addColumn<QSize>("client");
    QTest::newRow("wide") << QSize(520, 340);
    QTest::newRow("tall") << QSize(300, 470);
    QTest::newRow("square") << QSize(400, 400);
}

void tst_fomView::drawsTheCharacterCentredAtTheShorterSide()
{
    QFETCH(QSize, client);
    showWithClientSize(client);
    m_view->View(CharacterA);

    const QImage& picture = m_view->picture();
    // The picture is the inside of the surface, which fills the window.
    QCOMPARE(picText()->geometry(), QRect(QPoint(0, 0), client));
    // The picture matches the surface's contents rect, which leaves out its frame, not the
    // surface's full geometry.
    QCOMPARE(picture.size(), picText()->contentsRect().size());

    // あ fits: its em is the shorter side, and its ink is centred both ways.
    const QRect ink = inkBounds(picture);
    QVERIFY(!ink.isEmpty());
    // The em is the shorter picture side: for 520 × 340 that is about 340 less the frame, and the
    // outline at that pixel size gives the ink expected within 2 pixels.
    const QSizeF expected =
        outlineSize(CharacterA, Mincho, std::min(picture.width(), picture.height()));
    QVERIFY2(std::abs(ink.width() - expected.width()) <= 2 &&
                 std::abs(ink.height() - expected.height()) <= 2,
             qPrintable(describe(ink, picture.size())));
    const QPointF off = offCentre(ink, picture.size());
    // 1.5 pixels of play each way for rounding the glyph's placement.
    QVERIFY2(std::abs(off.x()) <= 1.5 && std::abs(off.y()) <= 1.5,
             qPrintable(describe(ink, picture.size())));
}

// Glyphs that rise above the font's ascent (the ring of Å, full-width ｜)
// or that are pictures (a colour emoji) are drawn whole: their ink lies
// inside the surface with the margin kept free on every side, centred.
void tst_fomView::inkStaysInsideTheSurface_data()
{
    QTest::addColumn<QString>("character");
    QTest::addColumn<QSize>("surface");

    const QList<QSize> surfaces = {{24, 24}, {100, 100}, {333, 200}, {200, 333}, {900, 900}};
    // Four characters on five surfaces give twenty rows, from the 24-pixel square up to 900, with
    // both orientations of 333 × 200.
    for (const QString& character : {QStringLiteral("Å"), QStringLiteral("｜"),
                                     QStringLiteral("髙"), QString::fromUcs4(U"\U0001F600")}) {
        for (const QSize& surface : surfaces) {
            QTest::addRow("%s %dx%d", character.toUtf8().constData(), surface.width(),
                          surface.height())
                << character << surface;
        }
    }
}

void tst_fomView::inkStaysInsideTheSurface()
{
    QFETCH(QString, character);
    QFETCH(QSize, surface);

    QImage picture(surface, QImage::Format_RGB32);
    // Drawn straight into a bare RGB32 image with no window involved: white background, black ink.
    characterPicture::paint(picture, character, QFont(QStringLiteral("ＭＳ 明朝")), Qt::white,
                            Qt::black);
    // A colour emoji has ink that is not dark, so every non-white pixel counts here instead of
    // using inkBounds.
    const QRect ink = coveredBounds(picture, qRgb(255, 255, 255));
    QVERIFY(!ink.isEmpty());
    // The margin is MarginShare of the shorter side, rounded down; for 333 × 200 that is
    // floor(MarginShare × 200).
    const int margin = static_cast<int>(
        std::floor(characterPicture::MarginShare * std::min(surface.width(), surface.height())));
    // The inner rectangle is widened by 1 pixel each way, so antialiased edges that touch the
    // margin still pass.
    QVERIFY2(QRect(QPoint(0, 0), surface)
                 .marginsRemoved({margin, margin, margin, margin})
                 .adjusted(-1, -1, 1, 1)
                 .contains(ink),
             qPrintable(describe(ink, surface)));
    const QPointF off = offCentre(ink, surface);
    QVERIFY2(std::abs(off.x()) <= 1.5 && std::abs(off.y()) <= 1.5,
             qPrintable(describe(ink, surface)));
}

void tst_fomView::glyphSizeFollowsTheShorterSide()
{
    // The size check at the end takes a 304 window as a 300-pixel drawing side, and 454 as 450,
    // which is 1.5 times 300.
    showWithClientSize({304, 304});
    m_view->View(CharacterA);
    const QRect square = inkBounds(m_view->picture());

    // Only the shorter side counts: a longer window draws the same glyph.
    m_view->resize(604, 304);
    const QRect wide = inkBounds(m_view->picture());
    QCOMPARE(wide.size(), square.size());
    QCOMPARE(wide.top(), square.top());
    // Widening by 300 moves the centred glyph right by half that, 150, leaving its size and top
    // unchanged.
    QCOMPARE(wide.left(), square.left() + 150);

    // A side 1.5 times as long draws a glyph 1.5 times as tall.
    m_view->resize(604, 454);
    const QRect larger = inkBounds(m_view->picture());
    // Two pixels allowed for rasterisation.
    QVERIFY(std::abs(larger.height() - 1.5 * square.height()) <= 2.0);
    // The em is the side: the ink of あ takes most of it.
    QVERIFY(square.height() > 0.75 * 300 && square.height() < 300);
}

// On a screen of device pixel ratio 2 the picture of the same logical size
// has twice the pixels each way, and the glyph fills them: the same drawing
// at twice the resolution, not a small one scaled up.
void tst_fomView::pictureAtDevicePixelRatioTwoHasTwiceThePixels()
{
    const QFont face(Mincho);
    // 150 × 120 at ratio 1 and 300 × 240 at ratio 2 have the same device-independent size.
    QImage plain(QSize(150, 120), QImage::Format_RGB32);
    characterPicture::paint(plain, CharacterA, face, Qt::white, Qt::black);
    QImage sharp(QSize(300, 240), QImage::Format_RGB32);
    sharp.setDevicePixelRatio(2.0);
    characterPicture::paint(sharp, CharacterA, face, Qt::white, Qt::black);

    QCOMPARE(sharp.devicePixelRatio(), 2.0);
    QCOMPARE(sharp.deviceIndependentSize(), QSizeF(plain.size()));
    const QRect plainInk = inkBounds(plain);
    const QRect sharpInk = inkBounds(sharp);
    QVERIFY(!plainInk.isEmpty());
    // The ink at ratio 2 should be the ratio-1 ink with position and size doubled; position may
    // differ by 2 pixels and size by 3.
    const QRect doubled(plainInk.topLeft() * 2, plainInk.size() * 2);
    QVERIFY2(std::abs(sharpInk.left() - doubled.left()) <= 2 &&
                 std::abs(sharpInk.top() - doubled.top()) <= 2 &&
                 std::abs(sharpInk.width() - doubled.width()) <= 3 &&
                 std::abs(sharpInk.height() - doubled.height()) <= 3,
             qPrintable(QStringLiteral("ink %1,%2 %3×%4, expected about %5,%6 %7×%8")
                            .arg(sharpInk.x())
                            .arg(sharpInk.y())
                            .arg(sharpInk.width())
                            .arg(sharpInk.height())
                            .arg(doubled.x())
                            .arg(doubled.y())
                            .arg(doubled.width())
                            .arg(doubled.height())));
}

void tst_fomView::emptyTextClearsThePicture()
{
    showWithClientSize({300, 200});
    m_view->View(CharacterA);
    QVERIFY(!inkBounds(m_view->picture()).isEmpty());

    m_view->View(QString());

    // A cleared picture is entirely the surface's Base colour, so any leftover ink pixel makes the
    // images unequal.
    QImage blank(m_view->picture().size(), QImage::Format_RGB32);
    blank.fill(picText()->palette().color(QPalette::Base));
    QCOMPARE(m_view->picture(), blank);
}

void tst_fomView::zeroSizedClientAreaDrawsNothing_data()
{
    QTest::addColumn<QSize>("client");
    QTest::newRow("no width") << QSize(0, 300);
    QTest::newRow("no height") << QSize(300, 0);
}

void tst_fomView::zeroSizedClientAreaDrawsNothing()
{
    QFETCH(QSize, client);
    showWithClientSize({300, 240});
    m_view->View(CharacterA);
    const QImage before = m_view->picture();
    // Captured before the resize to show that the surface and picture are left untouched.
    const QRect surface = picText()->geometry();

    m_view->resize(client);

    // The window takes the zero side; only the surface and its picture keep the last usable size.
    QCOMPARE(m_view->size(), client);
    QCOMPARE(picText()->geometry(), surface);
    QCOMPARE(m_view->picture(), before);
}

void tst_fomView::fontAppliedWhileClosedShowsAtNextOpening()
{
    showWithClientSize({300, 300});
    m_view->View(CharacterA);
    const QImage mincho = m_view->picture();
    m_view->ViewWindow(false);

    // Set while hidden: the window must stay hidden, and the new face appears once it is shown
    // again.
    m_view->FontSet(Gothic);
    QVERIFY(!m_view->isVisible());
    m_view->ViewWindow(true);
    // Resizing after reopening draws at 300 × 300 again, so the Gothic picture is the same size as
    // the Mincho one.
    m_view->resize(300, 300);

    QCOMPARE(QFontInfo(picText()->font()).family(), Gothic);
    const QImage gothic = m_view->picture();
    QVERIFY(!inkBounds(gothic).isEmpty());
    QVERIFY(gothic != mincho);
}

void tst_fomView::emptyFontNameKeepsTheSurfaceFont()
{
    showWithClientSize({300, 300});
    m_view->FontSet(Gothic);
    m_view->View(CharacterA);
    const QImage gothic = m_view->picture();

    // An empty name changes nothing: neither the surface font nor the picture.
    m_view->FontSet(QString());

    QCOMPARE(QFontInfo(picText()->font()).family(), Gothic);
    QCOMPARE(m_view->picture(), gothic); // the character still in the same face

    // The next character is drawn in that face too.
    m_view->View(QStringLiteral("B"));
    // Here the empty name falls between two characters; あ is then drawn in Gothic and must equal
    // the first picture pixel for pixel.
    m_view->FontSet(QString());
    m_view->View(CharacterA);
    QCOMPARE(m_view->picture(), gothic);
}

// The status strip hands the same character over several times per
// keystroke: a picture that already shows it is not drawn again, and any
// change it depends on draws it anew.
void tst_fomView::samePictureIsNotDrawnTwice()
{
    showWithClientSize({300, 200});
    m_view->FontSet(Gothic);
    m_view->View(CharacterA);
    // QImage::cacheKey changes whenever the image is modified, so an equal key shows no redraw
    // took place.
    const qint64 drawn = m_view->picture().cacheKey();

    m_view->View(CharacterA);
    // Repeating the character already shown, or the face already set, draws nothing.
    m_view->FontSet(Gothic);
    QCOMPARE(m_view->picture().cacheKey(), drawn);

    m_view->View(QStringLiteral("B"));
    QVERIFY(m_view->picture().cacheKey() != drawn);
    const qint64 redrawn = m_view->picture().cacheKey();
    // A different face redraws even though the character is the same.
    m_view->FontSet(Mincho);
    QVERIFY(m_view->picture().cacheKey() != redrawn);
}

// --- copy --------------------------------------------------------------------

void tst_fomView::copyPutsThePictureOnTheClipboard()
{
    showWithClientSize({320, 280});
    m_view->View(CharacterA);

    // Triggering the action directly skips the keyboard and the menu, so this tests the copy
    // itself.
    action("mnuEditCopy")->trigger();

    // One clear of the clipboard, and no message when the copy succeeds.
    QCOMPARE(m_platform->clipboardClears, 1);
    QVERIFY(!inkBounds(m_platform->clipboardImage).isEmpty());
    QCOMPARE(m_platform->clipboardImage, m_view->picture());
    QVERIFY(m_platform->messages.isEmpty());
}

void tst_fomView::copyFailureIsReported()
{
    showWithClientSize({320, 280});
    m_view->View(CharacterA);
    // A non-empty clipboardError makes the fake platform's copy fail with that text, which the
    // test expects in the message.
    m_platform->clipboardError = QStringLiteral("クリップボードを開けません。");

    action("mnuEditCopy")->trigger();

    QCOMPARE(m_platform->messages.size(), 1);
    const FakePlatform::Message& message = m_platform->messages.constFirst();
    // The message is a fixed lead line, then CR LF, then the platform's error text, with an OK
    // button and no icon.
    QCOMPARE(
        message.text,
        QStringLiteral("クリップボードへのコピーに失敗しました。\r\nクリップボードを開けません。"));
    QCOMPARE(message.buttons, MessageButtons::Ok);
    QCOMPARE(message.icon, MessageIcon::None);
}

void tst_fomView::onlyCtrlCCopies_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("copies");

    QTest::newRow("Ctrl+C") << int(Qt::Key_C) << Qt::KeyboardModifiers(Qt::ControlModifier) << 1;
    QTest::newRow("Ctrl+Shift+C") << int(Qt::Key_C)
                                  << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::ShiftModifier)
                                  << 0;
    QTest::newRow("Ctrl+Alt+C") << int(Qt::Key_C)
                                << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::AltModifier)
                                << 0;
    QTest::newRow("C") << int(Qt::Key_C) << Qt::KeyboardModifiers() << 0;
    QTest::newRow("Ctrl+V") << int(Qt::Key_V) << Qt::KeyboardModifiers(Qt::ControlModifier) << 0;
}

void tst_fomView::onlyCtrlCCopies()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, copies);
    showWithClientSize({300, 300});
    m_view->View(CharacterA);

    // Sent straight to the view with sendEvent, which bypasses shortcut dispatch, so only the
    // view's own key handling can copy.
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(m_view, &press);

    QCOMPARE(m_platform->clipboardClears, copies);
    // A copy both clears the clipboard and leaves an image there; every other combination, extra
    // Shift or Alt included, leaves both untouched.
    QCOMPARE(m_platform->clipboardImage.isNull(), copies == 0);
    QVERIFY(!press.isAccepted()); // the handler only looks at the key
}

// The magnifier as the program has it: a tool window owned by a real main
// window, whose menus carry the editing, zoom and preset shortcuts. While the
// magnifier is the active window its keys are its own: Ctrl+C copies the
// picture and no shortcut of the main window acts on the editor.
void tst_fomView::ownerShortcutsStayAwayWhileActive_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("pictureCopies");

    QTest::newRow("Ctrl+C copies the picture") << int(Qt::Key_C) << 1;
    QTest::newRow("Ctrl+X cuts nothing") << int(Qt::Key_X) << 0;
    QTest::newRow("Ctrl+V pastes nothing") << int(Qt::Key_V) << 0;
    QTest::newRow("Ctrl+A selects nothing") << int(Qt::Key_A) << 0;
    QTest::newRow("Ctrl+U zooms nothing") << int(Qt::Key_U) << 0;
    QTest::newRow("Ctrl+D zooms nothing") << int(Qt::Key_D) << 0;
    QTest::newRow("Ctrl+1 applies no preset") << int(Qt::Key_1) << 0;
}

void tst_fomView::ownerShortcutsStayAwayWhileActive()
{
    QFETCH(int, key);
    QFETCH(int, pictureCopies);
    // ShortCutFlg turns on the main window's shortcuts, and preset 0 gets a face and size, so
    // Ctrl+1 would visibly change the settings if it reached the main window.
    MainWindowFixture main([](SettingsRecord& settings) {
        settings.ShortCutFlg = true;
        settings.FontName_F[0] = Gothic;
        settings.FontSize_F[0] = 24;
    });
    main.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(main.window.get()));
    typeText(main.textBox(), QStringLiteral("漢字"));
    // A one-character selection gives Ctrl+X, Ctrl+V and Ctrl+A something they could change.
    selectRange(main.textBox(), 0, 1);
    // Clipboard text that a paste would insert and that a picture copy replaces.
    main.platform.clipboard = QStringLiteral("貼");

    // Opens the magnifier the way the menu command does; magnifier() returns the window it shows.
    main.window->findChild<QAction*>(QStringLiteral("mnuViewBig"))->trigger();
    fomView& view = main.window->magnifier();
    QVERIFY(view.isVisible());
    view.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&view));
    // Kept so the test can check that the zoom and preset keys leave the font settings alone.
    const std::int16_t fontSize = main.settings.FontSize;
    const QString fontName = main.settings.FontName;

    // Sent to the active magnifier, so the application's shortcut dispatch runs as it would for a
    // real keystroke.
    QTest::keyClick(&view, static_cast<Qt::Key>(key), Qt::ControlModifier);

    QCOMPARE(main.textBox()->text(), QStringLiteral("漢字"));
    QCOMPARE(main.textBox()->selectionStart(), 0);
    QCOMPARE(main.textBox()->selectionLength(), 1);
    // The picture replaces what the clipboard held; nothing else touches it.
    const std::optional<QString> clipboardText =
        pictureCopies ? std::nullopt : std::optional<QString>(QStringLiteral("貼"));
    // After a picture copy the fake clipboard holds no text, an empty optional; after any other
    // key the paste text is still there.
    QCOMPARE(main.platform.clipboard, clipboardText);
    QCOMPARE(main.settings.FontSize, fontSize);
    QCOMPARE(main.settings.FontName, fontName);
    QCOMPARE(main.platform.clipboardImage.isNull(), pictureCopies == 0);
    if (pictureCopies)
        QCOMPARE(main.platform.clipboardImage, view.picture());
}

// --- closing and placement ---------------------------------------------------

void tst_fomView::closeRecordsGeometryAndReportsOnlyTheUser_data()
{
    QTest::addColumn<bool>("byUser");
    QTest::newRow("close box") << true;
    QTest::newRow("ViewWindow(false)") << false;
}

void tst_fomView::closeRecordsGeometryAndReportsOnlyTheUser()
{
    QFETCH(bool, byUser);
    showWithClientSize({280, 250});
    m_view->move(40, 60);
    const QRect frame = m_view->frameGeometry();
    // Turns always-on-top on, so the test can see afterwards that closing dropped the checkmark
    // but kept ViewFrontFlg.
    action("mnuForeWindow")->trigger();
    QVERIFY(action("mnuForeWindow")->isChecked());

    // The main window answers the user's close as its magnifier command
    // does: it closes the window through ViewWindow(false).
    QSignalSpy userClosed(m_view, &fomView::userClosed);
    int callbacks = 0;
    // Calling ViewWindow(false) from inside the userClosed handler is the owner's response; this
    // re-entry must still end hidden, with the frame recorded.
    connect(m_view, &fomView::userClosed, m_view, [&] {
        ++callbacks;
        m_view->ViewWindow(false);
    });

    // closeAsWindowSystem closes the view the way the window system would; only that path emits
    // userClosed.
    if (byUser)
        closeAsWindowSystem(m_view);
    else
        m_view->ViewWindow(false);

    QVERIFY(!m_view->isVisible());
    QCOMPARE(userClosed.count(), byUser ? 1 : 0);
    QCOMPARE(callbacks, byUser ? 1 : 0);
    const QRect recorded(m_settings.BigLeft, m_settings.BigTop, m_settings.BigWidth,
                         m_settings.BigHeight);
    // The frame taken before closing, decorations included, is what gets stored, whichever way the
    // window closed.
    QCOMPARE(recorded, frame);

    // Closing destroyed the window's menu state, not the flag it set.
    m_view->View(CharacterA);
    QVERIFY(!action("mnuForeWindow")->isChecked());
    QVERIFY(m_settings.ViewFrontFlg);
}

void tst_fomView::shutdownOfAHiddenWindowRecordsItsDefaultPlace()
{
    QSignalSpy userClosed(m_view, &fomView::userClosed);
    m_view->closeForShutdown(); // nothing created yet: nothing to close
    QCOMPARE(m_settings.BigLeft, std::int16_t(-1));

    m_view->FontSet(Mincho); // creates the window, hidden
    m_view->closeForShutdown();

    // The expected place is the designed frame for the fake screen and DPI, since no window was
    // ever shown to record a geometry.
    const QRect expected =
        viewGeometry::designedFrame(m_platform->screenGeometry(), 4, m_platform->pixelsPerInch());
    const QRect recorded(m_settings.BigLeft, m_settings.BigTop, m_settings.BigWidth,
                         m_settings.BigHeight);
    QCOMPARE(recorded, expected);
    QCOMPARE(userClosed.count(), 0);
}

void tst_fomView::everyCreationUsesTheDefaultGeometry()
{
    const QRect expected =
        viewGeometry::designedFrame(m_platform->screenGeometry(), 4, m_platform->pixelsPerInch());
    // The designed frame sits in the screen's top-right corner.
    QCOMPARE(expected.topRight(), m_platform->screenGeometry().topRight());

    // Three openings alternate the close paths: even ones through the window system, odd ones
    // through ViewWindow(false).
    for (int opening = 0; opening < 3; ++opening) {
        m_view->ViewWindow(true);
        // Each opening uses the designed frame, not the geometry recorded by the previous close.
        QCOMPARE(m_view->frameGeometry(), expected);
        m_view->setGeometry(30 + opening, 40, 500, 200);
        if (opening % 2 == 0)
            closeAsWindowSystem(m_view);
        else
            m_view->ViewWindow(false);
        QCOMPARE(m_settings.BigWidth, std::int16_t(m_view->frameGeometry().width()));
        // This shows the recorded width differed from the default, so the next opening's default
        // frame cannot have come from the settings.
        QVERIFY(m_settings.BigWidth != expected.width());
    }
}

// --- the always-on-top switch and the menu -----------------------------------

void tst_fomView::foreWindowStateFollowsViewFrontFlg()
{
    QAction* foreWindow = action("mnuForeWindow");
    // Reads the window flag at each call, so every check sees the current flags.
    const auto onTop = [this] { return m_view->windowFlags().testFlag(Qt::WindowStaysOnTopHint); };

    m_view->ViewWindow(true);
    QVERIFY(!foreWindow->isChecked());
    QVERIFY(!onTop());

    // Triggering puts the window on top, sets the flag in the settings and leaves the window
    // visible.
    foreWindow->trigger();
    QVERIFY(foreWindow->isChecked());
    QVERIFY(m_settings.ViewFrontFlg);
    QVERIFY(onTop());
    QVERIFY(m_view->isVisible());

    // Each showing restores the state from the flag.
    for (int opening = 0; opening < 2; ++opening) {
        m_view->ViewWindow(false);
        m_view->ViewWindow(true);
        QVERIFY(foreWindow->isChecked());
        QVERIFY(onTop());
    }

    foreWindow->trigger();
    QVERIFY(!foreWindow->isChecked());
    QVERIFY(!m_settings.ViewFrontFlg);
    QVERIFY(!onTop());

    m_view->ViewWindow(false);
    m_view->ViewWindow(true);
    QVERIFY(!foreWindow->isChecked());
    QVERIFY(!onTop());
}

void tst_fomView::showingAShownWindowDoesNothing()
{
    // Set before the first showing, so the menu check comes from the flag.
    m_settings.ViewFrontFlg = true;
    showWithClientSize({300, 300});
    m_view->View(CharacterA);
    QVERIFY(action("mnuForeWindow")->isChecked());
    const qint64 drawn = m_view->picture().cacheKey();

    // A second ViewWindow(true) on a visible window must neither reset the menu nor redraw; the
    // unchanged cache key shows no redraw.
    m_view->ViewWindow(true);

    QVERIFY(action("mnuForeWindow")->isChecked());
    QVERIFY(m_settings.ViewFrontFlg);
    QCOMPARE(m_view->picture().cacheKey(), drawn);
}

void tst_fomView::onlyAPlainRightClickOpensTheMenu_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("opens");

    QTest::newRow("right") << Qt::RightButton << Qt::KeyboardModifiers() << true;
    QTest::newRow("Shift+right") << Qt::RightButton << Qt::KeyboardModifiers(Qt::ShiftModifier)
                                 << false;
    QTest::newRow("Ctrl+right") << Qt::RightButton << Qt::KeyboardModifiers(Qt::ControlModifier)
                                << false;
    QTest::newRow("Alt+right") << Qt::RightButton << Qt::KeyboardModifiers(Qt::AltModifier)
                               << false;
    QTest::newRow("left") << Qt::LeftButton << Qt::KeyboardModifiers() << false;
    QTest::newRow("middle") << Qt::MiddleButton << Qt::KeyboardModifiers() << false;
}

void tst_fomView::onlyAPlainRightClickOpensTheMenu()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, opens);
    showWithClientSize({300, 300});
    // The popup is looked up by object name among the view's children.
    auto* menu = m_view->findChild<QMenu*>(QStringLiteral("mnuPopup"));
    QVERIFY(menu);
    QCOMPARE(menu->title(), QStringLiteral("ポップアップ"));

    // The click lands inside the surface, where the menu is handled; any modifier or other button
    // keeps the menu closed.
    QTest::mouseClick(picText(), button, modifiers, QPoint(100, 120));

    QCOMPARE(menu->isVisible(), opens);
    if (opens) {
        const QList<QAction*> entries = menu->actions();
        // The entries must come in order: the on-top switch, a separator named mnuPart, then copy
        // with Ctrl+C as its shortcut.
        QCOMPARE(entries.size(), 3);
        QCOMPARE(entries.at(0)->objectName(), QStringLiteral("mnuForeWindow"));
        QCOMPARE(entries.at(1)->objectName(), QStringLiteral("mnuPart"));
        QVERIFY(entries.at(1)->isSeparator());
        QCOMPARE(entries.at(2)->objectName(), QStringLiteral("mnuEditCopy"));
        QCOMPARE(entries.at(2)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));
        // Hidden so the open menu does not take input in the next row.
        menu->hide();
    }
}

QTEST_MAIN(tst_fomView)
#include "tst_fomView.moc"
