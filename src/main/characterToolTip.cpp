/*
 * Joins the caret character's details, file bytes, check verdict and drawing fonts into one
 * newline-separated tooltip.
 */
#include "main/characterToolTip.h"

#include "check/CheckController.h"
#include "document/fileBytes.h"
#include "editor/Editor.h"
#include "inspector/characterDetails.h"
#include "inspector/statusCaptions.h"
#include "platform/drawingFont.h"

#include <QFont>

QString characterToolTip(const Editor& editor, const CheckController& check,
                         const QString& configuredFamily)
{
    // Far enough to reach the marks that can follow or precede a character.
    constexpr int MarkReach = 16;
    const characterDetails::CharacterInText around = editor.characterAroundCaret(MarkReach);
    const QString& character = around.character;
    if (character.isEmpty())
        return {};
    characterDetails::Details details = characterDetails::Describe(around);
    // The file's bytes are looked up from the character's start and its length in UTF-16 units,
    // which is 2 for a surrogate pair. The Shift_JIS bytes from statusCaptions::Codes are passed
    // alongside.
    details.fileBytes =
        fileBytes::toolTipLine(editor.fileBytesAt(editor.caretCharacterStart(character),
                                                  static_cast<int>(character.size())),
                               statusCaptions::Codes(character).shiftJisBytes);
    details.check = check.toolTipLine(around);
    // The fonts are worked out from the editor's text font with the configured family given as
    // well.
    const QString drawnBy =
        drawingFont::FallbackFamilies(character, editor.textFont(), configuredFamily);
    return characterDetails::ToolTipLines(details, drawnBy).join(QLatin1Char('\n'));
}
