#include "editor/EditorLines.h"

#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>

EditorLines::EditorLines(QTextDocument* document)
    : QObject(document)
    , m_document(document)
{
    // Qt reports changes only of a document that has a layout: one is made
    // now unless the document has one (a text box sets its own).
    document->documentLayout();
    mapAttached(Match::EveryLine);
    connect(document, &QTextDocument::contentsChange, this, &EditorLines::contentsChanged);
    connect(document, &QTextDocument::modificationChanged, this, [this](bool modified) {
        // Undone or redone back to the attached text.
        if (!modified)
            mapAttached(Match::EveryLine);
    });
}

EditorLines* EditorLines::of(const QTextDocument* document)
{
    return document->findChild<EditorLines*>(QString(), Qt::FindDirectChildrenOnly);
}

void EditorLines::attach(const textDocument::EditorContent& shown)
{
    m_attached = shown;
    m_document->setModified(false);
    mapAttached(Match::Each);
}

textDocument::EditorContent EditorLines::lines() const
{
    // The raw text separates blocks by U+2029, which no block holds: one
    // copy of the text split there is cheaper than asking each block.
    const QStringList texts = m_document->toRawText().split(QChar::ParagraphSeparator);
    textDocument::EditorContent content;
    content.fileVersion = m_attached.fileVersion;
    content.lines.reserve(texts.size());
    for (qsizetype i = 0; i < texts.size(); ++i) {
        textDocument::EditorLine line{texts[i]};
        // A block the mirror does not know as it is has no source.
        const auto index = static_cast<std::size_t>(i);
        if (index < m_blocks.size() && m_blocks[index].length == texts[i].size() + 1) {
            line.source = m_blocks[index].source;
            line.part = m_blocks[index].part;
        }
        content.lines.append(std::move(line));
    }
    return content;
}

textDocument::EditorLine EditorLines::lineAt(const QTextBlock& block) const
{
    textDocument::EditorLine line{block.text()};
    const auto index = static_cast<std::size_t>(block.blockNumber());
    if (block.document() == m_document && index < m_blocks.size() &&
        m_blocks[index].length == block.length()) {
        line.source = m_blocks[index].source;
        line.part = m_blocks[index].part;
    }
    return line;
}

void EditorLines::contentsChanged(int position, int removed, int added)
{
    const qint64 characters = m_document->characterCount();
    const QTextBlock first = m_document->findBlock(position);
    // Replacing the whole text reports the document's closing break as
    // removed and added again; such counts do not add up.
    if (characters - added + removed != m_characters || !first.isValid() ||
        static_cast<std::size_t>(first.blockNumber()) >= m_blocks.size()) {
        mapAttached(Match::EveryLine);
        return;
    }
    const auto firstIndex = static_cast<std::size_t>(first.blockNumber());
    // Everything before the change is as it was: the first block starts
    // where it started. The old blocks run to the one holding the last
    // position the change reaches (the closing break stays), the new ones
    // likewise.
    const qint64 start = first.position();
    const qint64 oldReach = std::min<qint64>(position + removed, m_characters - 1);
    std::size_t lastOld = firstIndex;
    qint64 lastOldStart = start;
    while (lastOldStart + m_blocks[lastOld].length <= oldReach) {
        lastOldStart += m_blocks[lastOld].length;
        if (++lastOld == m_blocks.size()) {
            mapAttached(Match::EveryLine);
            return;
        }
    }
    const qint64 newReach = std::min<qint64>(position + added, characters - 1);
    std::vector<Block> fresh;
    qint64 lastNewStart = start;
    for (QTextBlock block = first; block.isValid(); block = block.next()) {
        lastNewStart = block.position();
        fresh.push_back({-1, 0, block.length()});
        if (lastNewStart + block.length() > newReach)
            break;
    }

    const std::size_t oldCount = lastOld - firstIndex + 1;
    const auto sourceOf = [this](std::size_t index, Block& to) {
        to.source = m_blocks[index].source;
        to.part = m_blocks[index].part;
    };
    if (fresh.size() == oldCount) {
        for (std::size_t k = 0; k < oldCount; ++k)
            sourceOf(firstIndex + k, fresh[k]);
    } else {
        // Lines split or joined: only a block whose whole text is an old
        // block's whole text stays that line. The one after the change,
        // when the change ends at the start of both the old and the new
        // block; the one before it, when the change starts at the end of
        // its text and the new block ends there too. (For an empty line
        // both can hold; it stays once.)
        const Block& oldFirst = m_blocks[firstIndex];
        const bool lastWhole =
            position + removed == lastOldStart && position + added == lastNewStart;
        const bool firstWhole = position == start + oldFirst.length - 1 &&
                                fresh.front().length == oldFirst.length &&
                                !(lastWhole && (oldCount == 1 || fresh.size() == 1));
        if (lastWhole)
            sourceOf(lastOld, fresh.back());
        if (firstWhole)
            sourceOf(firstIndex, fresh.front());
    }

    // The old blocks' entries give way to the new ones.
    const auto at = m_blocks.begin() + static_cast<std::ptrdiff_t>(firstIndex);
    const std::size_t shared = std::min(oldCount, fresh.size());
    std::copy_n(fresh.begin(), shared, at);
    if (oldCount > shared)
        m_blocks.erase(at + static_cast<std::ptrdiff_t>(shared),
                       at + static_cast<std::ptrdiff_t>(oldCount));
    else
        m_blocks.insert(at + static_cast<std::ptrdiff_t>(shared),
                        fresh.begin() + static_cast<std::ptrdiff_t>(shared), fresh.end());
    m_characters = characters;
    if (m_blocks.size() != static_cast<std::size_t>(m_document->blockCount()))
        mapAttached(Match::EveryLine);
}

void EditorLines::mapAttached(Match match)
{
    const QList<textDocument::EditorLine>& attached = m_attached.lines;
    const bool sameCount = attached.size() == m_document->blockCount();
    m_blocks.clear();
    m_blocks.reserve(static_cast<std::size_t>(m_document->blockCount()));
    bool everyLine = sameCount;
    qsizetype i = 0;
    for (QTextBlock block = m_document->begin(); block.isValid(); block = block.next(), ++i) {
        Block entry{-1, 0, block.length()};
        if (sameCount && block.text() == attached[i].text) {
            entry.source = static_cast<qint32>(attached[i].source);
            entry.part = static_cast<qint32>(attached[i].part);
        } else {
            everyLine = false;
        }
        m_blocks.push_back(entry);
    }
    m_characters = m_document->characterCount();
    // Unless every line is the attached one, a line's text alone does not
    // tell which of the lines it is.
    if (match == Match::EveryLine && !everyLine) {
        for (Block& block : m_blocks)
            block.source = -1;
    }
}
