#include "main/fomMain.h"

#include "document/documentMessages.h"
#include "fontset/fomFontSet.h"
#include "help/fomVersion.h"
#include "help/modShellEx.h"
#include "inspector/characterDetails.h"
#include "inspector/codeEntry.h"
#include "inspector/statusCaptions.h"
#include "main/KanjiTextBox.h"
#include "main/StatusFlowLayout.h"
#include "main/StatusLabel.h"
#include "main/caretCharacter.h"
#include "main/documentDialogs.h"
#include "main/drawingFont.h"
#include "main/keyCommands.h"
#include "main/windowPlacement.h"
#include "main/zoomSizes.h"
#include "platform/InputMethodSwitch.h"
#include "platform/LazyToolTip.h"
#include "platform/QtPlatform.h"
#include "platform/appIcon.h"
#include "platform/clsComDlg.h"
#include "platform/fontSubstitutes.h"
#include "platform/modStdLib.h"
#include "platform/twipsScale.h"
#include "settings/SettingsRecord.h"
#include "settings/settingsFile.h"
#include "view/fomView.h"

#include <QAction>
#include <QCloseEvent>
#include <QFontInfo>
#include <QFrame>
#include <QMenu>
#include <QPlainTextDocumentLayout>
#include <QTextDocument>
#include <QTimer>

