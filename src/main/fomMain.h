#pragma once

#include "editor/Editor.h"
#include "inspector/statusCaptions.h"
#include "main/encodingMenu.h"
#include "main/mainMenu.h"

#include <QMainWindow>

class CheckController;
class DocumentController;
class FontController;
class FrameKeeper;
class KanjiTextBox;
class ListController;
class Platform;
class StatusStrip;
class TextAndStripLayout;
struct SettingsRecord;
class fomView;

// The main window: a plain text editor whose status strip describes the
// character before the caret. The window wires its parts together: the
// editor (the text boxes and the text), the status strip, the menus, the
// File menu's DocumentController, the FontController, the character check,
// the character table and the magnifier. The rules they follow live in
// small plain functions beside them.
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

    // The window's parts, for those who inspect them.
    int textIndex() const { return m_editor->shownIndex(); }
    KanjiTextBox* visibleTextBox() const { return m_editor->shownBox(); }
    Editor& editor() const { return *m_editor; }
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
    void connectMenus();

    void Form_Load();
    void Form_QueryUnload();
    void placeWindow();

    // The fonts, the status labels and the layout of the client area.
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
    void mnuPopupCopy_Click();

    // The switches of the check-mark entries, run as their marks change.
    void mnuEditIme_Click(bool on);
    void mnuEditAutoReturn_Click(bool on);
    void mnuViewCode_Click(bool on);
    void mnuViewFont_Click(bool on);
    void mnuViewBig_Click(bool on);
    void setStripLabelsVisible();

    void showDocumentTitle();

    // Help menu.
    void mnuHelpHelp_Click();
    void mnuHelpVersion_Click();

    Platform& m_platform;
    SettingsRecord& m_settings;

    MainMenu m_menu;
    EncodingMenu m_encodingMenu;
    Editor* m_editor = nullptr;
    StatusStrip* picStatus = nullptr;
    TextAndStripLayout* m_clientLayout = nullptr;
    fomView* m_view = nullptr;
    DocumentController* m_documents = nullptr;
    FontController* m_fonts = nullptr;
    FrameKeeper* m_frameKeeper = nullptr;
    // The character check (the ツール menu).
    CheckController* m_check = nullptr;
    // The character table (文字一覧 in the ツール menu).
    ListController* m_list = nullptr;

    // While start-up runs the switches of the check marks: the strip is
    // laid out once afterwards, with the fonts applied.
    bool m_starting = false;
    // The icon is handed over once the window has first been shown.
    bool m_iconSet = false;
};
