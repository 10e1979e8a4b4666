#include "inspector/characterDetails.h"

#include "inspector/characterCategories.h"
#include "kanji/codePointText.h"
#include "kanji/cp932.h"
#include "kanji/jisX0213.h"
#include "kanji/modKanji.h"

#include <QList>

#include <unicode/uchar.h>

#include <array>
#include <optional>

namespace characterDetails {
namespace {

// How far a sequence is followed in either direction, in code points.
constexpr int LongestSequenceSide = 8;

// The names that the Unicode standard gives the control codes as aliases
// (they have no name of their own); three C1 codes have only an informal one.
constexpr std::array<const char*, 0x20> C0ControlNames = {
    "NULL",
    "START OF HEADING",
    "START OF TEXT",
    "END OF TEXT",
    "END OF TRANSMISSION",
    "ENQUIRY",
    "ACKNOWLEDGE",
    "ALERT",
    "BACKSPACE",
    "CHARACTER TABULATION",
    "LINE FEED",
    "LINE TABULATION",
    "FORM FEED",
    "CARRIAGE RETURN",
    "SHIFT OUT",
    "SHIFT IN",
    "DATA LINK ESCAPE",
    "DEVICE CONTROL ONE",
    "DEVICE CONTROL TWO",
    "DEVICE CONTROL THREE",
    "DEVICE CONTROL FOUR",
    "NEGATIVE ACKNOWLEDGE",
    "SYNCHRONOUS IDLE",
    "END OF TRANSMISSION BLOCK",
    "CANCEL",
    "END OF MEDIUM",
    "SUBSTITUTE",
    "ESCAPE",
    "INFORMATION SEPARATOR FOUR",
    "INFORMATION SEPARATOR THREE",
    "INFORMATION SEPARATOR TWO",
    "INFORMATION SEPARATOR ONE",
};
constexpr std::array<const char*, 0x20> C1ControlNames = {
    "PADDING CHARACTER",
    "HIGH OCTET PRESET",
    "BREAK PERMITTED HERE",
    "NO BREAK HERE",
    "INDEX",
    "NEXT LINE",
    "START OF SELECTED AREA",
    "END OF SELECTED AREA",
    "CHARACTER TABULATION SET",
    "CHARACTER TABULATION WITH JUSTIFICATION",
    "LINE TABULATION SET",
    "PARTIAL LINE FORWARD",
    "PARTIAL LINE BACKWARD",
    "REVERSE LINE FEED",
    "SINGLE SHIFT TWO",
    "SINGLE SHIFT THREE",
    "DEVICE CONTROL STRING",
    "PRIVATE USE ONE",
    "PRIVATE USE TWO",
    "SET TRANSMIT STATE",
    "CANCEL CHARACTER",
    "MESSAGE WAITING",
    "START OF GUARDED AREA",
    "END OF GUARDED AREA",
    "START OF STRING",
    "SINGLE GRAPHIC CHARACTER INTRODUCER",
    "SINGLE CHARACTER INTRODUCER",
    "CONTROL SEQUENCE INTRODUCER",
    "STRING TERMINATOR",
    "OPERATING SYSTEM COMMAND",
    "PRIVACY MESSAGE",
    "APPLICATION PROGRAM COMMAND",
};
constexpr char32_t Delete = 0x7F;

QString icuName(char32_t codePoint, UCharNameChoice choice)
{
    char buffer[256] = {};
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length =
        u_charName(static_cast<UChar32>(codePoint), choice, buffer, sizeof buffer, &status);
    if (U_FAILURE(status) || length <= 0)
        return {};
    return QString::fromLatin1(buffer, length);
}

const char* controlName(char32_t codePoint)
{
    if (codePoint < 0x20)
        return C0ControlNames[codePoint];
    if (codePoint == Delete)
        return "DELETE";
    if (codePoint >= 0x80 && codePoint < 0xA0)
        return C1ControlNames[codePoint - 0x80];
    return nullptr;
}

// The character's name; a control its alias; any other character without
// a name its label, such as "<private use area-E000>" or "<unassigned-50000>".
QString unicodeName(char32_t codePoint)
{
    if (QString name = icuName(codePoint, U_UNICODE_CHAR_NAME); !name.isEmpty())
        return name;
    if (QString alias = icuName(codePoint, U_CHAR_NAME_ALIAS); !alias.isEmpty())
        return alias;
    if (const char* control = controlName(codePoint))
        return QString::fromLatin1(control);
    return icuName(codePoint, U_EXTENDED_CHAR_NAME);
}

// ICU's long property names join words with "_": "Other_Letter".
QString readable(const char* propertyName)
{
    return propertyName ? QString::fromLatin1(propertyName).replace(u'_', u' ') : QString();
}

QString categoryText(char32_t codePoint)
{
    const auto mask = static_cast<int32_t>(U_MASK(u_charType(static_cast<UChar32>(codePoint))));
    const char* shortName =
        u_getPropertyValueName(UCHAR_GENERAL_CATEGORY_MASK, mask, U_SHORT_PROPERTY_NAME);
    return QString::fromLatin1(shortName) + QStringLiteral(" (") +
           readable(
               u_getPropertyValueName(UCHAR_GENERAL_CATEGORY_MASK, mask, U_LONG_PROPERTY_NAME)) +
           QLatin1Char(')');
}

QString blockText(char32_t codePoint)
{
    const int32_t block = u_getIntPropertyValue(static_cast<UChar32>(codePoint), UCHAR_BLOCK);
    if (block == UBLOCK_NO_BLOCK)
        return QStringLiteral("なし");
    return readable(u_getPropertyValueName(UCHAR_BLOCK, block, U_LONG_PROPERTY_NAME));
}

QString hexUnits(const QByteArray& bytes)
{
    QStringList units;
    for (const char byte : bytes)
        units << QStringLiteral("%1")
                     .arg(static_cast<unsigned char>(byte), 2, 16, QLatin1Char('0'))
                     .toUpper();
    return units.join(QLatin1Char(' '));
}

QString hexUnits(const QString& text)
{
    QStringList units;
    for (const QChar unit : text)
        units << QStringLiteral("%1").arg(unit.unicode(), 4, 16, QLatin1Char('0')).toUpper();
    return units.join(QLatin1Char(' '));
}

QString rowAndCell(int row, int cell)
{
    return QStringLiteral("%1区%2点").arg(row).arg(cell);
}

constexpr int NecSelectedFirstRow = 89;
constexpr int NecSelectedLastRow = 92;
constexpr int CellsPerRow = 94;

// The NEC-selected IBM extensions repeat the IBM extensions, and the code
// page encodes such a character by its IBM extension code; its place among
// the NEC-selected ones is found by decoding those rows.
std::optional<std::int32_t> necSelectedKuten(const QString& character)
{
    for (int row = NecSelectedFirstRow; row <= NecSelectedLastRow; ++row) {
        for (int cell = 1; cell <= CellsPerRow; ++cell) {
            modKanji::ByteString bytes;
            const std::int32_t kuten = row * 100 + cell;
            if (modKanji::KutenToSjis(kuten, bytes) != 2)
                continue;
            if (cp932::decode(QByteArray(reinterpret_cast<const char*>(bytes.data()), 2)) ==
                character)
                return kuten;
        }
    }
    return std::nullopt;
}

QString kutenText(std::int32_t kuten)
{
    return rowAndCell(kuten / 100, kuten % 100);
}

// Where a two-byte code page 932 code lies: by its lead byte the
// user-defined area (F0-F9) and the IBM extensions (FA-FC); the other codes
// are JIS X 0208's rows, with the NEC special characters in row 13. The
// code page encodes the NEC-selected IBM extensions (rows 89-92, lead bytes
// ED and EE) by their IBM extension codes, so no character's code lies in
// those rows: their place is named beside the IBM extension code.
QString ibmExtensionArea(const QString& character)
{
    QString area = QStringLiteral("IBM拡張文字");
    if (const std::optional<std::int32_t> kuten = necSelectedKuten(character))
        area += QStringLiteral("、NEC選定IBM拡張文字 ") + kutenText(*kuten);
    return area;
}

QString doubleByteArea(const QString& character, const modKanji::ByteString& sjis)
{
    const std::uint8_t lead = sjis[0];
    if (lead >= 0xF0 && lead <= 0xF9)
        return QStringLiteral("ユーザー定義領域");
    if (lead >= 0xFA)
        return ibmExtensionArea(character);
    const std::int32_t kuten = modKanji::SjisToKuten(sjis);
    if (kuten / 100 == 13)
        return QStringLiteral("NEC特殊文字 ") + kutenText(kuten);
    return QStringLiteral("JIS X 0208 ") + kutenText(kuten);
}

// The code page's single bytes are ASCII (00-7F) and the half-width
// katakana (A1-DF); it encodes no character to any other single byte.
QString cp932Area(const QString& character)
{
    const std::optional<QByteArray> encoded = cp932::encodeCharacter(character);
    if (!encoded)
        return QStringLiteral("含まれない");
    const modKanji::ByteString sjis(encoded->begin(), encoded->end());
    if (sjis.size() == 2)
        return doubleByteArea(character, sjis);
    return sjis[0] < 0x80 ? QStringLiteral("ASCII") : QStringLiteral("半角カタカナ");
}

QString jisX0213Text(char32_t codePoint)
{
    const std::optional<jisX0213::Code> code = jisX0213::CodeOf(codePoint);
    if (!code)
        return {};
    return QStringLiteral("%1面").arg(code->plane) + rowAndCell(code->row, code->cell);
}

// The number of a variation selector (1..256), or 0.
int variationSelectorNumber(char32_t codePoint)
{
    if (codePoint >= 0xFE00 && codePoint <= 0xFE0F)
        return static_cast<int>(codePoint - 0xFE00) + 1;
    if (codePoint >= 0xE0100 && codePoint <= 0xE01EF)
        return static_cast<int>(codePoint - 0xE0100) + 17;
    return 0;
}

// A character as the details show it: a variation selector by its short
// name, a mark on a dotted circle so that it can be seen (unless it stands
// first in a sequence, as the base), any other character with its code.
QString shownCharacter(char32_t codePoint, bool base)
{
    if (const int selector = variationSelectorNumber(codePoint))
        return QStringLiteral("VS%1 ").arg(selector) + codePointText::uPlus(codePoint);
    if (!base && characterCategories::isMark(codePoint))
        return QStringLiteral("◌") + codePointText::character(codePoint) + QLatin1Char(' ') +
               codePointText::uPlus(codePoint);
    return CharacterAndCode(codePoint);
}

// The base character with the marks that follow it, found around the
// character: back over marks to their base, then forward over marks.
QString sequenceText(const CharacterInText& text, char32_t codePoint)
{
    QList<char32_t> members{codePoint};
    if (characterCategories::isMark(codePoint)) {
        const QList<uint> before = text.before.toUcs4();
        for (qsizetype i = before.size() - 1; i >= 0 && members.size() <= LongestSequenceSide;
             --i) {
            members.prepend(before[i]);
            if (!characterCategories::isMark(before[i]))
                break;
        }
    }
    const QList<uint> after = text.after.toUcs4();
    for (qsizetype i = 0;
         i < after.size() && i < LongestSequenceSide && characterCategories::isMark(after[i]); ++i)
        members.append(after[i]);
    if (members.size() < 2)
        return {};

    QStringList parts;
    for (qsizetype i = 0; i < members.size(); ++i)
        parts << shownCharacter(members[i], i == 0);
    return parts.join(QStringLiteral(" + "));
}

} // namespace

QString Picture(char32_t codePoint)
{
    const auto mask = U_GET_GC_MASK(static_cast<UChar32>(codePoint));
    if ((mask & (U_GC_C_MASK | U_GC_ZL_MASK | U_GC_ZP_MASK)) != 0)
        return {};
    return codePointText::character(codePoint);
}

QString CharacterAndCode(char32_t codePoint)
{
    const QString picture = Picture(codePoint);
    const QString code = codePointText::uPlus(codePoint);
    return picture.isEmpty() ? code : picture + QLatin1Char(' ') + code;
}

QString Name(char32_t codePoint)
{
    return unicodeName(codePoint);
}

Details Describe(const CharacterInText& text)
{
    const QList<uint> codePoints = text.character.toUcs4();
    if (codePoints.isEmpty())
        return {};
    const char32_t codePoint = codePoints.constFirst();

    Details details;
    details.character = shownCharacter(codePoint, false);
    details.sequence = sequenceText(text, codePoint);
    details.name = unicodeName(codePoint);
    details.category = categoryText(codePoint);
    details.block = blockText(codePoint);
    details.utf8 = hexUnits(text.character.toUtf8());
    details.utf16 = hexUnits(text.character);
    details.cp932 = cp932Area(text.character);
    details.jisX0213 = jisX0213Text(codePoint);
    return details;
}

QStringList ToolTipLines(const Details& details, const QString& drawnBy)
{
    if (details.character.isEmpty())
        return {};
    QStringList lines{QStringLiteral("文字: ") + details.character};
    if (!details.sequence.isEmpty())
        lines << QStringLiteral("シーケンス: ") + details.sequence;
    lines << QStringLiteral("名前: ") + details.name
          << QStringLiteral("一般カテゴリ: ") + details.category
          << QStringLiteral("ブロック: ") + details.block
          << QStringLiteral("UTF-8: ") + details.utf8 << QStringLiteral("UTF-16: ") + details.utf16
          << QStringLiteral("コードページ932: ") + details.cp932;
    if (!details.jisX0213.isEmpty())
        lines << QStringLiteral("JIS X 0213: ") + details.jisX0213;
    if (!details.fileBytes.isEmpty())
        lines << details.fileBytes;
    if (!details.check.isEmpty())
        lines << QStringLiteral("文字チェック: ") + details.check;
    if (!drawnBy.isEmpty())
        lines << QStringLiteral("描画フォント: ") + drawnBy;
    return lines;
}

} // namespace characterDetails
