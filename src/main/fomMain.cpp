#include "main/fomMain.h"

#include "check/CheckController.h"
#include "editor/Editor.h"
#include "editor/KanjiTextBox.h"
#include "fontset/FontController.h"
#include "help/fomVersion.h"
#include "help/modShellEx.h"
#include "inspector/codeEntry.h"
#include "list/ListController.h"
#include "main/DocumentController.h"
#include "main/characterToolTip.h"
#include "platform/FrameKeeper.h"
#include "platform/InputMethodSwitch.h"
#include "platform/Platform.h"
#include "platform/appIcon.h"
#include "platform/twipsScale.h"
#include "rules/keyCommands.h"
#include "settings/SettingsRecord.h"
#include "settings/frameSetting.h"
#include "settings/settingsFile.h"
#include "status/StatusStrip.h"
#include "status/TextAndStripLayout.h"
#include "view/fomView.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenu>
#include <QTextDocument>
#include <QTimer>

namespace {

// The window's designed outer size, in twips.
constexpr double DesignedWidthTwips = 8370;
constexpr double DesignedHeightTwips = 2835;

// The status labels' design size, before the settings' size is applied.
constexpr int StatusFontPoints = 9;

} // namespace

fomMain::fomMain(Platform& platform, SettingsRecord& settings, QWidget* parent)
    : QMainWindow(parent)
    , m_platform(platform)
    , m_settings(settings)
{
    setObjectName(QStringLiteral("fomMain"));
    buildControls();
    connectHandlers();
    connectMenus();
    Form_Load();
}

fomMain::~fomMain() = default;

// ---------------------------------------------------------------------------
// Window design and wiring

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

    m_editor = new Editor(m_platform, client);
    picStatus = new StatusStrip(client);
    picStatus->setCaptionFont(FontController::statusFontAt(StatusFontPoints));

    // The text box shown takes the client area above the strip.
    m_clientLayout = new TextAndStripLayout(client, picStatus);
    for (int i = 0; i < Editor::BoxCount; ++i)
        m_clientLayout->addWidget(m_editor->box(i));
    m_clientLayout->addWidget(picStatus);

    m_view = new fomView(m_platform, m_settings, this);
    m_documents = new DocumentController(m_platform, m_settings, *m_editor, this);
    m_fonts = new FontController(m_platform, m_settings, *m_editor, m_menu.mnuViewShortCut, this);
    m_frameKeeper = new FrameKeeper(this);
    m_check = new CheckController(m_platform, *m_editor, this);
    m_list = new ListController(m_platform, m_settings, *m_editor, this);
}

void fomMain::connectHandlers()
{
    for (int i = 0; i < Editor::BoxCount; ++i) {
        KanjiTextBox* box = m_editor->box(i);
        connect(box, &QPlainTextEdit::textChanged, this, &fomMain::txtKanji_Change);
        for (const auto signal :
             {&KanjiTextBox::clicked, &KanjiTextBox::doubleClicked, &KanjiTextBox::keyUp})
            connect(box, signal, this, &fomMain::UpdateStatus);
        connect(box, &KanjiTextBox::keyDown, this,
                [this, i](int key, Qt::KeyboardModifiers modifiers) {
                    txtKanji_KeyDown(i, key, modifiers);
                });
        // txtKanji_OLEDragDrop: the first of the dropped files is opened.
        connect(box, &KanjiTextBox::filesDropped, m_documents, &DocumentController::openDropped);
        connect(box, &KanjiTextBox::inputMethodWanted, this,
                [this, box] { m_platform.inputMethodSwitch().switchOn(box); });
    }
    // A jump of the check or the table: the strip describes where it landed.
    connect(m_editor, &Editor::caretPlaced, this, &fomMain::UpdateStatus);

    connect(picStatus, &StatusStrip::codeEntryRequested, this, &fomMain::lblStatus_DblClick);
    connect(picStatus, &StatusStrip::popupRequested, this,
            [this](StatusField, const QPoint& position) { lblStatus_Popup(position); });
    // The character's details are worked out only when a tooltip asks.
    const auto toolTip = [this] { return characterToolTip(); };
    picStatus->setDetailsToolTip(toolTip);
    m_view->setSurfaceToolTip(toolTip);
    connect(m_view, &fomView::userClosed, this, [this] { m_menu.mnuViewBig->setChecked(false); });

    // The title, the encoding menu and the table follow the document.
    connect(m_documents, &DocumentController::documentChanged, this, &fomMain::showDocumentTitle);
    connect(m_documents, &DocumentController::documentChanged, m_list,
            &ListController::textChanged);
    connect(&m_editor->text(), &QTextDocument::modificationChanged, this,
            &QWidget::setWindowModified);
    connect(m_fonts, &FontController::fontsChanged, this,
            [this] { refreshWindow(Fonts::Changed); });
    // The table marks the characters the check's target flags.
    connect(m_check, &CheckController::targetChanged, m_list, &ListController::setTarget);
}

