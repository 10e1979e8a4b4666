#include "view/fomView.h"

#include "platform/FrameKeeper.h"
#include "platform/LazyToolTip.h"
#include "platform/Platform.h"
#include "platform/clipboardCopy.h"
#include "platform/plainFont.h"
#include "settings/SettingsRecord.h"
#include "settings/frameSetting.h"
#include "view/ViewSurface.h"
#include "view/characterPicture.h"
#include "view/modForeWindow.h"
#include "view/mouseKeyState.h"
#include "view/viewGeometry.h"

#include <QAction>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenu>

namespace {

constexpr Qt::WindowFlags ToolWindowFlags =
    Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

} // namespace

fomView::fomView(Platform& platform, SettingsRecord& settings, QWidget* owner)
    : QWidget(owner, ToolWindowFlags)
    , m_platform(platform)
    , m_settings(settings)
{
    setObjectName(QStringLiteral("fomView"));
    setWindowTitle(QStringLiteral("拡大ウィンドウ"));

    m_frameKeeper = new FrameKeeper(this);
    picText = new ViewSurface(this);
    picText->setObjectName(QStringLiteral("picText"));
    connect(picText, &ViewSurface::mouseDown, this, &fomView::picText_MouseDown);
    connect(picText, &ViewSurface::clicked, this, &fomView::picText_Click);

    buildMenu();
}

void fomView::buildMenu()
{
    mnuPopup = new QMenu(QStringLiteral("ポップアップ"), this);
    mnuPopup->setObjectName(QStringLiteral("mnuPopup"));

    mnuForeWindow = mnuPopup->addAction(QStringLiteral("常に手前に表示する(&F)"));
    mnuForeWindow->setObjectName(QStringLiteral("mnuForeWindow"));
    mnuForeWindow->setCheckable(true);
    connect(mnuForeWindow, &QAction::triggered, this, &fomView::applyForeWindow);

    mnuPart = mnuPopup->addSeparator();
    mnuPart->setObjectName(QStringLiteral("mnuPart"));

    mnuEditCopy = mnuPopup->addAction(QStringLiteral("画像としてクリップボードにコピーする(&C)"));
    mnuEditCopy->setObjectName(QStringLiteral("mnuEditCopy"));
    // Shown in the menu; the window's key handler runs the command for
    // Ctrl+C, so the shortcut itself acts only inside the open menu.
    mnuEditCopy->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    mnuEditCopy->setShortcutContext(Qt::WidgetShortcut);
    connect(mnuEditCopy, &QAction::triggered, this, &fomView::mnuEditCopy_Click);
}

void fomView::ViewWindow(bool show)
{
    ensureLoaded();
    if (!show) {
        if (isVisible())
            closeByProgram();
        return;
    }
    if (isVisible())
        return;
    QWidget::show();
    if (m_settings.ViewFrontFlg)
        mnuForeWindow_Click();
    ApplyViewFont();
    DrawCharacter();
}

void fomView::FontSet(const QString& name)
{
    ensureLoaded();
    ViewFontName = name;
    ApplyViewFont();
    DrawCharacter();
}

void fomView::View(const QString& text)
{
    ensureLoaded();
    ViewText = text;
    DrawCharacter();
    if (m_surfaceToolTip)
        m_surfaceToolTip->refresh();
}

void fomView::closeForShutdown()
{
    if (m_loaded)
        closeByProgram();
}

void fomView::setSurfaceToolTip(std::function<QString()> text)
{
    m_surfaceToolTip = new LazyToolTip(picText, std::move(text));
}

const QImage& fomView::picture() const
{
    return picText->image();
}

// --- creation and closing ----------------------------------------------------

void fomView::ensureLoaded()
{
    if (!m_loaded)
        Form_Load();
}

void fomView::Form_Load()
{
    m_loaded = true;
    mnuForeWindow->setChecked(false);
    modForeWindow::ForeWindowOff(this);
    picText->setFont(QFont());
    picText->image() = QImage();
    m_drawn.reset();
    placeAtDesignedFrame();
}

