#pragma once

#include "document/DocumentModel.h"
#include "document/fileBytes.h"

#include <QString>

#include <optional>

class QTextDocument;

// The file's own bytes for characters of the editor's text, through the
// text's EditorLines (which loaded line each line still is) and the
// document model (the loaded lines' bytes).
namespace documentBytes {

// What the file holds for the code units [position, position + length) of
// the text, within one line; nothing when that line is not a loaded line
// as it was loaded, or the text has no EditorLines.
std::optional<fileBytes::Found> at(const DocumentModel& document, const QTextDocument& text,
                                   int position, int length);

// The tooltip's line about the file's bytes for the character (one code
// point) at `position` of the text; empty when there is nothing to say.
QString toolTipLine(const DocumentModel& document, const QTextDocument& text, int position,
                    const QString& character);

} // namespace documentBytes
