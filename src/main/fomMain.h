#pragma once

#include "document/DocumentModel.h"
#include "main/encodingMenu.h"
#include "main/mainMenu.h"
#include "main/windowPlacement.h"

#include <QMainWindow>

#include <array>
#include <memory>
#include <optional>

class KanjiTextBox;
class LazyToolTip;
class clsComDlg;
class Platform;
class QFrame;
class QTimer;
class StatusFlowLayout;
class StatusLabel;
class TextAndStripLayout;
struct SettingsRecord;
class fomFontSet;
class fomView;

// The main window: a plain text editor whose status strip describes the
// character before the caret. The rules it follows live in small plain
// functions beside it (status captions, label flow, zoom sizes, key
// commands, window placement); the members here are the glue between those
// rules and the controls.
class fomMain : public QMainWindow {
    Q_OBJECT

public:
    // A window on the real desktop. The settings record is the program's
    // own: the window fills it from the settings file as it starts and
    // writes it back as it closes.
    explicit fomMain(SettingsRecord& settings, QWidget* parent = nullptr);
    // A window whose dialogs, clipboard and program folder come from the
    // platform given (tests script one).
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
    QString documentPath() const { return DocumentPath; }
    KanjiTextBox* visibleTextBox() const;
    int pixelDigits() const { return PixelDigits; }
    int popupLabelIndex() const { return PopupLabelIndex; }
    double statusGap() const { return StatusGap; }
    fomView& magnifier() const { return *m_view; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    fomMain(std::unique_ptr<Platform> ownedPlatform, Platform* platform, SettingsRecord& settings,
            QWidget* parent);

    void buildControls();
    void connectHandlers();

    void Form_Load();
    void Form_QueryUnload();
    double MeasureBorder(QFrame* box);
    void placeWindow();
    void fitToFrame();
    void watchFrame();
    QRect outerNormalGeometry() const;

    QString CaretChar() const;

    // The fonts, the status labels and the layout of the client area.
    void ApplyPreset(int index, int& result);
    void EnablePresetMenus();
    void ApplyTextFont();
    void ApplyStatusFont();
    void LayoutStatus();
    enum class Fonts { Changed, Unchanged };
    void refreshWindow(Fonts fonts);

    // Text documents. LoadTextFile reads in the encoding given, or the one
    // the file's bytes show; SaveTextFile is true when the file was written.
    std::optional<QString> LoadTextFile(const QString& path,
                                        std::optional<textEncoding::Encoding> encoding = {});
    bool SaveTextFile(const QString& path, const QString& text, bool overwriteAllowed);

    // Text box events; a click, a double click and a released key only
    // refresh the strip.
    void txtKanji_Change(int index);
    void txtKanji_KeyDown(int index, int key, Qt::KeyboardModifiers modifiers);

    // Status label events.
    void lblStatus_MouseUp(int index, Qt::MouseButton button, const QPoint& globalPosition);
    void lblStatus_DblClick(int index);

    // Edit menu.
    void enableUndoEntries();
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

    // File menu and dropped files.
    void mnuFileNew_Click();
    void mnuFileOpen_Click();
    void mnuFileSave_Click();
    void mnuFileSaveas_Click();
    void mnuFileExit_Click();
    void OpenTextFile();
    void txtKanji_OLEDragDrop(int index, const QStringList& paths);
    void openDocument(const QString& path, std::optional<textEncoding::Encoding> encoding = {});
    void reopenDocument(textEncoding::Encoding encoding);
    void chooseSaveEncoding(textEncoding::Encoding encoding);
    bool saveDocument();
    bool saveDocumentAs();
    bool askSaveQuestion(const DocumentModel::SaveQuestion& question);
    // Before the document's text is dropped: true to go on (nothing
    // unsaved, or saved, or the user chose not to save).
    bool confirmDiscard();
    void markModified();
    void showDocumentTitle();

    // Help menu.
    void mnuHelpHelp_Click();
    void mnuHelpVersion_Click();

    void applyZoom(std::int16_t size);
    void keepCaretInSight();
    void setStripLabelsVisible();
    bool copySelectionToClipboard(const QString& failureMessage);

    std::unique_ptr<Platform> m_ownedPlatform;
    Platform& m_platform;
    SettingsRecord& m_settings;

    MainMenu m_menu;
    EncodingMenu m_encodingMenu;
    std::array<KanjiTextBox*, 2> txtKanji{};
    QWidget* picChar = nullptr;
    QFrame* picStatus = nullptr;
    std::array<StatusLabel*, 8> lblStatus{};
    // The details tooltips of the character label and the font label.
    std::array<LazyToolTip*, 2> m_toolTips{};
    StatusFlowLayout* m_stripLayout = nullptr;
    TextAndStripLayout* m_clientLayout = nullptr;
    fomView* m_view = nullptr;
    std::unique_ptr<clsComDlg> m_comDlg;
    // Created at its first use; it keeps the list of screen fonts for the run.
    fomFontSet* m_fontSet = nullptr;

    // The text font's face as the strip names it.
    QString m_textFontName;

    // Form-level values.
    int TextIndex = 0;
    QString DocumentPath;
    double StatusGap = 0;
    int PixelDigits = 0;
    int PopupLabelIndex = 0;

    // The document in the visible text box and what it remembers of its file.
    DocumentModel m_document;

    // The outer frame the window opened with, held until the window
    // manager's frame is known; and a watch for a frame reported late.
    windowPlacement::FrameFit m_frameFit;
    QTimer* m_frameWatch = nullptr;

    // While start-up runs the view switches: the strip is laid out once
    // afterwards, with the fonts applied.
    bool m_starting = false;
    // The icon is handed over once the window has first been shown.
    bool m_iconSet = false;
};
