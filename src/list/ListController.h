#pragma once

#include "rules/characterList.h"

#include <QObject>
#include <QTextCursor>

#include <functional>

class CheckController;
class DocumentController;
class Platform;
class QPlainTextEdit;
class QTimer;
class QWidget;
class fomList;
struct SettingsRecord;
struct ToolMenu;

// The character table (文字一覧) in the main window: the ツール menu's
// entry, the window, and the table it shows. The table shows the
// selection, or the whole text when nothing is selected, and follows the
// selection and the text while the window is shown: it is built again once
// the user pauses, never on each keystroke. The file's bytes come from the
// document controller, the check's target from the check.
class ListController : public QObject {
    Q_OBJECT

public:
    using TextBoxOf = std::function<QPlainTextEdit*()>;

    // `boxes` are the window's text boxes, `textBox` gives the one shown.
    ListController(Platform& platform, SettingsRecord& settings, QWidget* window,
                   const QList<QPlainTextEdit*>& boxes, TextBoxOf textBox,
                   std::function<void()> updateStatus, const DocumentController& documents,
                   const CheckController& check);

    // Connects the menu's entry; the table follows the check's target.
    void connectMenu(const ToolMenu& menu);

    // 文字一覧(&L)...: shows the window with the table of the selection.
    void mnuToolList_Click();
    // Builds the table again now, when the window is shown.
    void refresh();
    // Before the program closes: the window's place goes to the settings.
    void storeSettings();

    // The window, once it was opened.
    fomList* listWindow() const { return m_list; }

private:
    void watch(QPlainTextEdit* box);
    void selectionMoved(QPlainTextEdit* box);
    void changed();
    characterList::Position positionOf(int position) const;
    characterList::Scope scopeOf(const QList<textDocument::EditorLine>& lines) const;
    void jumpTo(const QString& text);

    Platform& m_platform;
    SettingsRecord& m_settings;
    QWidget* m_window;
    TextBoxOf m_textBox;
    std::function<void()> m_updateStatus;
    const DocumentController& m_documents;
    const CheckController& m_check;
    fomList* m_list = nullptr; // a child of the window, made at its first opening
    QTimer* m_pause;
    // The selection the table shows, moved along by edits; without a
    // selection, the table shows the whole text.
    QTextCursor m_scope;
    // Set while the table itself moves the caret, which leaves the scope.
    bool m_ownMove = false;
};
