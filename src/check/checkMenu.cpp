/*
 * Adds the character check's entries to the given ツール menu and returns pointers to them in a
 * CheckMenu, leaving every connection and check state to the caller. Each entry gets an object
 * name so it can be found by name.
 */
#include "check/checkMenu.h"

#include "editor/checkColours.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

namespace {

// An empty key sequence as the default leaves the entry without a shortcut.
QAction* addEntry(QMenu* menu, const QString& name, const QString& caption,
                  const QKeySequence& shortcut = {})
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    return action;
}

} // namespace

CheckMenu buildCheckMenu(QMenu* toolMenu)
{
    CheckMenu m;
    m.mnuToolCheck =
        addEntry(toolMenu, QStringLiteral("mnuToolCheck"), QStringLiteral("文字チェック(&K)"));
    m.mnuToolCheck->setCheckable(true);

    m.mnuToolTarget = toolMenu->addMenu(QStringLiteral("送り先(&D)"));
    m.mnuToolTarget->setObjectName(QStringLiteral("mnuToolTarget"));
    // Both the submenu and its menu action carry the name, so it is found whether the search looks
    // among widgets or among actions.
    m.mnuToolTarget->menuAction()->setObjectName(QStringLiteral("mnuToolTarget"));
    // Exclusive: checking one target unchecks the others. The group is a child of the submenu and
    // is deleted with it.
    m.targetGroup = new QActionGroup(m.mnuToolTarget);
    m.targetGroup->setExclusive(true);
    // Entry i stands for AllTargets[i]; both arrays have the same size, so an index from the menu
    // maps straight to a target.
    for (std::size_t i = 0; i < m.mnuToolTargets.size(); ++i) {
        QAction* entry =
            addEntry(m.mnuToolTarget, QStringLiteral("mnuToolTarget(%1)").arg(i),
                     characterCategories::targetName(characterCategories::AllTargets[i]));
        entry->setCheckable(true);
        m.targetGroup->addAction(entry);
        m.mnuToolTargets[i] = entry;
    }

    toolMenu->addSeparator();
    m.mnuToolNext = addEntry(toolMenu, QStringLiteral("mnuToolNext"),
                             QStringLiteral("次のチェック箇所(&N)"), QKeySequence(Qt::Key_F8));
    m.mnuToolPrev =
        addEntry(toolMenu, QStringLiteral("mnuToolPrev"), QStringLiteral("前のチェック箇所(&P)"),
                 QKeySequence(Qt::SHIFT | Qt::Key_F8));
    toolMenu->addSeparator();
    m.mnuToolResults =
        addEntry(toolMenu, QStringLiteral("mnuToolResults"), QStringLiteral("チェック結果(&R)..."));

    // The legend: what each colour of the editor means.
    m.legendSeparator = toolMenu->addSeparator();
    for (std::size_t i = 0; i < m.mnuToolLegend.size(); ++i) {
        const characterCategories::Problem problem = characterCategories::AllProblems[i];
        QAction* entry = addEntry(toolMenu, QStringLiteral("mnuToolLegend(%1)").arg(i),
                                  characterCategories::problemName(problem));
        entry->setIcon(checkColours::legendIcon(problem));
        // Disabled because the legend entries only show colours and cannot be chosen.
        entry->setEnabled(false);
        m.mnuToolLegend[i] = entry;
    }
    // Only pointers are returned; the actions and submenu belong to the menus they were added to.
    return m;
}
