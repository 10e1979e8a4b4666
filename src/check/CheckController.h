#pragma once

#include "check/checkMenu.h"
#include "check/documentCheck.h"
#include "inspector/characterDetails.h"

#include <QObject>

#include <optional>

class CheckHighlighter;
class Editor;
class Platform;
class RestTimer;
class QWidget;
class CheckResultsWindow;

// The character check in the main window: the ツール menu's switch and
// target, the marks in the text (a highlighter on the document), the steps
// to the next and previous flagged character, the results window and its
// fixes. It works on the editor's text and moves the editor's caret.
class CheckController : public QObject {
    Q_OBJECT

public:
    CheckController(Platform& platform, Editor& editor, QWidget* window);
    ~CheckController() override;

    // Connects the menu's entries; the check starts off, for Windows.
    void connectMenu(const CheckMenu& menu);
    // The switch and target from the settings (an unknown target is Windows).
    void start(bool on, const QString& targetIdentifier);

    bool isOn() const;
    characterCategories::Target target() const { return m_target; }
    QString targetIdentifier() const;

    // The tooltip's line about the character: its categories and what the
    // target makes of it.
    QString toolTipLine(const characterDetails::CharacterInText& around) const;

    CheckHighlighter& highlighter() const { return *m_highlighter; }
    // The results window, once it was opened.
    CheckResultsWindow* resultsWindow() const { return m_results; }

    // Menu handlers.
    void mnuToolCheck_Click(bool on);
    void mnuToolTarget_Click(int index);
    void mnuToolNext_Click();
    void mnuToolPrev_Click();
    void mnuToolResults_Click();

    // Brings the results window up to date with the text, if it is shown.
    void refreshResults();

signals:
    // Another target was chosen in the menu.
    void targetChanged(characterCategories::Target target);

private:
    using StepFunction = std::optional<documentCheck::Found> (*)(const QTextDocument&, int,
                                                                 characterCategories::Target);
    void step(StepFunction find);
    void jumpTo(characterCategories::Category category);
    void fix(characterCategories::Category category);
    void watchText();
    void countIntoResults();

    Platform& m_platform;
    Editor& m_editor;
    QWidget* m_window;
    CheckMenu m_menu;
    CheckHighlighter* m_highlighter;
    CheckResultsWindow* m_results = nullptr; // a child of the window, made at its first opening
    RestTimer* m_resultsPause;
    characterCategories::Target m_target = characterCategories::DefaultTarget;
};
