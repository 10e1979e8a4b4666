#pragma once

#include "inspector/characterCategories.h"

#include <array>

class QAction;
class QActionGroup;
class QMenu;

// The character check's entries of the main window's menu "ツール(&T)":
// the check switch, its target, the steps to the next and previous
// flagged character, the results window, and the legend of the check's
// colours after a separator of its own.
struct CheckMenu {
    QAction* mnuToolCheck = nullptr; // check mark
    QMenu* mnuToolTarget = nullptr;  // 送り先
    std::array<QAction*, characterCategories::AllTargets.size()>
        mnuToolTargets{}; // mnuToolTarget(0..4)
    QActionGroup* targetGroup = nullptr;
    QAction* mnuToolNext = nullptr;    // F8
    QAction* mnuToolPrev = nullptr;    // Shift+F8
    QAction* mnuToolResults = nullptr; // チェック結果
    QAction* legendSeparator = nullptr;
    std::array<QAction*, characterCategories::AllProblems.size()> mnuToolLegend{}; // disabled
};

// Adds the entries to the menu, after the entries already there.
CheckMenu buildCheckMenu(QMenu* toolMenu);
