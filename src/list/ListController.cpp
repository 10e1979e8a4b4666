/*
 * Wires the character table to the editor. The menu entry creates the window on its first use and
 * places it. Edits and selection moves restart a rest timer, and when it fires it calls refresh.
 * refresh gathers the editor's lines, the scope, the target, the encoding and the file bytes into
 * a Source for characterList::build. The scope is a QTextCursor copied from the shown box when the
 * window opens or the selection moves, and jumpTo raises m_ownMove around its own caret move so
 * that this move does not replace the scope.
 */
#include "list/ListController.h"

#include "editor/Editor.h"
#include "editor/KanjiTextBox.h"
#include "editor/RestTimer.h"
#include "list/CharacterListWindow.h"
#include "platform/Platform.h"
#include "platform/twipsScale.h"
#include "settings/frameSetting.h"

#include <QAction>
#include <QMenu>
#include <QTextBlock>
#include <QTextDocument>

namespace {

// The window's designed outer size, in twips.
constexpr double DesignedWidthTwips = 12600;
constexpr double DesignedHeightTwips = 6000;

} // namespace

ListController::ListController(Platform& platform, SettingsRecord& settings, Editor& editor,
                               QWidget* window)
    : QObject(window)
    , m_platform(platform)
    , m_settings(settings)
    , m_editor(editor)
    , m_window(window)
    , m_pause(new RestTimer([this] { refresh(); }, this))
{
    connect(&m_editor, &Editor::selectionMoved, this, &ListController::selectionMoved);
    connect(&m_editor.text(), &QTextDocument::contentsChanged, this, &ListController::textChanged);
}

void ListController::addMenuEntry(QMenu* menu, QAction* before)
{
    auto* entry = new QAction(QStringLiteral("文字一覧(&L)..."), menu);
    entry->setObjectName(QStringLiteral("mnuToolList"));
    entry->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    menu->insertAction(before, entry);
    connect(entry, &QAction::triggered, this, &ListController::mnuToolList_Click);
}

void ListController::selectionMoved()
{
    // A caret move made by jumpTo keeps the old scope; otherwise the one-character selection
    // jumpTo makes would become the scope and shrink the table to that character.
    if (m_ownMove)
        return;
    // A QTextCursor copy follows later edits of its document, so the stored selection stays over
    // the same text while the user types.
    m_scope = m_editor.shownBox()->textCursor();
    textChanged();
}

void ListController::textChanged()
{
    // While the window is hidden nothing is rebuilt; mnuToolList_Click refreshes when it shows the
    // window again.
    if (m_list && m_list->isVisible())
        m_pause->restart();
}

void ListController::setTarget(characterCategories::Target target)
{
    m_target = target;
    refresh();
}

void ListController::mnuToolList_Click()
{
    if (!m_list) {
        m_list = new CharacterListWindow(m_platform, m_editor.document(), m_window);
        connect(m_list, &CharacterListWindow::jumpRequested, this, &ListController::jumpTo);
        connect(m_list, &CharacterListWindow::hidden, this, &ListController::storeSettings);
        // Where it was last, or over the main window the first time.
        const QSize designed =
            twips::Scale(m_platform.pixelsPerInch()).size(DesignedWidthTwips, DesignedHeightTwips);
        m_list->aim(
            frameSetting::opening(m_settings, frameSetting::CharacterList, m_platform.screens(),
                                  frameSetting::centredOn(m_window->frameGeometry(), designed)));
    }
    // The scope is taken again at each opening, so the table shows the selection of that moment.
    m_scope = m_editor.shownBox()->textCursor();
    m_list->show();
    m_list->raise();
    m_list->activateWindow();
    refresh();
}

characterList::Position ListController::positionOf(int position) const
{
    const QTextBlock block = m_editor.text().findBlock(position);
    // Turns a document position into block number and offset in the block: position 15 in a block
    // that starts at 10 gives {block, 5}.
    return {block.blockNumber(), position - block.position()};
}

characterList::Scope ListController::scopeOf(const QList<textDocument::EditorLine>& lines) const
{
    // Falls back to the whole text when no cursor was stored, when it has no selection, or when it
    // belongs to another QTextDocument than the editor's current one.
    if (m_scope.isNull() || !m_scope.hasSelection() || m_scope.document() != &m_editor.text())
        return characterList::wholeText(lines);
    return {positionOf(m_scope.selectionStart()), positionOf(m_scope.selectionEnd()), true};
}

void ListController::refresh()
{
    // Stopping the timer first keeps a pending rest from building the table a second time after a
    // direct refresh.
    m_pause->stop();
    if (!m_list || !m_list->isVisible())
        return;
    const DocumentModel& document = m_editor.document();
    // lookup lives in this call's frame and source.fileBytes points at it, so the Source must not
    // be kept beyond this call.
    fileBytes::Lookup lookup = m_editor.fileBytes();
    characterList::Source source;
    source.lines = m_editor.lines();
    source.scope = scopeOf(source.lines.lines);
    source.target = m_target;
    source.encoding = document.encoding();
    source.lineEnds = document.lineEnds();
    source.fileBytes = &lookup;
    m_list->showTable(characterList::build(source));
}

// Moves the caret to the character's next place in the table's scope and
// selects its first code point, which the status strip then describes.
void ListController::jumpTo(const QString& text)
{
    const textDocument::EditorContent content = m_editor.lines();
    const std::optional<characterList::Position> next = characterList::nextOccurrence(
        content.lines, scopeOf(content.lines), text, positionOf(m_editor.caretPosition()));
    // Beeps when the character no longer occurs anywhere in the scope.
    if (!next || text.isEmpty()) {
        m_platform.beep();
        return;
    }
    // start is the absolute document position of the occurrence. The selection covers one UTF-16
    // unit, or two when the text begins with a surrogate pair: for U+20BB7 its ends are start and
    // start+2.
    const int start = m_editor.text().findBlockByNumber(static_cast<int>(next->line)).position() +
                      static_cast<int>(next->unit);
    const int firstCodePoint = text.front().isHighSurrogate() && text.size() > 1 ? 2 : 1;
    // The flag is raised only for the length of this call, so any selectionMoved emitted during
    // moveCaret is ignored.
    m_ownMove = true;
    m_editor.moveCaret(start + firstCodePoint, start);
    m_ownMove = false;
}

void ListController::storeSettings()
{
    // Nothing is stored if the window was never opened.
    if (m_list)
        frameSetting::keep(m_list->frame(), frameSetting::CharacterList, m_settings);
}
