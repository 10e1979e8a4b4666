#include "check/checkMenu.h"

#include "editor/checkColours.h"

#include <QAction>
#include <QActionGroup>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace {

QAction* addEntry(QMenu* menu, const QString& name, const QString& caption,
                  const QKeySequence& shortcut = {})
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    return action;
}

} // namespace

ToolMenu buildToolMenu(QMainWindow* window)
{
    ToolMenu m;
    m.mnuTool = window->menuBar()->addMenu(QStringLiteral("ツール(&T)"));
    m.mnuTool->setObjectName(QStringLiteral("mnuTool"));
    m.mnuTool->menuAction()->setObjectName(QStringLiteral("mnuTool"));

    m.mnuToolCheck =
        addEntry(m.mnuTool, QStringLiteral("mnuToolCheck"), QStringLiteral("文字チェック(&K)"));
    m.mnuToolCheck->setCheckable(true);

    m.mnuToolTarget = m.mnuTool->addMenu(QStringLiteral("送り先(&D)"));
    m.mnuToolTarget->setObjectName(QStringLiteral("mnuToolTarget"));
    m.mnuToolTarget->menuAction()->setObjectName(QStringLiteral("mnuToolTarget"));
    m.targetGroup = new QActionGroup(m.mnuToolTarget);
    m.targetGroup->setExclusive(true);
    for (std::size_t i = 0; i < m.mnuToolTargets.size(); ++i) {
        QAction* entry =
            addEntry(m.mnuToolTarget, QStringLiteral("mnuToolTarget(%1)").arg(i),
                     characterCategories::targetName(characterCategories::AllTargets[i]));
        entry->setCheckable(true);
        m.targetGroup->addAction(entry);
        m.mnuToolTargets[i] = entry;
    }

    m.mnuTool->addSeparator();
    m.mnuToolNext = addEntry(m.mnuTool, QStringLiteral("mnuToolNext"),
                             QStringLiteral("次のチェック箇所(&N)"), QKeySequence(Qt::Key_F8));
    m.mnuToolPrev =
        addEntry(m.mnuTool, QStringLiteral("mnuToolPrev"), QStringLiteral("前のチェック箇所(&P)"),
                 QKeySequence(Qt::SHIFT | Qt::Key_F8));
    m.mnuTool->addSeparator();
    m.mnuToolResults = addEntry(m.mnuTool, QStringLiteral("mnuToolResults"),
                                QStringLiteral("チェック結果(&R)..."));
    m.mnuToolList = addEntry(m.mnuTool, QStringLiteral("mnuToolList"),
                             QStringLiteral("文字一覧(&L)..."), QKeySequence(Qt::CTRL | Qt::Key_L));

    // The legend: what each colour of the editor means.
    m.mnuTool->addSeparator();
    for (std::size_t i = 0; i < m.mnuToolLegend.size(); ++i) {
        const characterCategories::Problem problem = characterCategories::AllProblems[i];
        QAction* entry = addEntry(m.mnuTool, QStringLiteral("mnuToolLegend(%1)").arg(i),
                                  characterCategories::problemName(problem));
        entry->setIcon(checkColours::legendIcon(problem));
        entry->setEnabled(false);
        m.mnuToolLegend[i] = entry;
    }
    return m;
}
