#pragma once

#include "inspector/statusCaptions.h"
#include "main/encodingMenu.h"
#include "main/mainMenu.h"

#include <QMainWindow>

#include <array>
#include <cstdint>

class CheckController;
class DocumentController;
class FrameKeeper;
class KanjiTextBox;
class ListController;
class Platform;
class QTextDocument;
class StatusStrip;
class TextAndStripLayout;
struct SettingsRecord;
class fomFontSet;
class fomView;

// The main window: a plain text editor whose status strip describes the
// character before the caret. The window wires its controls, menus and
// helpers together; the rules it follows live in small plain functions
// beside it (status captions, label flow, zoom sizes, key commands, window
// placement), the File menu's work in its DocumentController, the strip in
// its StatusStrip.
class fomMain : public QMainWindow {
    Q_OBJECT

public:
    using StatusField = statusCaptions::StatusField;

    // A window whose dialogs, clipboard, screens and program folder come
    // from the platform given (tests script one). The settings record is
    // the program's own: the window fills it from the settings file as it
    // starts and writes it back as it closes.
    fomMain(Platform& platform, SettingsRecord& settings, QWidget* parent = nullptr);
    ~fomMain() override;

    // The status strip, described afresh for the character before the caret.
    void UpdateStatus();
    // Replaces the selection of the visible text box, as code entry does.
    void InsertText(const QString& text);
    // What the tooltip of the character label tells about the character:
    // its details and the font that really drew it. Computed only when asked.
    QString characterToolTip() const;

    // Shows the text box given (0 wraps words, 1 does not) with the text,
    // caret and input mode of the one shown before.
    void SwitchTextBox(int index);

    // State the window keeps, for those who inspect it.
    int textIndex() const { return TextIndex; }
    KanjiTextBox* visibleTextBox() const;
    StatusStrip& statusStrip() const { return *picStatus; }
    DocumentController& documents() const { return *m_documents; }
    fomView& magnifier() const { return *m_view; }
    CheckController& check() const { return *m_check; }
    ListController& list() const { return *m_list; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    void connectHandlers();

    void Form_Load();
    void Form_QueryUnload();
    void placeWindow();

    QString CaretChar() const;

    // The fonts, the status labels and the layout of the client area.
    void ApplyPreset(int index, int& result);
    void EnablePresetMenus();
    void ApplyTextFont();
    void ApplyStatusFont();
    void LayoutStatus();
    enum class Fonts { Changed, Unchanged };
    void refreshWindow(Fonts fonts);

    // Text box events; a click, a double click and a released key only
    // refresh the strip.
    void txtKanji_Change();
    void txtKanji_KeyDown(int index, int key, Qt::KeyboardModifiers modifiers);

    // Status label events: code entry and the popup menu of a caption.
    void lblStatus_DblClick(StatusField field);
    void lblStatus_Popup(const QPoint& globalPosition);

    // Edit menu.
    void mnuEditCut_Click();
    void mnuEditCopy_Click();
    void mnuEditPeast_Click();
    void mnuEditAllsel_Click();
    void mnuEditIme_Click();
    void mnuEditEsc_Click();
    void mnuEditAutoReturn_Click();
    void mnuEditFont_Click();
    void mnuPopupCopy_Click();

    // View menu.
    void mnuViewZoomUp_Click();
    void mnuViewZoomDown_Click();
    void mnuViewCode_Click();
    void mnuViewFont_Click();
    void mnuViewBig_Click();
    void mnuViewShortCut_Click(int index);

    // File menu: each entry hands its work to the document controller.
    void mnuFileNew_Click();
    void mnuFileOpen_Click();
    void mnuFileSave_Click();
    void mnuFileSaveas_Click();
    void mnuFileExit_Click();
    void txtKanji_OLEDragDrop(const QStringList& paths);
    void showDocumentTitle();
    void showLoadedText();

    // Help menu.
    void mnuHelpHelp_Click();
    void mnuHelpVersion_Click();

    void applyZoom(std::int16_t size);
    void keepCaretInSight();
    void setStripLabelsVisible();
    bool copySelectionToClipboard(const QString& failureMessage);

    Platform& m_platform;
    SettingsRecord& m_settings;

    MainMenu m_menu;
    EncodingMenu m_encodingMenu;
    std::array<KanjiTextBox*, 2> txtKanji{};
    // The document the user edits; it moves between the two boxes.
    QTextDocument* m_text = nullptr;
    QWidget* picChar = nullptr;
    StatusStrip* picStatus = nullptr;
    TextAndStripLayout* m_clientLayout = nullptr;
    fomView* m_view = nullptr;
    DocumentController* m_documents = nullptr;
    FrameKeeper* m_frameKeeper = nullptr;
    // Created at its first use; it keeps the list of screen fonts for the run.
    fomFontSet* m_fontSet = nullptr;
    // The character check (the ツール menu).
    CheckController* m_check = nullptr;
    // The character table (文字一覧 in the ツール menu).
    ListController* m_list = nullptr;

    // The text font's face as the strip names it.
    QString m_textFontName;

    // Form-level values.
    int TextIndex = 0;

    // While start-up runs the view switches: the strip is laid out once
    // afterwards, with the fonts applied.
    bool m_starting = false;
    // The icon is handed over once the window has first been shown.
    bool m_iconSet = false;
};
