#include "main/fomMain.h"

#include "check/CheckController.h"
#include "editor/KanjiTextBox.h"
#include "editor/caretCharacter.h"
#include "editor/documentBytes.h"
#include "fontset/fomFontSet.h"
#include "help/fomVersion.h"
#include "help/modShellEx.h"
#include "inspector/characterDetails.h"
#include "inspector/codeEntry.h"
#include "list/ListController.h"
#include "main/DocumentController.h"
#include "platform/FrameKeeper.h"
#include "platform/InputMethodSwitch.h"
#include "platform/Platform.h"
#include "platform/appIcon.h"
#include "platform/clipboardCopy.h"
#include "platform/drawingFont.h"
#include "platform/fontNames.h"
#include "platform/plainFont.h"
#include "platform/twipsScale.h"
#include "rules/keyCommands.h"
#include "rules/zoomSizes.h"
#include "settings/SettingsRecord.h"
#include "settings/settingsFile.h"
#include "settings/windowPlacement.h"
#include "status/StatusStrip.h"
#include "status/TextAndStripLayout.h"
#include "view/fomView.h"

#include <QAction>
#include <QCloseEvent>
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

void invertCheck(QAction* action)
{
    action->setChecked(!action->isChecked());
}

} // namespace

fomMain::fomMain(Platform& platform, SettingsRecord& settings, QWidget* parent)
    : QMainWindow(parent)
    , m_platform(platform)
    , m_settings(settings)
{
    setObjectName(QStringLiteral("fomMain"));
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
    m_text = txtKanji[0]->document();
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

    picStatus = new StatusStrip(client);
    picStatus->setCaptionFont(plainFont::of(StatusFontName, StatusFontPoints));

    // The text box shown takes the client area above the strip.
    m_clientLayout = new TextAndStripLayout(client, picStatus);
    for (KanjiTextBox* box : txtKanji)
        m_clientLayout->addWidget(box);
    m_clientLayout->addWidget(picStatus);

    m_view = new fomView(m_platform, m_settings, this);
    m_documents = new DocumentController(m_platform, m_settings, *m_text, this);
    m_frameKeeper = new FrameKeeper(this);
    m_check = new CheckController(
        m_platform, this, [this] { return visibleTextBox(); }, [this] { UpdateStatus(); });
    m_list = new ListController(
        m_platform, m_settings, this, {txtKanji[0], txtKanji[1]},
        [this] { return visibleTextBox(); }, [this] { UpdateStatus(); }, *m_documents, *m_check);
}