void fomMain::connectMenus()
{
    const MainMenu& m = m_menu;
    for (const auto& [action, encoding] : m_encodingMenu.reopen) {
        connect(action, &QAction::triggered, m_documents,
                [this, encoding = encoding] { m_documents->reopen(encoding); });
    }
    for (const auto& [action, encoding] : m_encodingMenu.save) {
        connect(action, &QAction::triggered, m_documents,
                [this, encoding = encoding] { m_documents->chooseEncoding(encoding); });
    }
    // mnuFileNew_Click ... mnuFileSaveas_Click: the document controller's work.
    connect(m.mnuFileNew, &QAction::triggered, m_documents, &DocumentController::newDocument);
    connect(m.mnuFileOpen, &QAction::triggered, m_documents, &DocumentController::open);
    connect(m.mnuFileSave, &QAction::triggered, m_documents, &DocumentController::save);
    connect(m.mnuFileSaveas, &QAction::triggered, m_documents, &DocumentController::saveAs);
    connect(m.mnuFileExit, &QAction::triggered, this, &QWidget::close);

    // mnuEditUndo_Click ... mnuEditAllsel_Click: the editor's work.
    connect(m.mnuEditUndo, &QAction::triggered, m_editor, &Editor::undo);
    connect(m.mnuEditRedo, &QAction::triggered, m_editor, &Editor::redo);
    connect(&m_editor->text(), &QTextDocument::undoAvailable, m.mnuEditUndo, &QAction::setEnabled);
    connect(&m_editor->text(), &QTextDocument::redoAvailable, m.mnuEditRedo, &QAction::setEnabled);
    m.mnuEditUndo->setEnabled(m_editor->text().isUndoAvailable());
    m.mnuEditRedo->setEnabled(m_editor->text().isRedoAvailable());
    connect(m.mnuEditCut, &QAction::triggered, m_editor, &Editor::cut);
    connect(m.mnuEditCopy, &QAction::triggered, m_editor, &Editor::copy);
    connect(m.mnuEditPeast, &QAction::triggered, m_editor, &Editor::paste);
    connect(m.mnuEditAllsel, &QAction::triggered, m_editor, &Editor::selectAll);
    connect(m.mnuEditIme, &QAction::toggled, this, &fomMain::mnuEditIme_Click);
    connect(m.mnuEditAutoReturn, &QAction::toggled, this, &fomMain::mnuEditAutoReturn_Click);
    connect(m.mnuEditFont, &QAction::triggered, m_fonts, &FontController::mnuEditFont_Click);
    connect(m.mnuPopupCopy, &QAction::triggered, this, &fomMain::mnuPopupCopy_Click);

    connect(m.mnuViewZoomUp, &QAction::triggered, m_fonts, &FontController::mnuViewZoomUp_Click);
    connect(m.mnuViewZoomDown, &QAction::triggered, m_fonts,
            &FontController::mnuViewZoomDown_Click);
    connect(m.mnuViewCode, &QAction::toggled, this, &fomMain::mnuViewCode_Click);
    connect(m.mnuViewFont, &QAction::toggled, this, &fomMain::mnuViewFont_Click);
    connect(m.mnuViewBig, &QAction::toggled, this, &fomMain::mnuViewBig_Click);
    for (int i = 0; i < PresetKeys; ++i) {
        connect(m.mnuViewShortCut[i], &QAction::triggered, m_fonts,
                [this, i] { m_fonts->mnuViewShortCut_Click(i); });
    }

    m_check->connectMenu(m.check);
    m_list->addMenuEntry(m.mnuTool, m.check.legendSeparator);

    connect(m.mnuHelpHelp, &QAction::triggered, this, &fomMain::mnuHelpHelp_Click);
    connect(m.mnuHelpVersion, &QAction::triggered, this, &fomMain::mnuHelpVersion_Click);
}

// ---------------------------------------------------------------------------
// Start-up and shutdown

void fomMain::Form_Load()
{
    m_menu.mnuPopup->menuAction()->setVisible(false);

    settingsFile::LoadSettings(m_settings, m_platform.settingsFolder());

    placeWindow();
    picStatus->measureGap();
    m_fonts->EnablePresetMenus();

    SwitchTextBox(m_settings.AutoReturn ? 0 : 1);
    // The check marks run their switches as they are set; the view
    // switches only show their labels here: the strip is laid out once,
    // below, when the fonts have been applied.
    m_starting = true;
    LoadCheckMarks(m_menu, m_settings);
    m_starting = false;
    m_check->start(m_settings.CheckFlg, m_settings.CheckTarget);

    refreshWindow(Fonts::Changed);

    m_documents->openAtStart(m_platform.argumentString());
}