namespace {

// The window's designed outer size, in twips.
constexpr double DesignedWidthTwips = 8370;
constexpr double DesignedHeightTwips = 2835;

const QString StatusFontName = QStringLiteral("ＭＳ ゴシック");
constexpr int StatusFontPoints = 9;

// The captions whose width the status labels are sized to; the font label
// and the pixel label depend on the text font.
const std::array<QString, 6> FixedLabelTemplates = {
    QStringLiteral("    "),
    QStringLiteral(" UniCode:0xXXXX "),
    QStringLiteral(" Shift-JIS:0xXXXX "),
    QStringLiteral(" JIS:0xXXXX "),
    QStringLiteral(" EUC:0xXXXX "),
    QStringLiteral(" 区点:XXXXX "),
};

// How often and how long after the window appears the window manager's
// frame is looked for, and how long after it is first known the window
// settles, in milliseconds.
constexpr int FrameWatchInterval = 50;
constexpr int FrameWatchTime = 3000;
constexpr int FrameSettleTime = 500;

const QString KutenPlaceholder = QStringLiteral(" 区点:－ ");

// A font with the face and size given and no bold, italic, strikethrough or
// underline.
QFont plainFont(const QString& family, int pointSize)
{
    QFont font(family);
    if (pointSize > 0)
        font.setPointSize(pointSize);
    font.setBold(false);
    font.setItalic(false);
    font.setStrikeOut(false);
    font.setUnderline(false);
    return font;
}

// Qt turns a check-mark entry over itself when the user picks it; the
// window's handlers turn the mark over themselves (start-up calls them
// directly too). So the automatic change is undone before the handler runs.
template <typename Handler>
void connectSwitch(QAction* action, fomMain* window, Handler handler)
{
    QObject::connect(action, &QAction::triggered, window, [action, window, handler] {
        action->setChecked(!action->isChecked());
        (window->*handler)();
    });
}

bool inNormalState(const QWidget* window)
{
    return !(window->windowState() &
             (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
}

void invertCheck(QAction* action)
{
    action->setChecked(!action->isChecked());
}

} // namespace

fomMain::fomMain(SettingsRecord& settings, QWidget* parent)
    : fomMain(std::make_unique<QtPlatform>(), nullptr, settings, parent)
{
}

fomMain::fomMain(Platform& platform, SettingsRecord& settings, QWidget* parent)
    : fomMain(nullptr, &platform, settings, parent)
{
}

fomMain::fomMain(std::unique_ptr<Platform> ownedPlatform, Platform* platform,
                 SettingsRecord& settings, QWidget* parent)
    : QMainWindow(parent)
    , m_ownedPlatform(std::move(ownedPlatform))
    , m_platform(platform ? *platform : *m_ownedPlatform)
    , m_settings(settings)
{
    setObjectName(QStringLiteral("fomMain"));
    setWindowIcon(appIcon());
    InstallFontSubstitutes();
    buildControls();
    connectHandlers();
    Form_Load();
}

fomMain::~fomMain() = default;

KanjiTextBox* fomMain::visibleTextBox() const
{
    return txtKanji[TextIndex];
}

// ---------------------------------------------------------------------------
// Window design

void fomMain::buildControls()
{
    m_menu = BuildMainMenu(this);
    {
        const QList<QAction*> fileEntries = m_menu.mnuFile->actions();
        QAction* exitSeparator = fileEntries.at(fileEntries.indexOf(m_menu.mnuFileExit) - 1);
        m_encodingMenu = BuildEncodingMenu(m_menu.mnuFile, exitSeparator);
    }

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    setCentralWidget(client);

    for (int i = 0; i < 2; ++i) {
        auto* box = new KanjiTextBox(client);
        box->setObjectName(QStringLiteral("txtKanji(%1)").arg(i));
        // The documents belong to the window, not to a box: the word-wrap
        // switch hands the document from box to box.
        auto* document = new QTextDocument(this);
        document->setDocumentLayout(new QPlainTextDocumentLayout(document));
        box->setDocument(document);
        txtKanji[i] = box;
    }
    txtKanji[0]->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    txtKanji[0]->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtKanji[0]->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtKanji[1]->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtKanji[1]->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtKanji[1]->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtKanji[1]->hide();

    picChar = new QWidget(client);
    picChar->setObjectName(QStringLiteral("picChar"));
    picChar->hide();

    picStatus = new QFrame(client);
    picStatus->setObjectName(QStringLiteral("picStatus"));
    picStatus->setFrameStyle(QFrame::NoFrame);
    picStatus->hide();

    for (int i = 0; i < statusCaptions::LabelCount; ++i) {
        auto* label = new StatusLabel(picStatus);
        label->setObjectName(QStringLiteral("lblStatus(%1)").arg(i));
        label->setFont(plainFont(StatusFontName, StatusFontPoints));
        label->setAlignment(i == 0 ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
        label->hide();
        lblStatus[i] = label;
    }

    // The labels flow into rows on the strip; the text box shown takes the
    // client area above it.
    m_stripLayout = new StatusFlowLayout(picStatus);
    for (StatusLabel* label : lblStatus)
        m_stripLayout->addWidget(label);
    m_clientLayout = new TextAndStripLayout(client, picStatus, m_stripLayout);
    for (KanjiTextBox* box : txtKanji)
        m_clientLayout->addWidget(box);
    m_clientLayout->addWidget(picStatus);

    m_view = new fomView(m_platform, m_settings, this);
}

void fomMain::connectHandlers()
{
    for (int i = 0; i < 2; ++i) {
        KanjiTextBox* box = txtKanji[i];
        connect(box, &QPlainTextEdit::textChanged, this, [this, i] { txtKanji_Change(i); });
        for (const auto signal :
             {&KanjiTextBox::clicked, &KanjiTextBox::doubleClicked, &KanjiTextBox::keyUp})
            connect(box, signal, this, &fomMain::UpdateStatus);
        connect(box, &KanjiTextBox::keyDown, this,
                [this, i](int key, Qt::KeyboardModifiers modifiers) {
                    txtKanji_KeyDown(i, key, modifiers);
                });
        connect(box, &KanjiTextBox::filesDropped, this,
                [this, i](const QStringList& paths) { txtKanji_OLEDragDrop(i, paths); });
        connect(box, &KanjiTextBox::inputMethodWanted, this,
                [this, box] { m_platform.inputMethodSwitch().switchOn(box); });
    }
    for (int i = 0; i < statusCaptions::LabelCount; ++i) {
        connect(lblStatus[i], &StatusLabel::mouseUp, this,
                [this, i](Qt::MouseButton button, const QPoint& position) {
                    lblStatus_MouseUp(i, button, position);
                });
        connect(lblStatus[i], &StatusLabel::doubleClicked, this,
                [this, i] { lblStatus_DblClick(i); });
    }
    // The character's details are worked out only when a tooltip asks.
    const auto toolTip = [this] { return characterToolTip(); };
    new LazyToolTip(lblStatus[0], toolTip);
    new LazyToolTip(lblStatus[6], toolTip);
    m_view->setSurfaceToolTip(toolTip);

    const MainMenu& m = m_menu;
    connect(m.mnuFileNew, &QAction::triggered, this, &fomMain::mnuFileNew_Click);
    connect(m.mnuFileOpen, &QAction::triggered, this, &fomMain::mnuFileOpen_Click);
    connect(m.mnuFileSave, &QAction::triggered, this, &fomMain::mnuFileSave_Click);
    connect(m.mnuFileSaveas, &QAction::triggered, this, &fomMain::mnuFileSaveas_Click);
    connect(m.mnuFileExit, &QAction::triggered, this, &fomMain::mnuFileExit_Click);
    for (const auto& [action, encoding] : m_encodingMenu.reopen) {
        connect(action, &QAction::triggered, this, [this, encoding] { reopenDocument(encoding); });
    }
    for (const auto& [action, encoding] : m_encodingMenu.save) {
        connect(action, &QAction::triggered, this,
                [this, encoding] { chooseSaveEncoding(encoding); });
    }

    connect(m.mnuEditCut, &QAction::triggered, this, &fomMain::mnuEditCut_Click);
    connect(m.mnuEditCopy, &QAction::triggered, this, &fomMain::mnuEditCopy_Click);
    connect(m.mnuEditPeast, &QAction::triggered, this, &fomMain::mnuEditPeast_Click);
    connect(m.mnuEditAllsel, &QAction::triggered, this, &fomMain::mnuEditAllsel_Click);
    connectSwitch(m.mnuEditIme, this, &fomMain::mnuEditIme_Click);
    connectSwitch(m.mnuEditEsc, this, &fomMain::mnuEditEsc_Click);
    connectSwitch(m.mnuEditAutoReturn, this, &fomMain::mnuEditAutoReturn_Click);
    connect(m.mnuEditFont, &QAction::triggered, this, &fomMain::mnuEditFont_Click);
    connect(m.mnuPopupCopy, &QAction::triggered, this, &fomMain::mnuPopupCopy_Click);

    connect(m.mnuViewZoomUp, &QAction::triggered, this, &fomMain::mnuViewZoomUp_Click);
    connect(m.mnuViewZoomDown, &QAction::triggered, this, &fomMain::mnuViewZoomDown_Click);
    connectSwitch(m.mnuViewCode, this, &fomMain::mnuViewCode_Click);
    connectSwitch(m.mnuViewFont, this, &fomMain::mnuViewFont_Click);
    connectSwitch(m.mnuViewBig, this, &fomMain::mnuViewBig_Click);
    for (int i = 0; i < static_cast<int>(m.mnuViewShortCut.size()); ++i) {
        connect(m.mnuViewShortCut[i], &QAction::triggered, this,
                [this, i] { mnuViewShortCut_Click(i); });
    }

    connect(m.mnuHelpHelp, &QAction::triggered, this, &fomMain::mnuHelpHelp_Click);
    connect(m.mnuHelpVersion, &QAction::triggered, this, &fomMain::mnuHelpVersion_Click);

    connect(m_view, &fomView::userClosed, this, &fomMain::mnuViewBig_Click);
}

// ---------------------------------------------------------------------------
// Start-up and shutdown

void fomMain::Form_Load()
{
    m_comDlg = std::make_unique<clsComDlg>(m_platform);
    m_menu.mnuPopup->menuAction()->setVisible(false);

    LoadSettings(m_settings, m_platform.settingsFolder());

    placeWindow();
    StatusGap = MeasureBorder(picStatus);
    m_stripLayout->setGap(qRound(StatusGap));
    EnablePresetMenus();

    TextIndex = 0;
    SwitchTextBox(m_settings.AutoReturn ? 0 : 1);

    m_menu.mnuEditIme->setChecked(m_settings.ImeFlg);
    visibleTextBox()->setImeMode(m_menu.mnuEditIme->isChecked() ? 1 : 0);
    m_menu.mnuEditEsc->setChecked(m_settings.EscFlg);
    m_menu.mnuEditAutoReturn->setChecked(m_settings.AutoReturn);

    if (m_settings.ViewCodeFlg)
        mnuViewCode_Click();
    if (m_settings.ViewFontFlg)
        mnuViewFont_Click();
    if (m_settings.ViewBigFlg)
        mnuViewBig_Click();

    refreshWindow(Fonts::Changed);

    // The whole argument string is one path; anything that names no file
    // leaves the editor empty.
    DocumentPath.clear();
    m_document.clear();
    showDocumentTitle();
    const QString argument = m_platform.argumentString();
    if (!argument.isEmpty() && modStdLib::IsFile(argument))
        openDocument(argument);
}

void fomMain::placeWindow()
{
    const QSize designed =
        twips::Scale(m_platform.pixelsPerInch()).size(DesignedWidthTwips, DesignedHeightTwips);
    const windowPlacement::Placement placement = windowPlacement::StartPlacement(
        m_settings, m_platform.screenGeometry(), m_platform.availableScreenGeometry(), designed);

    // A top-level move places the outer frame. The frame's size is not known
    // before the window manager has framed the shown window, so the client
    // takes the whole outer size for now and shrinks once the frame is known.
    m_frameFit.aim(placement.outer);
    move(placement.outer.topLeft());
    if (const std::optional<QSize> client = m_frameFit.refit(QMargins()))
        resize(*client);

    m_frameWatch = new QTimer(this);
    m_frameWatch->setInterval(FrameWatchInterval);
    connect(m_frameWatch, &QTimer::timeout, this, &fomMain::fitToFrame);

    switch (placement.state) {
    case windowPlacement::State::Minimized:
        setWindowState(Qt::WindowMinimized);
        break;
    case windowPlacement::State::Maximized:
        setWindowState(Qt::WindowMaximized);
        break;
    case windowPlacement::State::Normal:
        break;
    }
}

// Gives the normal window the outer frame it opened with, once the window
// manager's frame is known. A window opened maximised or minimised gets it
// when it is first restored. A moment after the frame is known the window
// has settled, and its geometry is the user's.
void fomMain::fitToFrame()
{
    if (!m_frameFit.pending()) {
        m_frameWatch->stop();
        return;
    }
    if (!isVisible() || !inNormalState(this))
        return;
    const bool wasFramed = m_frameFit.framed();
    const QRect outer = frameGeometry();
    const QRect client = geometry();
    const QMargins decoration(client.left() - outer.left(), client.top() - outer.top(),
                              outer.right() - client.right(), outer.bottom() - client.bottom());
    if (const std::optional<QSize> size = m_frameFit.refit(decoration)) {
        move(m_frameFit.outer().topLeft());
        resize(*size);
    }
    if (!wasFramed && m_frameFit.framed())
        QTimer::singleShot(FrameSettleTime, this, [this] { m_frameFit.settle(); });
}

// The frame may be reported some time after the window appears or is
// restored, without an event of its own: it is looked for a while.
void fomMain::watchFrame()
{
    if (!m_frameFit.pending())
        return;
    m_frameWatch->start();
    QTimer::singleShot(FrameWatchTime, m_frameWatch, &QTimer::stop);
    fitToFrame();
}

void fomMain::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    watchFrame();
}

void fomMain::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    fitToFrame();
}

void fomMain::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    fitToFrame();
}

