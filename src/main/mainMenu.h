#pragma once

#include "check/checkMenu.h"

#include <array>

class QAction;
class QMainWindow;
class QMenu;

// The main window's menus, each entry named as the window refers to it.
// Check-mark entries are checkable; the popup menu "ﾎﾟｯﾌﾟｱｯﾌﾟﾒﾆｭｰ" is built
// into the menu bar like the others and taken out of it at start-up.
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
    std::array<QAction*, 5> mnuViewShortCut{};

    ToolMenu tool; // ツール, before ヘルプ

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
