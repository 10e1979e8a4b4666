#pragma once

#include "fontset/ScreenFontCache.h"
#include "rules/FontSetWork.h"

#include <QDialog>

#include <array>

class Platform;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

// The font settings dialog: the text font and its size, the status font
// size, the preset switch and the five presets of Ctrl+1 to Ctrl+5.
//
// The object lives for the whole run; its window opens and closes. Each
// opening starts afresh from the settings record and works on copies, which
// "戻る" writes back; "ｷｬﾝｾﾙ", Esc and the close box write nothing. Only the
// list of screen fonts is kept from one opening to the next.
class fomFontSet : public QDialog {
    Q_OBJECT

public:
    // The owner is the window the dialog is centred on and modal to.
    fomFontSet(Platform& platform, SettingsRecord& settings, QWidget* owner = nullptr);

    // Opens the dialog modally and returns when it has closed:
    // QDialog::Accepted when it was left with "戻る" (the settings record
    // then holds the choices), QDialog::Rejected otherwise (the record is
    // untouched).
    int showModal();

    // Fills the working copies and the controls from the settings record.
    // showModal() runs it; it may also be run before a non-modal show().
    void Form_Load();

private:
    void buildControls();
    void connectControls();

    void ShowPresetRows();
    void ShowPreview(const QString& name, int size);
    void FillFontList(const QString& name, int size);
    void SelectStatusSize(int size);

    void cboFontName_Click(int index);
    void cboFontSize_Click(int index);
    void cboFontSize_Change(const QString& text);
    void cboStFontSize_Click(int index);
    void cboStFontSize_Change(const QString& text);
    void chkShortCutFlg_Click(bool checked);
    void cmdFSave_Click(int index);
    void cmdFLoad_Click(int index);
    void cmdFClear_Click();
    void cmdExit_Click();

    // A typed size as the size boxes take it; the beep when it is refused.
    std::optional<std::int16_t> typedSize(const QString& text);

    Platform& m_platform;
    SettingsRecord& m_settings;
    FontSetWork m_work;
    ScreenFontCache FontCache;

    QGroupBox* Frame1 = nullptr;
    QLabel* Label2 = nullptr;
    QComboBox* cboFontName = nullptr;
    QLabel* Label1 = nullptr;
    QComboBox* cboFontSize = nullptr;
    QLabel* lblPreView = nullptr;
    QLabel* Label3 = nullptr;
    QComboBox* cboStFontSize = nullptr;
    QGroupBox* Frame2 = nullptr;
    QCheckBox* chkShortCutFlg = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    std::array<QPushButton*, FontSetWork::PresetRows> cmdFSave{};
    std::array<QPushButton*, FontSetWork::PresetRows> cmdFLoad{};
    std::array<QLabel*, FontSetWork::PresetRows> lblFInf{};
    QPushButton* cmdFClear = nullptr;
    QPushButton* cmdExit = nullptr;
    QPushButton* cmdCancel = nullptr;
};