void fomMain::connectHandlers()
{
    for (int i = 0; i < 2; ++i) {
        KanjiTextBox* box = txtKanji[i];
        connect(box, &QPlainTextEdit::textChanged, this, &fomMain::txtKanji_Change);
        for (const auto signal :
             {&KanjiTextBox::clicked, &KanjiTextBox::doubleClicked, &KanjiTextBox::keyUp})
            connect(box, signal, this, &fomMain::UpdateStatus);
        connect(box, &KanjiTextBox::keyDown, this,
                [this, i](int key, Qt::KeyboardModifiers modifiers) {
                    txtKanji_KeyDown(i, key, modifiers);
                });
        connect(box, &KanjiTextBox::filesDropped, this, &fomMain::txtKanji_OLEDragDrop);
        connect(box, &KanjiTextBox::inputMethodWanted, this,
                [this, box] { m_platform.inputMethodSwitch().switchOn(box); });
    }
    connect(picStatus, &StatusStrip::codeEntryRequested, this, &fomMain::lblStatus_DblClick);
    connect(picStatus, &StatusStrip::popupRequested, this,
            [this](StatusField, const QPoint& position) { lblStatus_Popup(position); });
    // The character's details are worked out only when a tooltip asks.
    const auto toolTip = [this] { return characterToolTip(); };
    picStatus->setDetailsToolTip(toolTip);
    m_view->setSurfaceToolTip(toolTip);

    // The title follows the document: its name, its encoding, its changes.
    connect(m_documents, &DocumentController::documentChanged, this, &fomMain::showDocumentTitle);
    connect(m_documents, &DocumentController::textReplaced, this, &fomMain::showLoadedText);
    connect(m_text, &QTextDocument::modificationChanged, this, &QWidget::setWindowModified);
    for (const auto& [action, encoding] : m_encodingMenu.reopen) {
        connect(action, &QAction::triggered, m_documents,
                [this, encoding = encoding] { m_documents->reopen(encoding); });
    }
    for (const auto& [action, encoding] : m_encodingMenu.save) {
        connect(action, &QAction::triggered, m_documents,
                [this, encoding = encoding] { m_documents->chooseEncoding(encoding); });
    }

    const MainMenu& m = m_menu;
    connect(m.mnuFileNew, &QAction::triggered, this, &fomMain::mnuFileNew_Click);
    connect(m.mnuFileOpen, &QAction::triggered, this, &fomMain::mnuFileOpen_Click);
    connect(m.mnuFileSave, &QAction::triggered, this, &fomMain::mnuFileSave_Click);
    connect(m.mnuFileSaveas, &QAction::triggered, this, &fomMain::mnuFileSaveas_Click);
    connect(m.mnuFileExit, &QAction::triggered, this, &fomMain::mnuFileExit_Click);
    connect(m.mnuEditUndo, &QAction::triggered, this, [this] { visibleTextBox()->undo(); });
    connect(m.mnuEditRedo, &QAction::triggered, this, [this] { visibleTextBox()->redo(); });
    // The text's document goes with the shown box, and the entries with it.
    connect(m_text, &QTextDocument::undoAvailable, m.mnuEditUndo, &QAction::setEnabled);
    connect(m_text, &QTextDocument::redoAvailable, m.mnuEditRedo, &QAction::setEnabled);
    m.mnuEditUndo->setEnabled(m_text->isUndoAvailable());
    m.mnuEditRedo->setEnabled(m_text->isRedoAvailable());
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
    m_check->connectMenu(m.tool);
    m_list->connectMenu(m.tool);
}

// ---------------------------------------------------------------------------
// Start-up and shutdown

void fomMain::Form_Load()
{
    m_menu.mnuPopup->menuAction()->setVisible(false);

    settingsFile::LoadSettings(m_settings, m_platform.settingsFolder());

    placeWindow();
    picStatus->measureGap();
    EnablePresetMenus();

    TextIndex = 0;
    SwitchTextBox(m_settings.AutoReturn ? 0 : 1);

    m_menu.mnuEditIme->setChecked(m_settings.ImeFlg);
    visibleTextBox()->setImeMode(m_menu.mnuEditIme->isChecked() ? 1 : 0);
    m_menu.mnuEditEsc->setChecked(m_settings.EscFlg);
    m_menu.mnuEditAutoReturn->setChecked(m_settings.AutoReturn);

    // The view switches only show their labels here: the strip is laid out
    // once, below, when the fonts have been applied.
    m_starting = true;
    if (m_settings.ViewCodeFlg)
        mnuViewCode_Click();
    if (m_settings.ViewFontFlg)
        mnuViewFont_Click();
    if (m_settings.ViewBigFlg)
        mnuViewBig_Click();
    m_starting = false;
    m_check->start(m_settings.CheckFlg, m_settings.CheckTarget);

    refreshWindow(Fonts::Changed);

    m_documents->openAtStart(m_platform.argumentString());
}

void fomMain::placeWindow()
{
    const QSize designed =
        twips::Scale(m_platform.pixelsPerInch()).size(DesignedWidthTwips, DesignedHeightTwips);
    const windowPlacement::Placement placement =
        windowPlacement::StartPlacement(m_settings, m_platform.screens(), designed);

    m_frameKeeper->aim(placement.outer);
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

void fomMain::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // The icon goes to the window manager once the window is on the
    // screen: decoding its pictures would only delay the window itself.
    if (!m_iconSet) {
        m_iconSet = true;
        QTimer::singleShot(0, this, [this] { setWindowIcon(appIcon()); });
    }
}