void fomMain::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        watchFrame();
}

// The outer frame of the window in its normal state. A window that has not
// been shown normal with its frame since it opened is still meant to have
// the frame it opened with.
QRect fomMain::outerNormalGeometry() const
{
    if (inNormalState(this))
        return frameGeometry();
    if (m_frameFit.pending())
        return m_frameFit.outer();
    return normalGeometry().marginsAdded(m_frameFit.decoration());
}

double fomMain::MeasureBorder(QFrame* box)
{
    const int style = box->frameStyle();
    const int lineWidth = box->lineWidth();
    const int fixedSingle = QFrame::Box | QFrame::Plain;
    const bool changed = style != fixedSingle || lineWidth != 1;
    if (changed) {
        box->setFrameStyle(fixedSingle);
        box->setLineWidth(1);
    }
    const int outer = box->width();
    const int inner = box->contentsRect().width();
    if (changed) {
        box->setFrameStyle(style);
        box->setLineWidth(lineWidth);
    }
    return (outer - inner) / 2.0;
}

void fomMain::closeEvent(QCloseEvent* event)
{
    // Unsaved changes are asked about first; キャンセル keeps the window
    // open and runs nothing of shutdown.
    if (!confirmDiscard()) {
        event->ignore();
        return;
    }
    Form_QueryUnload();
    event->accept();
}

