#pragma once

#include <QString>
#include <QStringList>

// What the status strip does not show about a character: its Unicode name,
// general category and block, its UTF-8 and UTF-16 code units, where it
// lives in code page 932 and in JIS X 0213, and the sequence it forms with
// the variation selectors and combining marks around it. Computed only when
// someone asks (a tooltip), never while typing.
namespace characterDetails {

// The character with a little of the text around it, so that a base
// character and the marks that follow it are seen together.
struct CharacterInText {
    QString before;    // the text just before the character
    QString character; // one code point (a surrogate pair is one)
    QString after;     // the text just after it
};

struct Details {
    QString character; // "あ U+3042"; "U+001A" for a character without a picture;
                       // "VS17 U+E0100" or "◌゙ U+3099" for a mark
    QString sequence;  // "葛 U+845B + VS17 U+E0100"; empty when it stands alone
    QString name;      // "HIRAGANA LETTER A"; a control's alias ("SUBSTITUTE")
    QString category;  // "Lo (Other Letter)"
    QString block;     // "Hiragana"
    QString utf8;      // "E3 81 82"
    QString utf16;     // "3042", "D842 DFB7"
    QString cp932;     // "JIS X 0208 4区2点", "IBM拡張文字", "含まれない" ...
    QString jisX0213;  // "1面4区2点"; empty when JIS X 0213 lacks it
    QString fileBytes; // the file's own bytes for it, a whole line; set by the window
    QString check;     // what the character check says of it; set by the window
};

// The character itself, or the empty text for one that draws nothing by
// itself (a control, a format character, a private-use or unassigned code
// point, a line or paragraph separator). Blanks are kept.
QString Picture(char32_t codePoint);

// The character and its code, "あ U+3042"; only the code, "U+001A", for a
// character without a picture.
QString CharacterAndCode(char32_t codePoint);

// The character's Unicode name: "HIRAGANA LETTER A"; a control's alias;
// the label of a code point without a name ("<private use area-E000>").
QString Name(char32_t codePoint);

// The details of a character; all fields empty when it is empty.
Details Describe(const CharacterInText& text);

// The tooltip's lines: each detail with its Japanese label, and the font
// that really drew the character when it differs from the configured one
// (an empty drawnBy leaves that line out).
QStringList ToolTipLines(const Details& details, const QString& drawnBy);

} // namespace characterDetails
