/*
 * Builds the main window's menu bar into a MainMenu of menu and entry pointers, and moves the
 * check marks between that menu and the settings record. Every menu and entry gets an object name,
 * so the window can look it up by name; the two addEntry overloads differ only in the type that
 * name arrives as. LoadCheckMarks and StoreCheckMarks walk the CheckMarkKeys table of member
 * pointers, so they need a menu built by BuildMainMenu, with every entry that table names set.
 */
#include "main/mainMenu.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace {

// Whether an entry is a plain command or a switch; only Check makes the action checkable.
enum class Mark { None, Check };

QMenu* addMenu(QMainWindow* window, const char* name, const QString& caption)
{
    QMenu* menu = window->menuBar()->addMenu(caption);
    // The menu's menuAction, its entry in the bar, gets the same object name, so the bar entry can
    // be found by that name as well as the menu.
    menu->setObjectName(QLatin1String(name));
    menu->menuAction()->setObjectName(QLatin1String(name));
    return menu;
}

QAction* addEntry(QMenu* menu, const QString& name, const QString& caption,
                  const QKeySequence& shortcut = {}, Mark mark = Mark::None)
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    // The default, an empty key sequence, leaves the entry with no shortcut.
    action->setShortcut(shortcut);
    action->setCheckable(mark == Mark::Check);
    return action;
}

QAction* addEntry(QMenu* menu, const char* name, const QString& caption,
                  const QKeySequence& shortcut = {}, Mark mark = Mark::None)
{
    // The names passed here are ASCII literals, so reading them as Latin-1 gives the same text.
    return addEntry(menu, QLatin1String(name), caption, shortcut, mark);
}

} // namespace