void fomMain::Form_QueryUnload()
{
    windowPlacement::Placement placement;
    placement.outer = outerNormalGeometry();
    if (isMinimized())
        placement.state = windowPlacement::State::Minimized;
    else if (isMaximized())
        placement.state = windowPlacement::State::Maximized;
    windowPlacement::StorePlacement(placement, m_settings);

    m_settings.ImeFlg = m_menu.mnuEditIme->isChecked();
    m_settings.EscFlg = m_menu.mnuEditEsc->isChecked();
    m_settings.AutoReturn = m_menu.mnuEditAutoReturn->isChecked();
    m_settings.ViewCodeFlg = m_menu.mnuViewCode->isChecked();
    m_settings.ViewFontFlg = m_menu.mnuViewFont->isChecked();
    m_settings.ViewBigFlg = m_menu.mnuViewBig->isChecked();

    // From here on nothing may stop the window from closing: a magnifier
    // that cannot close or a settings file that cannot be written loses
    // this run's settings, nothing more.
    m_view->closeForShutdown();
    SaveSettings(m_settings, m_platform.settingsFolder());
}

// ---------------------------------------------------------------------------
// The status strip

QString fomMain::CaretChar() const
{
    return CharacterAtCursor(visibleTextBox()->textCursor());
}

void fomMain::UpdateStatus()
{
    picStatus->setUpdatesEnabled(false);

    const QString character = CaretChar();
    statusCaptions::FontFacts font;
    if (!character.isEmpty()) {
        const QFont& textFont = picChar->font();
        const QFontMetrics metrics(textFont);
        font.name = m_settings.FontName;
        font.pointSize = QFontInfo(textFont).pointSizeF();
        font.widthPixels = metrics.horizontalAdvance(character);
        font.heightPixels = metrics.height();
    }
    const statusCaptions::Captions captions =
        statusCaptions::Describe(character, font, PixelDigits);
    for (int i = 0; i < statusCaptions::LabelCount; ++i)
        lblStatus[i]->setText(captions[i]);

    picStatus->setUpdatesEnabled(true);
    picStatus->show();
    m_view->View(character);
}

