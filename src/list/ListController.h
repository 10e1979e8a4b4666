#pragma once

#include "rules/characterList.h"

#include <QObject>
#include <QTextCursor>

class Editor;
class Platform;
class QAction;
class QMenu;
class RestTimer;
class QWidget;
class CharacterListWindow;
struct SettingsRecord;

// The character table (文字一覧) in the main window: the ツール menu's
// entry, the window, and the table it shows. The table shows the
// selection, or the whole text when nothing is selected, and follows the
// selection and the text while the window is shown: it is built again once
// the user pauses, never on each keystroke. The text, its lines' file bytes
// and the caret are the editor's; the check's target is handed in.
class ListController : public QObject {
    Q_OBJECT

public:
    ListController(Platform& platform, SettingsRecord& settings, Editor& editor, QWidget* window);

    // Adds the menu's entry 文字一覧(&L)... (Ctrl+L) before the entry given.
    void addMenuEntry(QMenu* menu, QAction* before);

    // 文字一覧(&L)...: shows the window with the table of the selection.
    void mnuToolList_Click();
    // Builds the table again now, when the window is shown.
    void refresh();
    // The target of the character check, by which the table marks and
    // filters the characters; the table is built again for it.
    void setTarget(characterCategories::Target target);
    // The text or its file changed (an edit, an open, a save): the table
    // follows once they rest.
    void textChanged();
    // Before the program closes: the window's place goes to the settings.
    void storeSettings();

    // The window, once it was opened.
    CharacterListWindow* listWindow() const { return m_list; }

private:
    void selectionMoved();
    characterList::Position positionOf(int position) const;
    characterList::Scope scopeOf(const QList<textDocument::EditorLine>& lines) const;
    void jumpTo(const QString& text);

    Platform& m_platform;
    SettingsRecord& m_settings;
    Editor& m_editor;
    QWidget* m_window;
    CharacterListWindow* m_list = nullptr; // a child of the window, made at its first opening
    RestTimer* m_pause;
    characterCategories::Target m_target = characterCategories::DefaultTarget;
    // The selection the table shows, moved along by edits; without a
    // selection, the table shows the whole text.
    QTextCursor m_scope;
    // Set while the table itself moves the caret, which leaves the scope.
    bool m_ownMove = false;
};