void fomMain::closeEvent(QCloseEvent* event)
{
    // Unsaved changes are asked about first; キャンセル keeps the window
    // open and runs nothing of shutdown.
    if (!m_documents->confirmDiscard()) {
        event->ignore();
        return;
    }
    Form_QueryUnload();
    event->accept();
}

void fomMain::Form_QueryUnload()
{
    windowPlacement::Placement placement;
    placement.outer = m_frameKeeper->outerNormalGeometry();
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
    m_settings.CheckFlg = m_check->isOn();
    m_settings.CheckTarget = m_check->targetIdentifier();
    m_list->storeSettings();

    // From here on nothing may stop the window from closing: a magnifier
    // that cannot close or a settings file that cannot be written loses
    // this run's settings, nothing more.
    m_view->closeForShutdown();
    settingsFile::SaveSettings(m_settings, m_platform.settingsFolder());
}

// ---------------------------------------------------------------------------
// The status strip

QString fomMain::CaretChar() const
{
    return caretCharacter::CharacterAtCursor(visibleTextBox()->textCursor());
}

void fomMain::UpdateStatus()
{
    const QString character = CaretChar();
    picStatus->describe(character, picChar->font(), m_textFontName);
    m_view->View(character);
}

void fomMain::InsertText(const QString& text)
{
    KanjiTextBox* box = visibleTextBox();
    QTextCursor cursor = box->textCursor();
    cursor.insertText(text);
    box->setTextCursor(cursor);
    box->showCaretLine();
}

QString fomMain::characterToolTip() const
{
    // Far enough to reach the marks that can follow or precede a character.
    constexpr int MarkReach = 16;
    const characterDetails::CharacterInText around =
        caretCharacter::CharacterAroundCursor(visibleTextBox()->textCursor(), MarkReach);
    if (around.character.isEmpty())
        return {};
    characterDetails::Details details = characterDetails::Describe(around);
    const QTextCursor cursor = visibleTextBox()->textCursor();
    const int position = cursor.hasSelection()
                             ? cursor.selectionStart()
                             : cursor.position() - static_cast<int>(around.character.size());
    details.fileBytes =
        documentBytes::toolTipLine(m_documents->model(), *m_text, position, around.character);
    details.check = m_check->toolTipLine(around);
    const QString drawnBy =
        drawingFont::FallbackFamilies(around.character, picChar->font(), m_settings.FontName);
    return characterDetails::ToolTipLines(details, drawnBy).join(QLatin1Char('\n'));
}

void fomMain::txtKanji_Change()
{
    UpdateStatus();
}

void fomMain::lblStatus_Popup(const QPoint& globalPosition)
{
    m_menu.mnuPopup->popup(globalPosition);
}

// Code entry: the user types a code of the label's kind, offered the code
// on display, and the character it stands for replaces the selection.
void fomMain::lblStatus_DblClick(StatusField field)
{
    const int kind = statusCaptions::IndexOf(field);
    const QString offered = codeEntry::CodeEntryDefault(picStatus->caption(field), kind);
    const QString typed = m_platform.inputBox(
        this, codeEntry::CodeEntryPrompt(kind), codeEntry::CodeEntryTitle(), offered,
        [kind](const QString& text) { return codeEntry::PreviewText(text, kind); });
    if (typed.isEmpty())
        return;
    InsertText(codeEntry::ParseCode(typed, kind));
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
    shown->showCaretLine();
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
    const QFont font = plainFont::of(m_settings.FontName, m_settings.FontSize);
    // The strip names the face as the system does in Japanese.
    m_textFontName = fontNames::JapaneseName(m_settings.FontName);
    for (KanjiTextBox* box : txtKanji)
        box->setFont(font);
    picChar->setFont(txtKanji[0]->font());
    m_view->FontSet(m_settings.FontName);
}