MainMenu BuildMainMenu(QMainWindow* window)
{
    MainMenu m;

    m.mnuFile = addMenu(window, "mnuFile", QStringLiteral("ファイル(&F)"));
    m.mnuFileNew = addEntry(m.mnuFile, "mnuFileNew", QStringLiteral("新規(&N)"),
                            QKeySequence(Qt::CTRL | Qt::Key_N));
    m.mnuFileOpen = addEntry(m.mnuFile, "mnuFileOpen", QStringLiteral("開く(&O)..."),
                             QKeySequence(Qt::CTRL | Qt::Key_O));
    m.mnuFileSave = addEntry(m.mnuFile, "mnuFileSave", QStringLiteral("上書き保存(&S)"),
                             QKeySequence(Qt::CTRL | Qt::Key_S));
    m.mnuFileSaveas =
        addEntry(m.mnuFile, "mnuFileSaveas", QStringLiteral("名前を付けて保存(&A)..."),
                 QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    m.mnuFile->addSeparator();
    m.mnuFileExit = addEntry(m.mnuFile, "mnuFileExit", QStringLiteral("Quorvinの終了(&X)"));

    m.mnuEdit = addMenu(window, "mnuEdit", QStringLiteral("編集(&E)"));
    m.mnuEditUndo = addEntry(m.mnuEdit, "mnuEditUndo", QStringLiteral("元に戻す(&U)"),
                             QKeySequence(Qt::CTRL | Qt::Key_Z));
    m.mnuEditRedo = addEntry(m.mnuEdit, "mnuEditRedo", QStringLiteral("やり直し(&R)"));
    // setShortcuts replaces the entry's shortcut list, so redo answers to both Ctrl+Shift+Z and
    // Ctrl+Y; the first becomes the primary shortcut.
    m.mnuEditRedo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    m.mnuEdit->addSeparator();
    m.mnuEditCut = addEntry(m.mnuEdit, "mnuEditCut", QStringLiteral("切り取り(&X)"),
                            QKeySequence(Qt::CTRL | Qt::Key_X));
    m.mnuEditCopy = addEntry(m.mnuEdit, "mnuEditCopy", QStringLiteral("コピー(&C)"),
                             QKeySequence(Qt::CTRL | Qt::Key_C));
    m.mnuEditPeast = addEntry(m.mnuEdit, "mnuEditPeast", QStringLiteral("貼り付け(&V)"),
                              QKeySequence(Qt::CTRL | Qt::Key_V));
    m.mnuEdit->addSeparator();
    m.mnuEditAllsel = addEntry(m.mnuEdit, "mnuEditAllsel", QStringLiteral("すべて選択(&A)"),
                               QKeySequence(Qt::CTRL | Qt::Key_A));
    m.mnuEdit->addSeparator();
    m.mnuEditIme =
        addEntry(m.mnuEdit, "mnuEditIme", QStringLiteral("IMEを自動でON(&I)"), {}, Mark::Check);
    m.mnuEditEsc =
        addEntry(m.mnuEdit, "mnuEditEsc", QStringLiteral("ESC で終了する(&E)"), {}, Mark::Check);
    m.mnuEdit->addSeparator();
    m.mnuEditAutoReturn = addEntry(m.mnuEdit, "mnuEditAutoReturn",
                                   QStringLiteral("右端で折り返す(&W)"), {}, Mark::Check);
    m.mnuEditFont = addEntry(m.mnuEdit, "mnuEditFont", QStringLiteral("フォントの設定(&F)..."));

    m.mnuView = addMenu(window, "mnuView", QStringLiteral("表示(&V)"));
    m.mnuViewZoomUp = addEntry(m.mnuView, "mnuViewZoomUp", QStringLiteral("文字を大きく(&U)"),
                               QKeySequence(Qt::CTRL | Qt::Key_U));
    m.mnuViewZoomDown = addEntry(m.mnuView, "mnuViewZoomDown", QStringLiteral("文字を小さく(&D)"),
                                 QKeySequence(Qt::CTRL | Qt::Key_D));
    m.mnuView->addSeparator();
    m.mnuViewCode =
        addEntry(m.mnuView, "mnuViewCode", QStringLiteral("文字コードの表示(&C)"), {}, Mark::Check);
    m.mnuViewFont = addEntry(m.mnuView, "mnuViewFont", QStringLiteral("フォント情報の表示(&F)"), {},
                             Mark::Check);
    m.mnuViewBig =
        addEntry(m.mnuView, "mnuViewBig", QStringLiteral("拡大ウィンドウ(&W)"), {}, Mark::Check);
    m.mnuView->addSeparator();
    // The key text is part of the caption; the keys themselves are handled
    // by the text box's key handler.
    for (int i = 0; i < static_cast<int>(m.mnuViewShortCut.size()); ++i) {
        // One entry per preset key, with no shortcut of its own; for i = 2 the name is
        // "mnuViewShortCut(2)" and the caption 登録3(&3)  Ctrl+3, the mnemonic and the number shown
        // both counting from 1.
        m.mnuViewShortCut[i] = addEntry(m.mnuView, QStringLiteral("mnuViewShortCut(%1)").arg(i),
                                        QStringLiteral("登録%1(&%1)  Ctrl+%1").arg(i + 1));
    }

    m.mnuTool = addMenu(window, "mnuTool", QStringLiteral("ツール(&T)"));
    // buildCheckMenu adds the character check's entries to ツール; what it returns is kept in
    // m.check.
    m.check = buildCheckMenu(m.mnuTool);

    m.mnuHelp = addMenu(window, "mnuHelp", QStringLiteral("ヘルプ(&H)"));
    m.mnuHelpHelp = addEntry(m.mnuHelp, "mnuHelpHelp", QStringLiteral("Quorvinのヘルプ(&H)"),
                             QKeySequence(Qt::Key_F1));
    m.mnuHelp->addSeparator();
    m.mnuHelpVersion = addEntry(m.mnuHelp, "mnuHelpVersion", QStringLiteral("バージョン情報(&A)"));

    m.mnuPopup = addMenu(window, "mnuPopup", QStringLiteral("ﾎﾟｯﾌﾟｱｯﾌﾟﾒﾆｭｰ"));
    m.mnuPopupCopy = addEntry(m.mnuPopup, "mnuPopupCopy", QStringLiteral("コピー(&C)"));

    return m;
}

void LoadCheckMarks(const MainMenu& menu, const SettingsRecord& settings)
{
    // Each key's value goes to its entry through the member pointers, in table order; setChecked
    // emits toggled only when the mark actually changes, so a switch whose mark already matches
    // its setting is not run.
    for (const CheckMarkKey& mark : CheckMarkKeys)
        (menu.*mark.entry)->setChecked(settings.*mark.key);
}

void StoreCheckMarks(const MainMenu& menu, SettingsRecord& settings)
{
    // Reads the marks as they stand, so what the user switched during the session is what the
    // settings keep.
    for (const CheckMarkKey& mark : CheckMarkKeys)
        settings.*mark.key = (menu.*mark.entry)->isChecked();
}
