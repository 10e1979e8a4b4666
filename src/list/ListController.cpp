#include "list/ListController.h"

#include "check/CheckController.h"
#include "check/checkMenu.h"
#include "document/fileBytes.h"
#include "list/CharacterListWindow.h"
#include "main/DocumentController.h"
#include "platform/Platform.h"
#include "platform/twipsScale.h"
#include "settings/listGeometry.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>

namespace {

// How long the text and the selection must rest before the table follows.
constexpr int PauseMs = 300;

// The window's designed outer size, in twips.
constexpr double DesignedWidthTwips = 12600;
constexpr double DesignedHeightTwips = 6000;

} // namespace

ListController::ListController(Platform& platform, SettingsRecord& settings, QWidget* window,
                               const QList<QPlainTextEdit*>& boxes, TextBoxOf textBox,
                               std::function<void()> updateStatus,
                               const DocumentController& documents, const CheckController& check)
    : QObject(window)
    , m_platform(platform)
    , m_settings(settings)
    , m_window(window)
    , m_textBox(std::move(textBox))
    , m_updateStatus(std::move(updateStatus))
    , m_documents(documents)
    , m_check(check)
    , m_pause(new QTimer(this))
{
    m_pause->setSingleShot(true);
    m_pause->setInterval(PauseMs);
    connect(m_pause, &QTimer::timeout, this, &ListController::refresh);
    for (QPlainTextEdit* box : boxes)
        watch(box);
    // A save or an open changes the file's bytes, not always the text.
    connect(&m_documents, &DocumentController::documentChanged, this, &ListController::changed);
    connect(&m_check, &CheckController::targetChanged, this, &ListController::refresh);
}

void ListController::connectMenu(const ToolMenu& menu)
{
    connect(menu.mnuToolList, &QAction::triggered, this, &ListController::mnuToolList_Click);
}

void ListController::watch(QPlainTextEdit* box)
{
    const auto moved = [this, box] { selectionMoved(box); };
    connect(box, &QPlainTextEdit::cursorPositionChanged, this, moved);
    connect(box, &QPlainTextEdit::selectionChanged, this, moved);
    connect(box, &QPlainTextEdit::textChanged, this, &ListController::changed);
}

void ListController::selectionMoved(QPlainTextEdit* box)
{
    if (m_ownMove || box != m_textBox())
        return;
    m_scope = box->textCursor();
    changed();
}

void ListController::changed()
{
    if (m_list && m_list->isVisible())
        m_pause->start();
}

void ListController::mnuToolList_Click()
{
    if (!m_list) {
        m_list = new fomList(m_platform, m_window);
        connect(m_list, &fomList::jumpRequested, this, &ListController::jumpTo);
        connect(m_list, &fomList::hidden, this, &ListController::storeSettings);
        const QSize designed =
            twips::Scale(m_platform.pixelsPerInch()).size(DesignedWidthTwips, DesignedHeightTwips);
        m_list->aim(listGeometry::startFrame(m_settings, m_window->frameGeometry(),
                                             m_platform.availableScreenGeometry(), designed));
    }
    m_scope = m_textBox()->textCursor();
    m_list->show();
    m_list->raise();
    m_list->activateWindow();
    refresh();
}

characterList::Position ListController::positionOf(int position) const
{
    const QTextBlock block = m_textBox()->document()->findBlock(position);
    return {block.blockNumber(), position - block.position()};
}

characterList::Scope ListController::scopeOf(const QList<textDocument::EditorLine>& lines) const
{
    if (m_scope.isNull() || !m_scope.hasSelection() ||
        m_scope.document() != m_textBox()->document())
        return characterList::wholeText(lines);
    return {positionOf(m_scope.selectionStart()), positionOf(m_scope.selectionEnd()), true};
}

void ListController::refresh()
{
    m_pause->stop();
    if (!m_list || !m_list->isVisible())
        return;
    const DocumentModel& document = m_documents.model();
    fileBytes::Lookup lookup(document.file(), document.fileVersion());
    characterList::Source source;
    source.lines = m_documents.editorText();
    source.scope = scopeOf(source.lines.lines);
    source.target = m_check.target();
    source.encoding = document.encoding();
    source.lineEnds = document.lineEnds();
    source.fileBytes = &lookup;
    m_list->showTable(characterList::build(source));
}

// Moves the caret to the character's next place in the table's scope and
// selects its first code point, which the status strip then describes.
void ListController::jumpTo(const QString& text)
{
    QPlainTextEdit* box = m_textBox();
    const textDocument::EditorContent content = m_documents.editorText();
    const std::optional<characterList::Position> next = characterList::nextOccurrence(
        content.lines, scopeOf(content.lines), text, positionOf(box->textCursor().position()));
    if (!next || text.isEmpty()) {
        m_platform.beep();
        return;
    }
    const int start = box->document()->findBlockByNumber(static_cast<int>(next->line)).position() +
                      static_cast<int>(next->unit);
    const int firstCodePoint = text.front().isHighSurrogate() && text.size() > 1 ? 2 : 1;
    QTextCursor cursor = box->textCursor();
    cursor.setPosition(start);
    cursor.setPosition(start + firstCodePoint, QTextCursor::KeepAnchor);
    m_ownMove = true;
    box->setTextCursor(cursor);
    box->ensureCursorVisible();
    m_ownMove = false;
    m_updateStatus();
}

void ListController::storeSettings()
{
    if (m_list)
        listGeometry::record(m_list->frame(), m_settings);
}