void fomMain::placeWindow()
{
    const QSize designed =
        twips::Scale(m_platform.pixelsPerInch()).size(DesignedWidthTwips, DesignedHeightTwips);
    const QList<ScreenArea> screens = m_platform.screens();
    const QRect centred = frameSetting::centredOn(
        screens.isEmpty() ? QRect() : screens.constFirst().geometry, designed);
    m_frameKeeper->aim(
        frameSetting::opening(m_settings, frameSetting::MainWindow, screens, centred));
    switch (frameSetting::openingState(m_settings)) {
    case frameSetting::State::Minimized:
        setWindowState(Qt::WindowMinimized);
        break;
    case frameSetting::State::Maximized:
        setWindowState(Qt::WindowMaximized);
        break;
    case frameSetting::State::Normal:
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
    frameSetting::keep(m_frameKeeper->outerNormalGeometry(), frameSetting::MainWindow, m_settings);
    frameSetting::keepState(isMinimized()   ? frameSetting::State::Minimized
                            : isMaximized() ? frameSetting::State::Maximized
                                            : frameSetting::State::Normal,
                            m_settings);

    StoreCheckMarks(m_menu, m_settings);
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

void fomMain::UpdateStatus()
{
    const QString character = m_editor->caretCharacter();
    picStatus->describe(character, m_editor->textFont(), m_fonts->textFontName());
    m_view->View(character);
}

void fomMain::InsertText(const QString& text)
{
    m_editor->InsertText(text);
}

QString fomMain::characterToolTip() const
{
    return ::characterToolTip(*m_editor, *m_check, m_settings.FontName);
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

void fomMain::mnuPopupCopy_Click()
{
    const QString text = picStatus->popupText();
    if (text.isEmpty())
        return;
    QString error;
    if (m_platform.clearClipboard(&error))
        m_platform.setClipboardText(text, &error);
}

// ---------------------------------------------------------------------------
// Text boxes, fonts and layout

void fomMain::SwitchTextBox(int index)
{
    m_editor->SwitchTextBox(index);
}

void fomMain::ApplyStatusFont()
{
    picStatus->setCaptionFont(m_fonts->statusFont());
    LayoutStatus();
}

void fomMain::LayoutStatus()
{
    picStatus->fitToTextFont(m_editor->textFont(), m_fonts->textFontName());
}

// After a change of fonts, of the text box shown or of the labels shown,
// in the order the strip needs: the fonts (only when they changed) and the
// labels' sizes, then the labels' flow and the text box above the strip,
// then the captions. The caret stays in sight of the text laid out afresh.
void fomMain::refreshWindow(Fonts fonts)
{
    if (fonts == Fonts::Changed) {
        m_fonts->ApplyTextFont();
        m_view->FontSet(m_settings.FontName);
        ApplyStatusFont(); // sizes the labels for the new fonts
    } else {
        LayoutStatus();
    }
    m_clientLayout->reflow();
    UpdateStatus();
    m_editor->showCaretLine();
}

void fomMain::setStripLabelsVisible()
{
    picStatus->showFields(m_menu.mnuViewCode->isChecked(), m_menu.mnuViewFont->isChecked());
    if (!m_starting)
        refreshWindow(Fonts::Unchanged);
}

void fomMain::mnuViewCode_Click(bool)
{
    setStripLabelsVisible();
}

void fomMain::mnuViewFont_Click(bool)
{
    setStripLabelsVisible();
}

void fomMain::mnuViewBig_Click(bool on)
{
    m_view->ViewWindow(on);
    UpdateStatus();
}

void fomMain::mnuEditIme_Click(bool on)
{
    visibleTextBox()->setImeMode(on ? 1 : 0);
}

void fomMain::mnuEditAutoReturn_Click(bool on)
{
    // The document goes to the other box with its modified state.
    SwitchTextBox(on ? 0 : 1);
    if (!m_starting)
        refreshWindow(Fonts::Unchanged);
}

void fomMain::txtKanji_KeyDown(int index, int key, Qt::KeyboardModifiers modifiers)
{
    const KeyCommand command =
        ClassifyKey(key, modifiers, m_menu.mnuEditEsc->isChecked(), m_settings.ShortCutFlg);
    switch (command.kind) {
    case KeyCommand::Kind::CloseWindow:
        m_editor->box(index)->consumeKey();
        close();
        return;
    case KeyCommand::Kind::ApplyPreset:
        // A key that ran a command does nothing else: Ctrl with a keypad
        // digit types no digit.
        m_editor->box(index)->consumeKey();
        m_fonts->mnuViewShortCut_Click(command.presetIndex);
        break;
    case KeyCommand::Kind::None:
        break;
    }
    UpdateStatus();
}

// ---------------------------------------------------------------------------
// The document and help

void fomMain::showDocumentTitle()
{
    // "[*]" is where Qt shows the "*" of unsaved changes.
    setWindowTitle(m_documents->title() + QStringLiteral("[*]"));
    setWindowModified(m_documents->isModified());
    m_encodingMenu.show(m_documents->bytesEncoding(), m_documents->encoding(),
                        !m_documents->path().isEmpty());
}

void fomMain::mnuHelpHelp_Click()
{
    modShellEx::OpenReadme(m_platform, this, visibleTextBox()->font());
}

void fomMain::mnuHelpVersion_Click()
{
    fomVersion dialog(this);
    dialog.exec();
}