void fomMain::InsertText(const QString& text)
{
    KanjiTextBox* box = visibleTextBox();
    QTextCursor cursor = box->textCursor();
    cursor.insertText(text);
    box->setTextCursor(cursor);
}

QString fomMain::characterToolTip() const
{
    // Far enough to reach the marks that can follow or precede a character.
    constexpr int MarkReach = 16;
    const characterDetails::CharacterInText around =
        CharacterAroundCursor(visibleTextBox()->textCursor(), MarkReach);
    if (around.character.isEmpty())
        return {};
    const characterDetails::Details details = characterDetails::Describe(around);
    const QString drawnBy =
        drawingFont::FallbackFamilies(around.character, picChar->font(), m_settings.FontName);
    return characterDetails::ToolTipLines(details, drawnBy).join(QLatin1Char('\n'));
}

void fomMain::txtKanji_Change(int index)
{
    if (index == TextIndex)
        markModified();
    UpdateStatus();
}

void fomMain::lblStatus_MouseUp(int index, Qt::MouseButton button, const QPoint& globalPosition)
{
    const bool characterShown = lblStatus[0]->text().size() > 2;
    const bool kutenPlaceholder = index == 5 && lblStatus[5]->text() == KutenPlaceholder;
    if (button != Qt::RightButton || !characterShown || kutenPlaceholder)
        return;
    PopupLabelIndex = index;
    m_menu.mnuPopup->popup(globalPosition);
}

// Code entry: the user types a code of the label's kind, offered the code
// on display, and the character it stands for replaces the selection.
void fomMain::lblStatus_DblClick(int index)
{
    if (!codeEntry::IsCodeKind(index))
        return;
    const QString offered = codeEntry::CodeEntryDefault(lblStatus[index]->text(), index);
    const QString typed = m_platform.inputBox(
        this, codeEntry::CodeEntryPrompt(index), codeEntry::CodeEntryTitle(), offered,
        [index](const QString& text) { return codeEntry::PreviewText(text, index); });
    if (typed.isEmpty())
        return;
    InsertText(codeEntry::ParseCode(typed, index));
    UpdateStatus();
}

// ---------------------------------------------------------------------------
// Text boxes and fonts

void fomMain::SwitchTextBox(int index)
{
    if (index == TextIndex)
        return;
    KanjiTextBox* old = txtKanji[TextIndex];
    KanjiTextBox* shown = txtKanji[index];

    shown->setImeMode(old->imeMode());
    // The document itself changes boxes, so that its undo history goes with
    // the text; the hidden box keeps the shown box's empty document.
    const QTextCursor selection = old->textCursor();
    QTextDocument* document = old->document();
    old->setDocument(shown->document());
    old->clear();
    shown->setDocument(document);
    shown->setGeometry(old->geometry());
    old->hide();
    shown->show();
    QTextCursor cursor = shown->textCursor();
    cursor.setPosition(selection.anchor());
    cursor.setPosition(selection.position(), QTextCursor::KeepAnchor);
    shown->setTextCursor(cursor);
    shown->ensureCursorVisible();
    TextIndex = index;
    shown->setFocus();
}

void fomMain::ApplyPreset(int index, int& result)
{
    if (m_settings.FontName_F[index].isEmpty()) {
        result = -1;
        return;
    }
    m_settings.FontName = m_settings.FontName_F[index];
    m_settings.FontSize = m_settings.FontSize_F[index];
    m_settings.StFontSize = m_settings.StFontSize_F[index];
    refreshWindow(Fonts::Changed);
    result = 0;
}

void fomMain::EnablePresetMenus()
{
    for (int i = 0; i < static_cast<int>(m_menu.mnuViewShortCut.size()); ++i)
        m_menu.mnuViewShortCut[i]->setEnabled(m_settings.ShortCutFlg &&
                                              !m_settings.FontName_F[i].isEmpty());
}

