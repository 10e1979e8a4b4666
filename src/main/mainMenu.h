#pragma once

#include "check/checkMenu.h"
#include "rules/keyCommands.h"
#include "settings/SettingsRecord.h"

#include <array>

class QAction;
class QMainWindow;
class QMenu;

// The main window's menus, each entry named as the window refers to it.
// Check-mark entries are checkable; the ツール menu holds the character
// check's entries (the character table adds its own among them); the popup menu "ﾎﾟｯﾌﾟｱｯﾌﾟﾒﾆｭｰ" is
// built into the menu bar like the others and taken out of it at start-up.
struct MainMenu {
    QMenu* mnuFile = nullptr;
    QAction* mnuFileNew = nullptr;
    QAction* mnuFileOpen = nullptr;
    QAction* mnuFileSave = nullptr;
    QAction* mnuFileSaveas = nullptr;
    QAction* mnuFileExit = nullptr;

    QMenu* mnuEdit = nullptr;
    QAction* mnuEditUndo = nullptr;
    QAction* mnuEditRedo = nullptr;
    QAction* mnuEditCut = nullptr;
    QAction* mnuEditCopy = nullptr;
    QAction* mnuEditPeast = nullptr;
    QAction* mnuEditAllsel = nullptr;
    QAction* mnuEditIme = nullptr;
    QAction* mnuEditEsc = nullptr;
    QAction* mnuEditAutoReturn = nullptr;
    QAction* mnuEditFont = nullptr;

    QMenu* mnuView = nullptr;
    QAction* mnuViewZoomUp = nullptr;
    QAction* mnuViewZoomDown = nullptr;
    QAction* mnuViewCode = nullptr;
    QAction* mnuViewFont = nullptr;
    QAction* mnuViewBig = nullptr;
    std::array<QAction*, PresetKeys> mnuViewShortCut{};

    QMenu* mnuTool = nullptr; // ツール, before ヘルプ
    CheckMenu check;          // the character check's entries of ツール

    QMenu* mnuHelp = nullptr;
    QAction* mnuHelpHelp = nullptr;
    QAction* mnuHelpVersion = nullptr;

    QMenu* mnuPopup = nullptr;
    QAction* mnuPopupCopy = nullptr;
};

// Builds the menu bar of the window, in the order and with the captions,
// separators and shortcuts the user sees. Besides the program's own keys
// the entries carry the desktop's usual ones: Ctrl+N, Ctrl+O, Ctrl+S and
// Ctrl+Shift+S on the file commands, Ctrl+Z for undo, and Ctrl+Shift+Z and
// Ctrl+Y for redo.
MainMenu BuildMainMenu(QMainWindow* window);

// A check-mark entry whose mark a settings key keeps.
struct CheckMarkKey {
    QAction* MainMenu::*entry;
    bool SettingsRecord::*key;
};

// The check marks that are the live state of their switches while the
// program runs, in the order start-up sets them: the settings give them at
// start and take them over at shutdown.
inline constexpr std::array<CheckMarkKey, 6> CheckMarkKeys{{
    {&MainMenu::mnuEditIme, &SettingsRecord::ImeFlg},
    {&MainMenu::mnuEditEsc, &SettingsRecord::EscFlg},
    {&MainMenu::mnuEditAutoReturn, &SettingsRecord::AutoReturn},
    {&MainMenu::mnuViewCode, &SettingsRecord::ViewCodeFlg},
    {&MainMenu::mnuViewFont, &SettingsRecord::ViewFontFlg},
    {&MainMenu::mnuViewBig, &SettingsRecord::ViewBigFlg},
}};

// Sets each mark from its key; an entry whose mark changes runs its switch
// (its toggled signal).
void LoadCheckMarks(const MainMenu& menu, const SettingsRecord& settings);
// Copies each mark into its key.
void StoreCheckMarks(const MainMenu& menu, SettingsRecord& settings);
