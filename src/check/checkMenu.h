#pragma once

#include "inspector/characterCategories.h"

#include <array>

class QAction;
class QActionGroup;
class QMainWindow;
class QMenu;

// The main window's menu "ツール(&T)": the character check switch, its
// target, the steps to the next and previous flagged character, the
// results window, the character table, and the legend of the check's
// colours.
struct ToolMenu {
    QMenu* mnuTool = nullptr;
    QAction* mnuToolCheck = nullptr; // check mark
    QMenu* mnuToolTarget = nullptr;  // 送り先
    std::array<QAction*, characterCategories::AllTargets.size()>
        mnuToolTargets{}; // mnuToolTarget(0..4)
    QActionGroup* targetGroup = nullptr;
    QAction* mnuToolNext = nullptr;    // F8
    QAction* mnuToolPrev = nullptr;    // Shift+F8
    QAction* mnuToolResults = nullptr; // チェック結果
    QAction* mnuToolList = nullptr;    // 文字一覧, Ctrl+L
    std::array<QAction*, characterCategories::AllProblems.size()> mnuToolLegend{}; // disabled
};

// Adds the menu to the window's menu bar, after the menus already there.
ToolMenu buildToolMenu(QMainWindow* window);
