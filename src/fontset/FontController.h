#pragma once

#include "rules/keyCommands.h"

#include <QObject>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

class Editor;
class Platform;
class QAction;
class QFont;
class QWidget;
struct SettingsRecord;
class fomFontSet;

// The fonts of the main window: the text font from the settings record
// (ApplyTextFont) and the status font, the presets on Ctrl+1 to Ctrl+5 and
// their menu entries (ApplyPreset, EnablePresetMenus), the zoom commands,
// which step the text size along the size table, and the font dialog. A
// command that changes the settings' fonts says fontsChanged(); the window
// then applies them and lays itself out anew.
class FontController : public QObject {
    Q_OBJECT

public:
    // The status labels' face, whatever the text font is.
    static QFont statusFontAt(int points);

    // `presetEntries` are the View menu's entries mnuViewShortCut(0..4).
    FontController(Platform& platform, SettingsRecord& settings, Editor& editor,
                   const std::array<QAction*, PresetKeys>& presetEntries, QWidget* window);

    // The settings' text font to the editor's boxes and picChar.
    void ApplyTextFont();
    // The face of the text font as the strip names it (its Japanese name).
    const QString& textFontName() const { return m_textFontName; }
    // The status labels' font at the settings' size.
    QFont statusFont() const;

    // The preset of slot index (0–4) becomes the current fonts; result 0,
    // or -1 when the slot is empty (nothing changes then).
    void ApplyPreset(int index, int& result);
    // Enables the preset entries of the slots with a name, while the
    // presets are switched on.
    void EnablePresetMenus();

    // 文字を大きく, 文字を小さく: the next size of the table, or a beep.
    void mnuViewZoomUp_Click();
    void mnuViewZoomDown_Click();
    // 登録1 to 登録5 and Ctrl+1 to Ctrl+5: the preset, or a beep.
    void mnuViewShortCut_Click(int index);
    // フォントの設定: the font dialog; whichever button closes it, the
    // window takes the settings as they now are.
    void mnuEditFont_Click();

signals:
    // The settings' fonts changed: the window applies them.
    void fontsChanged();

private:
    void zoomTo(std::optional<std::int16_t> size);

    Platform& m_platform;
    SettingsRecord& m_settings;
    Editor& m_editor;
    std::array<QAction*, PresetKeys> m_presetEntries;
    QWidget* m_window;
    // Created at its first use; it keeps the list of screen fonts for the run.
    fomFontSet* m_fontSet = nullptr;
    QString m_textFontName;
};
