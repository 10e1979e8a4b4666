#pragma once

#include <QString>

class CheckController;
class Editor;

// The tooltip of the character before the caret, from four sources: the
// character's details, the bytes the file holds for it, what the check's
// target makes of it, and the fonts that really drew it (the configured
// family given). Empty when there is no character.
QString characterToolTip(const Editor& editor, const CheckController& check,
                         const QString& configuredFamily);