void fomMain::ApplyTextFont()
{
    const QFont font = plainFont(m_settings.FontName, m_settings.FontSize);
    for (KanjiTextBox* box : txtKanji)
        box->setFont(font);
    picChar->setFont(txtKanji[0]->font());
    m_view->FontSet(m_settings.FontName);
}

void fomMain::ApplyStatusFont()
{
    for (StatusLabel* label : lblStatus)
        label->setFont(plainFont(StatusFontName, m_settings.StFontSize));
    LayoutStatus();
}

// ---------------------------------------------------------------------------
// Layout

void fomMain::LayoutStatus()
{
    const bool stripShown = !picStatus->isHidden();
    if (stripShown)
        picStatus->hide();

    const QFont& textFont = picChar->font();
    const QString pixelHeight = QString::number(QFontMetrics(textFont).height());
    PixelDigits = static_cast<int>(pixelHeight.size());

    std::array<QString, statusCaptions::LabelCount> templates;
    std::copy(FixedLabelTemplates.begin(), FixedLabelTemplates.end(), templates.begin());
    templates[6] = QStringLiteral(" FontName:") + m_settings.FontName + QLatin1Char('(') +
                   statusCaptions::PointSizeText(QFontInfo(textFont).pointSizeF()) +
                   QStringLiteral("pt) ");
    templates[7] = QStringLiteral(" Pixels:") + pixelHeight + QLatin1Char('x') + pixelHeight +
                   QLatin1Char(' ');

    for (int i = 0; i < statusCaptions::LabelCount; ++i) {
        lblStatus[i]->resize(lblStatus[i]->sizeForCaption(templates[i]));
        lblStatus[i]->clear();
    }

    if (stripShown)
        picStatus->show();
}

// After a change of fonts, of the text box shown or of the labels shown,
// in the order the strip needs: the fonts (only when they changed) and the
// labels' sizes, then the labels' flow and the text box above the strip,
// then the captions. The caret stays in sight of the text laid out afresh.
void fomMain::refreshWindow(Fonts fonts)
{
    if (fonts == Fonts::Changed) {
        ApplyTextFont();
        ApplyStatusFont(); // sizes the labels for the new fonts
    } else {
        LayoutStatus();
    }
    m_clientLayout->reflow();
    UpdateStatus();
    keepCaretInSight();
}

void fomMain::setStripLabelsVisible()
{
    const bool codes = m_menu.mnuViewCode->isChecked();
    const bool fonts = m_menu.mnuViewFont->isChecked();
    for (int i = 1; i <= 5; ++i)
        lblStatus[i]->setVisible(codes);
    lblStatus[6]->setVisible(fonts);
    lblStatus[7]->setVisible(fonts);
    lblStatus[0]->setVisible(codes || fonts);
    picStatus->setVisible(codes || fonts);
    refreshWindow(Fonts::Unchanged);
}

void fomMain::mnuViewCode_Click()
{
    invertCheck(m_menu.mnuViewCode);
    setStripLabelsVisible();
}

void fomMain::mnuViewFont_Click()
{
    invertCheck(m_menu.mnuViewFont);
    setStripLabelsVisible();
}

// ---------------------------------------------------------------------------
// Edit commands

bool fomMain::copySelectionToClipboard(const QString& failureMessage)
{
    QString error;
    const QString selected = PlainLines(visibleTextBox()->textCursor().selectedText());
    if (m_platform.clearClipboard(&error) && m_platform.setClipboardText(selected, &error))
        return true;
    m_platform.messageBox(this, failureMessage + QStringLiteral("\r\n") + error, MessageButtons::Ok,
                          MessageIcon::None, MessageAnswer::Ok);
    return false;
}

void fomMain::mnuEditCopy_Click()
{
    copySelectionToClipboard(QStringLiteral("クリップボードへのコピーに失敗しました。"));
}

void fomMain::mnuEditCut_Click()
{
    if (copySelectionToClipboard(QStringLiteral("クリップボードへの切り取りに失敗しました。")))
        visibleTextBox()->textCursor().removeSelectedText();
}

void fomMain::mnuEditPeast_Click()
{
    const std::optional<QString> text = m_platform.clipboardText();
    if (text)
        visibleTextBox()->insertPlainText(*text);
}

void fomMain::mnuEditAllsel_Click()
{
    visibleTextBox()->selectAll();
}

void fomMain::mnuPopupCopy_Click()
{
    const QString caption = lblStatus[PopupLabelIndex]->text();
    if (caption.size() < 2)
        return;
    QString error;
    if (m_platform.clearClipboard(&error))
        m_platform.setClipboardText(caption.mid(1, caption.size() - 2), &error);
}

