/*
 * Carries out the font commands on the shared settings record. Presets, zooming and the font
 * dialog write FontName, FontSize and StFontSize, then emit fontsChanged. ApplyTextFont passes the
 * current text font to the editor and keeps its Japanese name for the strip. The preset entries
 * are enabled from ShortCutFlg and the slots' names. The font dialog is created once and reused.
 */
#include "fontset/FontController.h"

#include "editor/Editor.h"
#include "fontset/fomFontSet.h"
#include "platform/Platform.h"
#include "platform/fontNames.h"
#include "platform/plainFont.h"
#include "rules/zoomSizes.h"
#include "settings/SettingsRecord.h"

#include <QAction>

namespace {

const QString StatusFontName = QStringLiteral("ＭＳ ゴシック");

} // namespace

QFont FontController::statusFontAt(int points)
{
    return plainFont::of(StatusFontName, points);
}

FontController::FontController(Platform& platform, SettingsRecord& settings, Editor& editor,
                               const std::array<QAction*, PresetKeys>& presetEntries,
                               QWidget* window)
    : QObject(window)
    , m_platform(platform)
    , m_settings(settings)
    , m_editor(editor)
    , m_presetEntries(presetEntries)
    , m_window(window)
{
}

void FontController::ApplyTextFont()
{
    m_editor.setTextFont(plainFont::of(m_settings.FontName, m_settings.FontSize));
    // The strip names the face as the system does in Japanese.
    m_textFontName = fontNames::JapaneseName(m_settings.FontName);
}

QFont FontController::statusFont() const
{
    return statusFontAt(m_settings.StFontSize);
}

void FontController::ApplyPreset(int index, int& result)
{
    // An empty name marks an unused slot: its sizes are not read, and the current fonts stay as
    // they are.
    if (m_settings.FontName_F[index].isEmpty()) {
        result = -1;
        return;
    }
    m_settings.FontName = m_settings.FontName_F[index];
    m_settings.FontSize = m_settings.FontSize_F[index];
    m_settings.StFontSize = m_settings.StFontSize_F[index];
    emit fontsChanged();
    result = 0;
}

void FontController::EnablePresetMenus()
{
    // Each entry is enabled only while presets are switched on and its slot holds a name. With
    // ShortCutFlg false, every entry stays disabled.
    for (int i = 0; i < PresetKeys; ++i)
        m_presetEntries[i]->setEnabled(m_settings.ShortCutFlg &&
                                       !m_settings.FontName_F[i].isEmpty());
}

void FontController::zoomTo(std::optional<std::int16_t> size)
{
    // zoomSizes gives nothing past either end of its table; the size is then left as it is and the
    // user hears a beep.
    if (!size) {
        m_platform.beep();
        return;
    }
    m_settings.FontSize = *size;
    emit fontsChanged();
}

void FontController::mnuViewZoomUp_Click()
{
    zoomTo(zoomSizes::Up(m_settings.FontSize));
}

void FontController::mnuViewZoomDown_Click()
{
    zoomTo(zoomSizes::Down(m_settings.FontSize));
}

void FontController::mnuViewShortCut_Click(int index)
{
    int result = 0;
    // result stays 0 unless ApplyPreset found the slot empty.
    ApplyPreset(index, result);
    if (result < 0)
        m_platform.beep();
}

void FontController::mnuEditFont_Click()
{
    // Created at the first call with the window as its parent, then reused by later calls.
    if (!m_fontSet)
        m_fontSet = new fomFontSet(m_platform, m_settings, m_window);
    m_fontSet->showModal();
    // The dialog may have changed the preset slots and the fonts, so the entries are enabled anew
    // and fontsChanged is emitted whichever button closed it.
    EnablePresetMenus();
    emit fontsChanged();
}