void fomMain::ApplyStatusFont()
{
    picStatus->setCaptionFont(plainFont::of(StatusFontName, m_settings.StFontSize));
    LayoutStatus();
}

// ---------------------------------------------------------------------------
// Layout

void fomMain::LayoutStatus()
{
    picStatus->fitToTextFont(picChar->font(), m_textFontName);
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
    picStatus->showFields(m_menu.mnuViewCode->isChecked(), m_menu.mnuViewFont->isChecked());
    if (!m_starting)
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
    const QString selected =
        caretCharacter::PlainLines(visibleTextBox()->textCursor().selectedText());
    return clipboardCopy::copyText(m_platform, this, selected, failureMessage);
}

void fomMain::mnuEditCopy_Click()
{
    copySelectionToClipboard(clipboardCopy::copyFailed());
}

void fomMain::mnuEditCut_Click()
{
    if (copySelectionToClipboard(QStringLiteral("クリップボードへの切り取りに失敗しました。")))
        visibleTextBox()->textCursor().removeSelectedText();
}

void fomMain::mnuEditPeast_Click()
{
    const std::optional<QString> text = m_platform.clipboardText();
    if (text) {
        visibleTextBox()->insertPlainText(*text);
        visibleTextBox()->showCaretLine();
    }
}

void fomMain::mnuEditAllsel_Click()
{
    visibleTextBox()->selectAll();
}

void fomMain::mnuPopupCopy_Click()
{
    const QString text = picStatus->popupText();
    if (text.isEmpty())
        return;
    QString error;
    if (m_platform.clearClipboard(&error))
        m_platform.setClipboardText(text, &error);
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
    // The document goes to the other box with its modified state.
    SwitchTextBox(m_menu.mnuEditAutoReturn->isChecked() ? 0 : 1);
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
    visibleTextBox()->showCaretLine();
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

void fomMain::txtKanji_KeyDown(int index, int key, Qt::KeyboardModifiers modifiers)
{
    const KeyCommand command =
        ClassifyKey(key, modifiers, m_menu.mnuEditEsc->isChecked(), m_settings.ShortCutFlg);
    switch (command.kind) {
    case KeyCommand::Kind::CloseWindow:
        txtKanji[index]->consumeKey();
        mnuFileExit_Click();
        return;
    case KeyCommand::Kind::ApplyPreset:
        // A key that ran a command does nothing else: Ctrl with a keypad
        // digit types no digit.
        txtKanji[index]->consumeKey();
        mnuViewShortCut_Click(command.presetIndex);
        break;
    case KeyCommand::Kind::None:
        break;
    }
    UpdateStatus();
}

// ---------------------------------------------------------------------------
// Text documents

void fomMain::showDocumentTitle()
{
    // "[*]" is where Qt shows the "*" of unsaved changes.
    setWindowTitle(m_documents->title() + QStringLiteral("[*]"));
    setWindowModified(m_documents->isModified());
    m_encodingMenu.show(m_documents->bytesEncoding(), m_documents->encoding(),
                        !m_documents->path().isEmpty());
}

// A text just loaded (or emptied) is shown from its start.
void fomMain::showLoadedText()
{
    KanjiTextBox* box = visibleTextBox();
    box->moveCursor(QTextCursor::Start);
    box->showCaretLine();
}

void fomMain::mnuFileNew_Click()
{
    m_documents->newDocument();
}

void fomMain::mnuFileOpen_Click()
{
    m_documents->open();
}

void fomMain::txtKanji_OLEDragDrop(const QStringList& paths)
{
    m_documents->openDropped(paths);
}

void fomMain::mnuFileSave_Click()
{
    m_documents->save();
}

void fomMain::mnuFileSaveas_Click()
{
    m_documents->saveAs();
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
