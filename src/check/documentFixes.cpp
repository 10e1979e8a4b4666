#include "check/documentFixes.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <utility>
#include <vector>

namespace documentFixes {

characterFixes::Summary summarize(const QTextDocument& document, Category category, Target target)
{
    characterFixes::Summary summary;
    for (QTextBlock block = document.firstBlock(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        characterFixes::addToSummary(summary, text,
                                     characterFixes::editsFor(text, category, target));
    }
    return summary;
}

int apply(QTextDocument& document, Category category, Target target)
{
    // Every edit is worked out first, from the text as it is; they are then
    // made from the document's end, so that none moves the places of the others.
    std::vector<std::pair<int, characterFixes::Edit>> edits;
    for (QTextBlock block = document.firstBlock(); block.isValid(); block = block.next()) {
        for (const characterFixes::Edit& edit :
             characterFixes::editsFor(block.text(), category, target))
            edits.emplace_back(block.position(), edit);
    }
    if (edits.empty())
        return 0;
    int items = 0;
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    for (auto it = edits.crbegin(); it != edits.crend(); ++it) {
        const int start = it->first + static_cast<int>(it->second.position);
        cursor.setPosition(start);
        cursor.setPosition(start + static_cast<int>(it->second.length), QTextCursor::KeepAnchor);
        cursor.insertText(it->second.replacement);
        items += it->second.items;
    }
    cursor.endEditBlock();
    return items;
}

} // namespace documentFixes