void fomView::closeByProgram()
{
    if (m_closing)
        return; // already closing: the close in progress finishes the job
    if (!isVisible()) {
        unload(CloseReason::Program);
        return;
    }
    m_programClosing = true;
    close();
    m_programClosing = false;
}

void fomView::closeEvent(QCloseEvent* event)
{
    event->accept(); // the close is never refused
    if (m_closing || !m_loaded)
        return;
    const bool byUser = event->spontaneous() && !m_programClosing;
    unload(byUser ? CloseReason::User : CloseReason::Program);
}

void fomView::unload(CloseReason reason)
{
    m_closing = true;
    Form_QueryUnload(reason);
    m_loaded = false;
    m_closing = false;
}

void fomView::Form_QueryUnload(CloseReason reason)
{
    if (reason == CloseReason::User)
        emit userClosed();
    // A window that was never shown since its creation is still where it
    // was created.
    frameSetting::keep(m_frameKeeper->outerNormalGeometry(), frameSetting::Magnifier, m_settings);
}

// --- placement ---------------------------------------------------------------

void fomView::placeAtDesignedFrame()
{
    m_frameKeeper->aim(viewGeometry::designedFrame(
        m_platform.screenGeometry(), picText->frameThickness(), m_platform.pixelsPerInch()));
}

void fomView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Form_Resize();
}

void fomView::Form_Resize()
{
    const int clientWidth = width();
    const int clientHeight = height();
    if (clientWidth <= 0 || clientHeight <= 0)
        return;
    picText->setGeometry(0, 0, clientWidth, clientHeight);
    DrawCharacter();
}

// --- drawing -----------------------------------------------------------------

void fomView::ApplyViewFont()
{
    if (!isVisible() || ViewFontName.isEmpty())
        return;
    QFont font = picText->font();
    font.setFamily(ViewFontName);
    plainFont::clearStyles(font);
    picText->setFont(font);
}

void fomView::DrawCharacter()
{
    if (!isVisible() || picText->contentsRect().isEmpty())
        return;
    picText->resizeImage();
    const QPalette& palette = picText->palette();
    const DrawnPicture wanted{ViewText, picText->font(), picText->image().size(),
                              palette.color(QPalette::Base), palette.color(QPalette::Text)};
    // The status strip hands the same character over several times per
    // keystroke; a picture that already shows it is not drawn again.
    if (m_drawn == wanted)
        return;
    characterPicture::paint(picText->image(), wanted.text, wanted.font, wanted.background,
                            wanted.foreground);
    m_drawn = wanted;
    picText->update();
}

// --- keyboard, mouse and menu ------------------------------------------------

// A tool window lets the shortcuts of its owner's menus act while it is
// active; the magnifier does not: every key pressed in it is its own, so
// Ctrl+C copies the picture and no editing, zoom or preset key of the main
// window reaches the editor.
bool fomView::event(QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

void fomView::keyPressEvent(QKeyEvent* event)
{
    Form_KeyDown(event->key(), mouseKeyState::shiftState(event->modifiers()));
    event->ignore(); // the handler looks at keys without taking them
}

void fomView::Form_KeyDown(int keyCode, std::int16_t shift)
{
    if (keyCode == Qt::Key_C && shift == mouseKeyState::CtrlMask)
        mnuEditCopy_Click();
}

void fomView::picText_MouseDown(std::int16_t button, std::int16_t shift)
{
    LastButton = button;
    LastShift = shift;
}

void fomView::picText_Click(const QPoint& globalPosition)
{
    if (LastButton == mouseKeyState::RightButton && LastShift == 0)
        mnuPopup->popup(globalPosition);
}

// Runs the always-on-top switch as a click on its menu entry does: the
// entry inverts its own check mark, then applyForeWindow follows it.
void fomView::mnuForeWindow_Click()
{
    mnuForeWindow->trigger();
}

void fomView::applyForeWindow()
{
    const bool onTop = mnuForeWindow->isChecked();
    m_settings.ViewFrontFlg = onTop;
    if (onTop)
        modForeWindow::ForeWindowOn(this);
    else
        modForeWindow::ForeWindowOff(this);
}

void fomView::mnuEditCopy_Click()
{
    clipboardCopy::copyImage(m_platform, this, picture());
}