void fomMain::mnuEditIme_Click()
{
    invertCheck(m_menu.mnuEditIme);
    visibleTextBox()->setImeMode(m_menu.mnuEditIme->isChecked() ? 1 : 0);
}

void fomMain::mnuEditEsc_Click()
{
    invertCheck(m_menu.mnuEditEsc);
}

void fomMain::mnuEditAutoReturn_Click()
{
    invertCheck(m_menu.mnuEditAutoReturn);
    // Moving the text to the other box is no change of the document.
    const bool modified = m_document.isModified();
    SwitchTextBox(m_menu.mnuEditAutoReturn->isChecked() ? 0 : 1);
    m_document.setModified(modified);
    showDocumentTitle();
    refreshWindow(Fonts::Unchanged);
}

void fomMain::mnuEditFont_Click()
{
    if (!m_fontSet)
        m_fontSet = new fomFontSet(m_platform, m_settings, this);
    m_fontSet->showModal();
    // Whichever button closed the dialog, the window takes the settings as
    // they now are.
    EnablePresetMenus();
    refreshWindow(Fonts::Changed);
}

// ---------------------------------------------------------------------------
// View commands

void fomMain::applyZoom(std::int16_t size)
{
    m_settings.FontSize = size;
    refreshWindow(Fonts::Changed);
}

// A new text font lays the text out afresh; the caret stays in sight.
void fomMain::keepCaretInSight()
{
    visibleTextBox()->ensureCursorVisible();
}

void fomMain::mnuViewZoomUp_Click()
{
    if (const std::optional<std::int16_t> size = zoomSizes::Up(m_settings.FontSize))
        applyZoom(*size);
    else
        m_platform.beep();
}

void fomMain::mnuViewZoomDown_Click()
{
    if (const std::optional<std::int16_t> size = zoomSizes::Down(m_settings.FontSize))
        applyZoom(*size);
    else
        m_platform.beep();
}

void fomMain::mnuViewBig_Click()
{
    invertCheck(m_menu.mnuViewBig);
    m_view->ViewWindow(m_menu.mnuViewBig->isChecked());
    UpdateStatus();
}

void fomMain::mnuViewShortCut_Click(int index)
{
    int result = 0;
    ApplyPreset(index, result);
    if (result < 0)
        m_platform.beep();
}

void fomMain::txtKanji_KeyDown(int, int key, Qt::KeyboardModifiers modifiers)
{
    const KeyCommand command =
        ClassifyKey(key, modifiers, m_menu.mnuEditEsc->isChecked(), m_settings.ShortCutFlg);
    switch (command.kind) {
    case KeyCommand::Kind::CloseWindow:
        mnuFileExit_Click();
        return;
    case KeyCommand::Kind::ApplyPreset:
        mnuViewShortCut_Click(command.presetIndex);
        break;
    case KeyCommand::Kind::None:
        break;
    }
    UpdateStatus();
}

// ---------------------------------------------------------------------------
// Text documents

std::optional<QString> fomMain::LoadTextFile(const QString& path,
                                             std::optional<textEncoding::Encoding> encoding)
{
    const DocumentModel::OpenOutcome opened = m_document.open(path, encoding);
    if (opened.status == modStdLib::ReadStatus::Unreadable) {
        // A file that is there but cannot be read must not cost the
        // editor its text: nothing changes.
        m_platform.messageBox(this, documentMessages::ReadFailureMessage(path), MessageButtons::Ok,
                              MessageIcon::Exclamation, MessageAnswer::Ok);
        return std::nullopt;
    }
    showDocumentTitle();
    if (opened.shownPercent) {
        m_platform.messageBox(this, textDocument::TooLargeMessage(*opened.shownPercent),
                              MessageButtons::Ok, MessageIcon::Critical, MessageAnswer::Ok);
    }
    return opened.editorText;
}

void fomMain::openDocument(const QString& path, std::optional<textEncoding::Encoding> encoding)
{
    const std::optional<QString> text = LoadTextFile(path, encoding);
    if (!text)
        return;
    DocumentPath = path;
    visibleTextBox()->setPlainText(*text);
    m_document.setModified(false);
    showDocumentTitle();
}

void fomMain::reopenDocument(textEncoding::Encoding encoding)
{
    if (DocumentPath.isEmpty() || !confirmDiscard())
        return;
    openDocument(DocumentPath, encoding);
}

void fomMain::chooseSaveEncoding(textEncoding::Encoding encoding)
{
    if (encoding != m_document.encoding()) {
        m_document.setEncoding(encoding);
        m_document.setModified(true);
    }
    showDocumentTitle();
}

