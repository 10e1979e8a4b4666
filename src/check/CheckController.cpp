/*
 * Drives the character check by tying the menu's actions to a highlighter that marks the editor's
 * text for the chosen target, to caret steps between flagged characters, and to a results window
 * that counts and fixes them. connectMenu must run before start, because start checks the menu
 * items it stored. The target is kept in m_target. Each change of target goes to the menu, the
 * highlighter and a visible results window, then out through targetChanged. The results window is
 * built on first request and is then recounted after the text rests, through the rest timer.
 */
#include "check/CheckController.h"

#include "check/CheckHighlighter.h"
#include "check/CheckResultsWindow.h"
#include "check/documentCheck.h"
#include "check/documentFixes.h"
#include "editor/Editor.h"
#include "editor/RestTimer.h"
#include "inspector/textCheck.h"
#include "platform/Platform.h"

#include <QAction>
#include <QActionGroup>
#include <QTextDocument>

namespace {

using characterCategories::Category;
using characterCategories::Target;

} // namespace

// The controller is a child of the window, so Qt deletes it with the window.
CheckController::CheckController(Platform& platform, Editor& editor, QWidget* window)
    : QObject(window)
    , m_platform(platform)
    , m_editor(editor)
    , m_window(window)
    , m_highlighter(new CheckHighlighter(this))
    , m_resultsPause(new RestTimer([this] { refreshResults(); }, this))
{
    // The marks belong to the text, which the word-wrap switch hands from
    // box to box with them. It is still empty here: nothing to mark yet.
    m_highlighter->attach(&m_editor.text());
}

CheckController::~CheckController() = default;

void CheckController::connectMenu(const CheckMenu& menu)
{
    m_menu = menu;
    connect(m_menu.mnuToolCheck, &QAction::toggled, this, &CheckController::mnuToolCheck_Click);
    // The i-th item selects AllTargets[i], so the items' order must follow AllTargets.
    for (int i = 0; i < static_cast<int>(m_menu.mnuToolTargets.size()); ++i) {
        connect(m_menu.mnuToolTargets[i], &QAction::triggered, this,
                [this, i] { mnuToolTarget_Click(i); });
    }
    connect(m_menu.mnuToolNext, &QAction::triggered, this, &CheckController::mnuToolNext_Click);
    connect(m_menu.mnuToolPrev, &QAction::triggered, this, &CheckController::mnuToolPrev_Click);
    connect(m_menu.mnuToolResults, &QAction::triggered, this,
            &CheckController::mnuToolResults_Click);
    // Shows the starting target checked before any click.
    m_menu.mnuToolTargets[characterCategories::indexOf(m_target)]->setChecked(true);
}

void CheckController::start(bool on, const QString& targetIdentifier)
{
    // An identifier that names no target falls back to DefaultTarget.
    const Target target = characterCategories::targetFromIdentifier(targetIdentifier)
                              .value_or(characterCategories::DefaultTarget);
    mnuToolTarget_Click(characterCategories::indexOf(target));
    // setChecked emits toggled only when the state changes, and toggled is what turns the
    // highlighter on or off.
    m_menu.mnuToolCheck->setChecked(on);
}

bool CheckController::isOn() const
{
    return m_highlighter->isOn();
}

QString CheckController::targetIdentifier() const
{
    return characterCategories::targetIdentifier(m_target);
}

QString CheckController::toolTipLine(const characterDetails::CharacterInText& around) const
{
    return textCheck::describeForTarget(around.before + around.character + around.after,
                                        around.before.size(), m_target);
}

void CheckController::mnuToolCheck_Click(bool on)
{
    m_highlighter->setOn(on);
}

void CheckController::mnuToolTarget_Click(int index)
{
    // index comes from the menu or from indexOf, so it indexes both AllTargets and the menu items.
    m_target = characterCategories::AllTargets[index];
    m_menu.mnuToolTargets[index]->setChecked(true);
    m_highlighter->setTarget(m_target);
    // Keeps a visible results list from showing counts for the previous target.
    refreshResults();
    emit targetChanged(m_target);
}

void CheckController::mnuToolNext_Click()
{
    step(documentCheck::next);
}

void CheckController::mnuToolPrev_Click()
{
    step(documentCheck::previous);
}

// Moves the caret to the flagged character `find` gives, or beeps when the
// text holds none.
void CheckController::step(StepFunction find)
{
    // Both directions share this body: find gets the text, the caret position and the target.
    const std::optional<documentCheck::Found> found =
        find(m_editor.text(), m_editor.caretPosition(), m_target);
    if (found)
        m_editor.moveCaret(found->caret);
    else
        m_platform.beep();
}

void CheckController::mnuToolResults_Click()
{
    // Built on first use and kept, so the signal links and the text watch are made only once.
    if (!m_results) {
        m_results = new CheckResultsWindow(m_platform, m_window);
        connect(m_results, &CheckResultsWindow::jumpRequested, this, &CheckController::jumpTo);
        connect(m_results, &CheckResultsWindow::fixRequested, this, &CheckController::fix);
        watchText();
    }
    // Counts on each opening, because edits made while the window was hidden restarted no timer.
    countIntoResults();
    m_results->show();
    m_results->raise();
    m_results->activateWindow();
}

// While the results window is open, it counts again once the text rests.
void CheckController::watchText()
{
    // With the timer as context, the connection ends when the timer is deleted.
    connect(&m_editor.text(), &QTextDocument::contentsChanged, m_resultsPause, [this] {
        if (m_results && m_results->isVisible())
            m_resultsPause->restart();
    });
}

void CheckController::refreshResults()
{
    if (m_results && m_results->isVisible())
        countIntoResults();
}

void CheckController::countIntoResults()
{
    const documentCheck::Tally tally = documentCheck::count(m_editor.text(), m_target);
    m_results->showResults(m_target, tally.flagged, checkResults::rows(tally.counts));
}

void CheckController::jumpTo(Category category)
{
    const std::optional<documentCheck::Found> first =
        documentCheck::first(m_editor.text(), category, m_target);
    // Beeps when the text holds no character of that category, for instance after a fix.
    if (!first) {
        m_platform.beep();
        return;
    }
    m_editor.moveCaret(first->caret);
    m_window->activateWindow();
}

void CheckController::fix(Category category)
{
    QTextDocument& document = m_editor.text();
    // Summarizes before changing anything, so the question can say what would change.
    const characterFixes::Summary summary = documentFixes::summarize(document, category, m_target);
    if (summary.items == 0) {
        m_platform.messageBox(m_results, QStringLiteral("直せる文字はありません。"),
                              MessageButtons::Ok, MessageIcon::Information, MessageAnswer::Ok);
        return;
    }
    const MessageAnswer answer =
        m_platform.messageBox(m_results, characterFixes::questionText(category, m_target, summary),
                              MessageButtons::YesNo, MessageIcon::Information, MessageAnswer::Yes);
    if (answer != MessageAnswer::Yes)
        return;
    documentFixes::apply(document, category, m_target);
    // Recounts so that the open list shows the text after the fix.
    refreshResults();
}
