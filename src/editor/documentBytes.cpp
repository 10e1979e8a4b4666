/*
 * Finds the block that holds a text position and asks the document's EditorLines which loaded line
 * that block still is. fileBytes::Lookup then maps the column within the block to the file's
 * bytes. toolTipLine adds the character's Shift_JIS codes to that result.
 */
#include "editor/documentBytes.h"

#include "editor/EditorLines.h"
#include "inspector/statusCaptions.h"

#include <QTextBlock>
#include <QTextDocument>

namespace documentBytes {

std::optional<fileBytes::Found> at(const DocumentModel& document, const QTextDocument& text,
                                   int position, int length)
{
    const EditorLines* lines = EditorLines::of(&text);
    const QTextBlock block = text.findBlock(position);
    if (!lines || !block.isValid())
        return std::nullopt;
    fileBytes::Lookup lookup(document.file(), document.fileVersion());
    // The position becomes a column within its block, found as the position less the block's
    // start.
    return lookup.bytesOf(lines->lineAt(block), lines->fileVersion(), position - block.position(),
                          length);
}

QString toolTipLine(const DocumentModel& document, const QTextDocument& text, int position,
                    const QString& character)
{
    // With no character there are no bytes to describe. Otherwise the length passed is the
    // character's UTF-16 size, 1 or 2.
    if (character.isEmpty())
        return {};
    return fileBytes::toolTipLine(at(document, text, position, static_cast<int>(character.size())),
                                  statusCaptions::Codes(character).shiftJisBytes);
}

} // namespace documentBytes