bool fomMain::SaveTextFile(const QString& path, const QString& text, bool overwriteAllowed)
{
    const auto ask = [this](const DocumentModel::SaveQuestion& question) {
        return askSaveQuestion(question);
    };
    const DocumentModel::SaveOutcome outcome = overwriteAllowed && path == m_document.path()
                                                   ? m_document.save(text, ask)
                                                   : m_document.saveAs(path, text, ask);
    switch (outcome) {
    case DocumentModel::SaveOutcome::Declined:
        return false;
    case DocumentModel::SaveOutcome::Failed:
        m_platform.messageBox(this, documentMessages::WriteFailureMessage(path), MessageButtons::Ok,
                              MessageIcon::Exclamation, MessageAnswer::Ok);
        return false;
    case DocumentModel::SaveOutcome::Saved:
        break;
    }
    // Only a file written takes the document's name.
    StoreFileName(m_settings, path);
    DocumentPath = path;
    showDocumentTitle();
    return true;
}

bool fomMain::askSaveQuestion(const DocumentModel::SaveQuestion& question)
{
    // Every question before a write has No preselected.
    const MessageIcon icon = question.kind == DocumentModel::SaveQuestion::Kind::Overwrite
                                 ? MessageIcon::Information
                                 : MessageIcon::Exclamation;
    return m_platform.messageBox(this, documentMessages::SaveQuestionText(question),
                                 MessageButtons::YesNo, icon,
                                 MessageAnswer::No) == MessageAnswer::Yes;
}

bool fomMain::confirmDiscard()
{
    if (!m_document.hasUnsavedChanges(visibleTextBox()->text()))
        return true;
    switch (m_platform.messageBox(this, documentMessages::SaveChangesQuestion(),
                                  MessageButtons::YesNoCancel, MessageIcon::Exclamation,
                                  MessageAnswer::Yes)) {
    case MessageAnswer::Yes:
        return saveDocument();
    case MessageAnswer::No:
        return true;
    default:
        return false;
    }
}

void fomMain::markModified()
{
    if (m_document.isModified())
        return;
    m_document.setModified(true);
    setWindowModified(true);
}

void fomMain::showDocumentTitle()
{
    // "[*]" is where Qt shows the "*" of unsaved changes.
    setWindowTitle(documentMessages::WindowTitle(m_document.path(), m_document.encoding()) +
                   QStringLiteral("[*]"));
    setWindowModified(m_document.isModified());
    m_encodingMenu.show(m_document.encoding(), !m_document.path().isEmpty());
}

void fomMain::mnuFileNew_Click()
{
    if (!confirmDiscard())
        return;
    visibleTextBox()->clear();
    DocumentPath.clear();
    m_document.clear();
    showDocumentTitle();
}

void fomMain::mnuFileOpen_Click()
{
    if (confirmDiscard())
        OpenTextFile();
}

void fomMain::OpenTextFile()
{
    documentDialogs::PrepareOpenDialog(*m_comDlg, this, DocumentPath);
    m_comDlg->setAction(clsComDlg::ActionOpen);
    const QString chosen = m_comDlg->FileName();
    if (!chosen.isEmpty())
        openDocument(chosen);
}

void fomMain::txtKanji_OLEDragDrop(int, const QStringList& paths)
{
    if (!paths.isEmpty() && confirmDiscard())
        openDocument(paths.constFirst());
}

void fomMain::mnuFileSave_Click()
{
    saveDocument();
}

void fomMain::mnuFileSaveas_Click()
{
    saveDocumentAs();
}

bool fomMain::saveDocument()
{
    // A document cut to the text limit is never written over its file
    // without the user choosing the name and confirming the overwrite.
    if (DocumentPath.isEmpty() || m_document.isCut())
        return saveDocumentAs();
    return SaveTextFile(DocumentPath, visibleTextBox()->text(), true);
}

bool fomMain::saveDocumentAs()
{
    documentDialogs::PrepareSaveAsDialog(*m_comDlg, this, DocumentPath, m_settings.FileName);
    m_comDlg->setAction(clsComDlg::ActionSave);
    const QString chosen = m_comDlg->FileName();
    if (chosen.isEmpty())
        return false;
    return SaveTextFile(documentDialogs::WithTxtExtension(chosen), visibleTextBox()->text(), false);
}

void fomMain::mnuFileExit_Click()
{
    close();
}

// ---------------------------------------------------------------------------
// Help commands

void fomMain::mnuHelpHelp_Click()
{
    modShellEx::OpenReadme(m_platform, this, visibleTextBox()->font());
}

void fomMain::mnuHelpVersion_Click()
{
    fomVersion dialog(this);
    dialog.exec();
}
